#include "game/shop/ad_view_panel.h"

#include "engine/io/settings.h"
#include "game/data/map_data.h"
#include "game/shop/ad_mob_controller.h"
#include "game/shop/ad_reward_show_panel.h"
#include "game/shop/shop_widgets.h"
#include "game/ui/alert_view.h"
#include "game/ui/zeku_score_bar.h"
#include "game/village/game_hud.h"
#include "services/services.h"

namespace game {
namespace {

constexpr int kUnlockBattle = 5;
constexpr int kLockedAlertTag = 1;
constexpr int kRewardPanelZ = 15;
constexpr float kCloseButtonRoom = 60;
constexpr Color kPulse{100, 100, 100};

/// After a video the resource bar lies over this panel, and its level badge would hide the close button.
void shiftLevelDisplay(float points) {
    const ZEKUScoreBar* bar = ZEKUScoreBar::sharedManager();
    bar->levelButton->moveBy(scaled(points, 0));
    bar->experienceBarButton->moveBy(scaled(points, 0));
}

}  // namespace

AdViewPanel* AdViewPanel::create() {
    return build<AdViewPanel>();
}

int AdViewPanel::adViewPanelUnlockLevel() {
    return kUnlockBattle;
}

bool AdViewPanel::isAdViewPanelUnlocked() {
    const auto position = MapData::getCurrentMapData();
    return position && (position->finished || position->battleId >= adViewPanelUnlockLevel());
}

void AdViewPanel::loadAdViewPanel() {
    if (isAdViewPanelUnlocked()) return openPanel(PanelId::Video);
    AlertView::ask("Locked !!!", "Unlocks at Battle Level " + std::to_string(adViewPanelUnlockLevel()), {"OK"}, nullptr,
                   kLockedAlertTag);
}

void AdViewPanel::loadRewardShowPanel() {
    AdViewPanel* host = hud()->add(create());
    const bool owed = settings().getBool(kKeyIsAdWatchCompleted) && !AdRewardShowPanel::isOfferingReward();
    host->add(AdRewardShowPanel::create(owed), {.z = kRewardPanelZ});
}

void AdViewPanel::loadAds() {
    app().services().videos.cache(AdMobController::kPlacement);
}

void AdViewPanel::showAds() {
    app().services().videos.show(AdMobController::kPlacement);
    AdMobController::storeVideoReady(false);
}

bool AdViewPanel::init() {
    if (!initWithTouch()) return false;
    loadFullScreen("Get Free Gems", kReplaceAdmobPath + "bg-admob.png");
    loadAds();
    loadAdButton();
    watchForVideo();
    shiftLevelDisplay(kCloseButtonRoom);
    return true;
}

void AdViewPanel::removeFromParentAndCleanup(bool cleanup) {
    if (getParent() != nullptr) shiftLevelDisplay(-kCloseButtonRoom);
    VideoPanel::removeFromParentAndCleanup(cleanup);
}

void AdViewPanel::loadAdButton() {
    const float s = uiScale();
    videoPicture = addSprite(this, kReplaceAdmobPath + "btn-ad-view-start.png",
                             {.at = panelSize.center() + scaled(0, -15), .scale = s});
    const Size size = videoPicture->getContentSize();
    const Vec2 middle = size.center();
    videoPicture->add(createShopLabel("Watch a video and get", 25)->box({size.width / 2 + 50, 100}),
                      {.at = Vec2{middle.x, size.height - 60}, .name = "introLabel"});
    addReward(videoPicture, middle + Vec2{0, -30}, middle + Vec2{0, -20}, 3);

    viewAdButton =
        createButtonWithTitle(kGreenButton, kReplaceButtonPath + "btn-rect-cir-green-sel.png", "View Ad", 35);
    addButton(this, viewAdButton,
              {.at = Vec2{panelSize.width / 2, videoPicture->getBounds().y - 15 * s}, .scale = 1.2F * s},
              [this](Node*) { buttonCallBack(); });
}

void AdViewPanel::showVideoReady(bool videoReady) {
    setVideoButton(viewAdButton, videoReady, "View Ad");
    for (Sprite* picture : {videoPicture, rewardCell, rewardIcon}) setGreyed(picture, !videoReady);
    if (videoReady) startPulse(viewAdButton, kPulse);
}

void AdViewPanel::buttonCallBack() {
    playSound("click.mp3");
    showAds();
    removeFromParent();
}

}  // namespace game
