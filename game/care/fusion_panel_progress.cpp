/*
 * Draws the one running fusion and lets the player claim it or pay to finish it early.
 * loadInstantInfo rebuilds everything under progressNode from the saved text, and the creature,
 * caption, button and timer all take their look from remainingSeconds, so the time has to be set
 * before they are built. A repeating tick then recomputes that time and rebuilds the whole view
 * when the fusion turns from running to done or back. A press on the button refreshes the time
 * once more before it charges.
 */
#include "engine/io/settings.h"
#include "game/body/product_body.h"
#include "game/care/fusion_panel.h"
#include "game/data/resources.h"
#include "game/events/reward_collect_panel.h"
#include "game/profile/analytics_event.h"
#include "game/ui/beckoning.h"
#include "game/ui/halo.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr std::string_view kProgressName = "fusion-instantNode";
constexpr std::string_view kTick = "updateInstant";
constexpr int kAuraBody = 7557;

Label* createCaption(std::string_view text) {
    return withHalo(StorePanel::createLabel(text, 30));
}

}  // namespace

void FusionPanel::loadInstantInfo() {
    // A rebuild for a finished fusion starts no new tick, so the old one has to be stopped here.
    unschedule(kTick);
    removeChildByName(kProgressName);
    progressNode = add(Node::create(), {.z = kFrontZ, .name = kProgressName});
    // Cleared ahead of the early returns, so a panel without a fusion does not keep the time of
    // the last one.
    remainingSeconds = 0;

    const std::vector<int> stored = readDashedNumbers(getLastTimeFusion());
    // The text holds the product id and the start time: "2808-1000" gives {2808, 1000}. Anything
    // but two numbers leaves an empty progress node and no tick.
    if (stored.size() != 2) return;
    runningInfo = DBProductInfo::create(stored[0]);
    if (runningInfo.productid == 0) return;
    startTime = stored[1];
    progreesBarTimeSet(startTime);

    loadInstantProduct(runningInfo.productid);
    loadInstantButton();
    // Comes after the button, because loadTimeProgressBar calls updateInstant at once and that
    // writes to priceLabel.
    if (remainingSeconds > 0) loadTimeProgressBar();
}

void FusionPanel::progreesBarTimeSet(int start) {
    remainingSeconds = getRequiredTime(start, GameApp::getTime());
}

void FusionPanel::loadInstantProduct(int productId) {
    showHomeOf(runningInfo);
    const Vec2 feet = fromMiddle(0, -75);
    addCreature(progressNode.get(), productId, feet)->setName("fusion-instantProductBody");
    progressNode
        ->add(ProductBody::create(kAuraBody, 1, true, kReplaceSkeletalAnimationOtherPath),
              {.at = feet - Vec2{0, 100}, .scale = 1.2F, .z = kFrontZ})
        ->startNewAnimation(0);

    const bool done = remainingSeconds < 1;
    // The finished caption takes the place at -135 that the timer holds while the fusion runs.
    progressNode->add(createCaption(done ? "Fusion Completed" : "Fusion Progressing"),
                      {.at = fromMiddle(0, done ? -135 : 200), .scale = uiScale(), .z = kFrontZ});
}

void FusionPanel::loadInstantButton() {
    Button* button = addButton(progressNode.get(), createButton(kReplaceButtonPath + "btn-rect-cir-green-nor.png"),
                               {.at = fromMiddle(0, -230), .scale = uiScale(), .z = kFrontZ},
                               [this](Node*) { instantBtnCallBack(); });
    button->runAction(beckoningBlink());
    const Size size = button->getContentSize();
    priceLabel = button->add(createCaption("Claim")->box(size), {.at = size.center(), .name = "lblInstantValue"});
    // A finished fusion keeps the word "Claim"; for a running one the first updateInstant puts the
    // price in its place.
    if (remainingSeconds < 1) return;

    constexpr float kIconWidth = 48;
    Sprite* icon =
        addSprite(button, resourceIcon(ResourceId::Bucks), {.at = Vec2{kIconWidth / 2 + 5, size.height / 2}});
    icon->setScale(scaleForWidth(icon, kIconWidth));
    button->add(createCaption("Instant"), {.at = Vec2{size.width / 2, size.height + 15}});
}

void FusionPanel::loadTimeProgressBar() {
    timerLabel = progressNode->add(
        createCaption(""), {.at = fromMiddle(0, -135), .scale = uiScale(), .z = kFrontZ, .name = "lblTimerBar"});
    schedule(kTick, 1, [this] { updateInstant(); });
    // Fills the empty timer and the price without waiting for the first tick.
    updateInstant();
}

void FusionPanel::updateInstant() {
    // Ticks stop in the background, so the time left always comes from the clock.
    const bool wasDone = remainingSeconds < 1;
    progreesBarTimeSet(startTime);
    // Also catches a clock that was set back, which makes a finished fusion run again. The rebuild
    // replaces the labels, so nothing below may follow it.
    if (wasDone != (remainingSeconds < 1)) return loadInstantInfo();
    if (wasDone) return;
    timerLabel->setText(getClockTimeString(remainingSeconds));
    priceLabel->setText(std::to_string(getBucksForInstant(remainingSeconds)));
}

void FusionPanel::instantBtnCallBack() {
    // A finished fusion costs 0, so claiming takes the same path as paying. If the time left falls
    // from just over an hour to an hour between tick and press, the price falls from 20 to 10 and
    // the player pays 10.
    const int shownPrice = getBucksForInstant(remainingSeconds);
    updateInstant();
    const int price = getBucksForInstant(remainingSeconds);
    // A clock that was set back raises the price, which the player must see before paying it.
    if (price > shownPrice) return;
    if (!Resources::checkResourceAvailable(ResourceId::Bucks, price, false)) return openPanel(PanelId::PackOffer);

    // A local copy, since the id is still needed after removeFromParent.
    const int productId = runningInfo.productid;
    // A payment that fails returns before the running fusion is cleared or the reward is queued.
    const bool claimed = saveTogether([&] {
        if (!Resources::sharedManager().addResource(ResourceId::Bucks, -price)) return false;
        setLastTimeFusion("");
        giveRewardProduct(productId);
        return true;
    });
    if (!claimed) return;
    playSound("instant-gems.mp3");
    removeFromParent();
    openPanel(PanelId::RewardQueue);
    const std::string id = std::to_string(productId);
    sendAnalyticsEvent("gaeFusionPanel-FusionDomplete", id, id, 1);
}

void FusionPanel::giveRewardProduct(int productId) {
    RewardCollectPanel::addRewardInGacha(QueuedReward::kCreature, productId);
    const std::string id = std::to_string(productId);
    // Each id is followed by a comma, so "12," becomes "12,15,"; an id fused twice stands twice.
    settings().setString(kKeyCreatedFusionProducts, settings().getString(kKeyCreatedFusionProducts) + id + ",");
}

}  // namespace game
