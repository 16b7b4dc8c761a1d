/*
 * Slides in a window with a day's reward and hands the press on Claim to the callback of whoever
 * opened it. The window does not close by itself after a claim: the owner calls `leave`, or
 * `showCreature` when a creature was won, which plays the card's entrance and then leaves. An
 * invisible button over the whole screen lies beneath the window for as long as the popup exists.
 */
#include "game/events/check_in_popup.h"

#include "game/data/rows/db_product_info.h"
#include "game/events/card_face.h"
#include "game/events/daily_bonus.h"
#include "game/ui/button_state.h"
#include "game/ui/store_panel.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5F;
// Counted from the start of the card's entrance. The drop, the jump, the two turns and the growing
// face take 1 + 0.3 + 0.6 + 0.5 = 2.4 seconds, which leaves 1.6 to look at the card.
constexpr float kCardSeconds = 4;

// Does nothing on purpose: the button behind it is there to catch taps, not to act on them.
void blankListener(Node* /*sender*/) {}

Node* getNodeProductInfoForProductId(int productId) {
    return StorePanel::loadProductInfo(DBProductInfo::create(productId), true);
}

}  // namespace

CheckInPopup* CheckInPopup::create(const DailyBonusData& reward, std::function<void()> onClaim) {
    return build<CheckInPopup>(reward, std::move(onClaim));
}

Button* CheckInPopup::createGreenButton(std::string_view caption, float size) {
    Button* button = StorePanel::createButton(kReplaceButtonPath + "btn-rect-cir-green-nor.png",
                                              kReplaceButtonPath + "btn-rect-cir-green-sel.png");
    button->add(StorePanel::createHeadline(caption, size), {.at = middleOf(button)});
    return button;
}

bool CheckInPopup::init(const DailyBonusData& reward, std::function<void()> onClaim) {
    const float s = uiScale();
    Button* blocker = StorePanel::createButton(kReplaceStoreDailyBonusPath + "bg-daily-bonus.png");
    // Fully transparent and stretched to the screen, so it takes the taps that miss the window.
    stretchTo(addButton(this, blocker, {.at = frameSize().center(), .opacity = 0}, blankListener), frameSize());

    window = addSprite(this, kReplaceStoreDailyBonusPath + "daily-bonus-claim-panel-back.png",
                       {.at = offScreen(), .scale = s});
    window->runAction(act::moveTo(kSlideSeconds, frameSize().center()));

    // The window is scaled as a whole, so what lies on it is placed in layout points.
    const auto [width, height] = window->getContentSize();
    const float x = width / 2;
    window->add(StorePanel::createHeadline("Claim Bonus", 40), {.at = Vec2{x, height - 5}, .anchor = Vec2{0.5F, 1}});
    rewardPicture =
        window->add(DailyBonus::createRewardPicture(reward), {.at = Vec2{x, height * 3 / 4 - 80}, .scale = 2});
    // The number appears only for a reward without stars.
    window->add(StorePanel::createHeadline(std::to_string(reward.quantity), 40),
                {.at = Vec2{x, height / 2 - 30}, .visible = reward.stars() == 0});
    addButton(window, createGreenButton("Claim", 25), {.at = Vec2{x, height / 4 - 30}},
              [claim = std::move(onClaim)](Button* sender) {
                  playSound("daily-bonus-claim.mp3");
                  // Disabled before the callback runs, so a second tap cannot claim the same bonus
                  // again.
                  setButtonUsable(sender, false);
                  claim();
              });
    return true;
}

void CheckInPopup::showCreature(int productId) {
    Node* card = getNodeProductInfoForProductId(productId);
    // The window is scaled already.
    window->add(card, {.at = Vec2{middleOf(window).x, offScreen().y}, .anchor = kAnchorCenter});
    showRewardAnimation(card);
    runAfter(kCardSeconds, [this] { leave(); });
}

void CheckInPopup::showRewardAnimation(Node* card) {
    // The face is blanked right here, before the card comes into view; the action it returns runs
    // as the last step below.
    const Action showFace = hideCardFace(card, 0.5F);
    playSound("summon-showing.mp3");
    // Shrinks away in the same second in which the card drops into its place.
    rewardPicture->runAction(act::scaleTo(1, 0));
    card->runAction(act::sequence({act::moveTo(1, middleOf(window)), act::jumpBy(0.3F, {}, 20, 1),
                                   act::repeat(act::rotateBy(0.3F, 0, 360), 2), showFace}));
}

void CheckInPopup::leave() {
    // Stops a slide-in that may still be running, which would otherwise pull against the move out.
    window->stopAllActions();
    window->runAction(act::moveTo(kSlideSeconds, offScreen()));
    // Runs on the popup, not on the window, and waits exactly as long as the slide, so the window
    // is gone from view before the node removes itself.
    runAction(act::sequence({act::delay(kSlideSeconds), act::removeSelf()}));
}

Vec2 CheckInPopup::offScreen() {
    return {frameSize().width / 2, 2 * frameSize().height};
}

}  // namespace game
