#include "game/shop/ad_reward_show_panel.h"

#include <algorithm>

#include "engine/io/settings.h"
#include "game/data/resources.h"
#include "game/shop/ad_view_panel.h"
#include "game/shop/shop_widgets.h"
#include "game/ui/resource_claim_animation.h"
#include "game/ui/zeku_score_bar.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr float kLingerSeconds = 1;
constexpr int kFlyingGems = 10;
constexpr float kCaptionSize = 25;

}  // namespace

AdRewardShowPanel* AdRewardShowPanel::create(bool watched) {
    return build<AdRewardShowPanel>(watched);
}

bool AdRewardShowPanel::init(bool watched) {
    if (!initWithTouch()) return false;
    videoWatched = watched;
    // The video panel under this pop-up lies beneath the resource bars, which are drawn over both: the window keeps
    // clear of their right-hand column.
    loadPopupWindow(videoWatched ? "Congratulation" : "Sorry", kTitleDrop,
                    2 * ZEKUScoreBar::sharedManager()->reachBesideBars(1));
    titleLabel->outline(kBlack, 2);
    crossButton->onPress([this](Node* sender) { adRewardCrossBtnCallBack(sender); });
    addRewardInfo();
    addButtons();
    watchForVideo();
    return true;
}

bool AdRewardShowPanel::isOfferingReward() {
    return std::ranges::any_of(hud()->getChildren(), [](Node* panel) {
        return std::ranges::any_of(panel->getChildren(), [](Node* child) {
            const auto* reward = dynamic_cast<AdRewardShowPanel*>(child);
            return reward != nullptr && reward->videoWatched && !reward->answered;
        });
    });
}

void AdRewardShowPanel::addRewardInfo() {
    const Vec2 middle = panelSize.center();
    add(createShopLabel(videoWatched ? "You have got" : "You didn't finish the video", 35),
        {.at = videoWatched ? middle + scaled(0, 125) : middle, .scale = uiScale(), .name = "messageLabel"});
    if (videoWatched) addReward(this, middle, middle + scaled(0, 10), 2 * uiScale());
}

void AdRewardShowPanel::addButtons() {
    const auto addChoice = [this](Choice choice, Button* button, float x) {
        return addButton(this, button,
                         {.at = panelSize.center() + scaled(x, -150), .scale = uiScale(), .tag = toInt(choice)},
                         [this](Node* sender) { buttonCallback(sender); });
    };
    if (videoWatched) addChoice(Choice::Claim, createButtonWithTitle(kGreenButton, "Claim", kCaptionSize), -175);
    Button* wide = createButtonWithTitle(kReplaceButtonPath + "btn-rect-cir-green-nor-wide.png", "", kCaptionSize);
    nextButton = addChoice(Choice::WatchNext, wide, videoWatched ? 125 : 0);
}

void AdRewardShowPanel::showVideoReady(bool videoReady) {
    setVideoButton(nextButton, videoReady, videoWatched ? "Claim & Watch Next" : "Watch Again");
    if (!videoReady) return;
    const float s = uiScale();
    nextButton->runAction(act::loop({act::scaleTo(0.4F, 1.05F * s), act::scaleTo(0.4F, s), act::delay(0.2F)}));
}

void AdRewardShowPanel::adRewardCrossBtnCallBack(Node* sender) {
    if (!answered) playSound("market-cross.mp3");
    buttonCallback(sender);
}

void AdRewardShowPanel::buttonCallback(Node* sender) {
    if (std::exchange(answered, true)) return;
    if (videoWatched && !payReward()) {
        answered = false;
        return;
    }
    playSound("auto-reward-collect.mp3");
    runAfter(kLingerSeconds, [this, choice = static_cast<Choice>(sender->getTag())] { leave(choice); });
}

bool AdRewardShowPanel::payReward() {
    // The video stays owed until its gems are in the wallet.
    const bool paid = saveTogether([] {
        if (!settings().getBool(kKeyIsAdWatchCompleted)) return false;
        if (!Resources::sharedManager().addResource(ResourceId::Bucks, kRewardGems)) return false;
        Resources::addResourceEvent("AdReward", "0", ResourceId::Bucks, kRewardGems);
        settings().setBool(kKeyIsAdWatchCompleted, false);
        return true;
    });
    if (!paid) return false;

    const Vec2 gemBar = Vec2{panelSize.width, panelSize.height} - scaled(40, 127);
    hud()->add(ResourceClaimAnimation::create(ResourceId::Bucks, kFlyingGems, rewardIcon->getPosition(), gemBar,
                                              2 * uiScale(), uiScale()),
               {.z = ResourceClaimAnimation::kZ});
    return true;
}

void AdRewardShowPanel::leave(Choice choice) {
    Node* host = getParent();
    removeFromParent();
    if (choice != Choice::WatchNext) return;
    AdViewPanel::showAds();
    host->removeFromParent();
}

}  // namespace game
