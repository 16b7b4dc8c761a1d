/*
 * Shows the idle reward on a strip, refreshes it every five seconds and pays it on a claim. The
 * amounts are held in `accrued`, which the labels and the payment both read, so it is brought up
 * to date before either. A claim takes one clock reading for the amounts and for the restart,
 * saves payment and restart together, and only then shows its effects.
 */
#include "game/campaign/sim_auto_reward.h"

#include "game/body/product_body.h"
#include "game/campaign/hub_score_bar.h"
#include "game/campaign/idle_reward.h"
#include "game/campaign/uko_map.h"
#include "game/data/resources.h"
#include "game/data/rows/db_user_info.h"
#include "game/profile/resource_events_manager.h"
#include "game/ui/resource_claim_animation.h"
#include "game/village/game_hud.h"

namespace game {
namespace {

constexpr int kChestBody = 7611;
constexpr float kRefreshSeconds = 5;
constexpr int kIconsPerFlight = 10;

// Held weakly, so that it does not keep a closed strip alive. A newer strip takes the place of an
// older one.
struct NewestStrip {
    Weak<SimAutoReward> strip;
};

/// Returns the chip's amount.
Label* addChip(Node* holder, ResourceId resource, float x) {
    Node* chip = holder->add(StorePanel::loadResourceData(resource, 0, false), {.at = scaled(x, -10)});
    return StorePanel::addLabelShadow(chip->child<Label>("lblResource"))->color(kWhite);
}

}  // namespace

SimAutoReward* SimAutoReward::create() {
    return build<SimAutoReward>();
}

SimAutoReward* SimAutoReward::sharedManager() {
    return GameApp::shared<NewestStrip>().strip.get();
}

bool SimAutoReward::init() {
    if (!StorePanel::init()) return false;
    GameApp::shared<NewestStrip>().strip = this;
    // The stamp comes before the first reading of the amounts, so that a battle without one starts
    // earning from now.
    loadBattleData();
    // The button must exist before `loadReward`, whose first `updateReward` makes it visible.
    loadClaimButton();
    loadReward();
    return true;
}

void SimAutoReward::loadBattleData() {
    startIdleReward(GameApp::getTime());
}

void SimAutoReward::loadClaimButton() {
    claimButton = addButton(this, createButton(kReplaceButtonPath + "btn-rect-cir-transparent.png"),
                            {.at = panelSize.center() + scaled(420, -155), .scale = uiScale(), .z = 1, .tag = 0},
                            [this](Node*) { claimCallBack(); });
    ProductBody* chest = addDecoration(claimButton, kChestBody, {.at = Vec2{middleOf(claimButton).x, 0}, .z = 100});
    chest->setScale(0.7F * chest->getScale());
}

void SimAutoReward::loadReward() {
    Node* holder = add(Node::create(), {.at = panelSize.center() + scaled(0, -150)});
    narrowTo(addSprite(holder, kReplaceUKOMapPath + "bg-idle-reward.png", {.at = scaled(0, -10), .scale = uiScale()}),
             panelSize.width);
    Label* caption = addLabelShadow(createLabel("Auto Battle", 28 * uiScale()));
    holder->add(caption->box(scaledSize(400, 60))->align(Align::Left), {.at = scaled(-320, -10), .color = kWhite});
    coinLabel = addChip(holder, ResourceId::Coins, -80);
    foodLabel = addChip(holder, ResourceId::Food, 70);
    experienceLabel = addChip(holder, ResourceId::Experience, 220);
    // The chips are made with 0, so they are filled at once and not left to the schedule.
    updateReward();
    schedule("updateReward", kRefreshSeconds, [this] { updateReward(); });
}

void SimAutoReward::caluculateRewardData(int now) {
    accrued = accruedIdleReward(now);
}

void SimAutoReward::updateReward() {
    caluculateRewardData(GameApp::getTime());
    coinLabel->setText(getStringFromValue(accrued.coins));
    foodLabel->setText(getStringFromValue(accrued.food));
    experienceLabel->setText(getStringFromValue(accrued.experience));
    // This also brings the button back after a claim has hidden it, at the next scheduled refresh.
    claimButton->setVisible(true);
}

void SimAutoReward::claimCallBack() {
    // The totals on show may be old, and what is paid must reach exactly to where the new span begins.
    const int now = GameApp::getTime();
    caluculateRewardData(now);
    // Payment and restart belong to one save: paid without a restart, the same span could be
    // claimed again, and restarted without payment, it would be lost.
    const bool claimed = saveTogether([this, now] {
        payReward();
        restartIdleReward(now);
        return true;
    });
    // Without a successful save there are no flights, no sound and no hidden button.
    if (!claimed) return;
    launchClaimFlights();
    playSound("auto-reward-collect.mp3");
    updateReward();
    // This has to follow `updateReward`, which shows the button.
    claimButton->setVisible(false);
    if (gameApp->campaignMap) gameApp->campaignMap->updateScoreBar();
}

void SimAutoReward::launchClaimFlights() const {
    // Without the campaign hub there is no score bar to fly to. The payment does not depend on
    // this.
    if (!gameApp->campaignMap) return;
    for (const auto& [resource, label] :
         {std::pair{ResourceId::Coins, coinLabel}, std::pair{ResourceId::Food, foodLabel},
          std::pair{ResourceId::Experience, experienceLabel}}) {
        const Vec2 chip = label->getParent()->toWorld({});
        const Vec2 target = gameApp->campaignMap->getScoreBar()->placeOf(resource);
        hud()->add(ResourceClaimAnimation::create(resource, kIconsPerFlight, chip, target),
                   {.z = ResourceClaimAnimation::kZ});
    }
}

// Pays whatever `accrued` holds, so the caller must refresh it first and restart the earning in
// the same save.
void SimAutoReward::payReward() const {
    Resources::sharedManager().addResource(ResourceId::Coins, accrued.coins);
    Resources::sharedManager().addResource(ResourceId::Food, accrued.food);
    ResourceEventsManager::getInstance().addEventForFood("gaeFoodEarn", "SimAutoReward", "ClaimButton", accrued.food);
    gameApp->user->addExperience(accrued.experience);
}

}  // namespace game
