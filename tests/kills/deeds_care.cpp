/*
 * Sets up and performs deeds on creatures: summoning, fusing, collecting queued rewards, raising,
 * evolving, selling and hatching. A start launches a player, puts amounts, settings or creatures
 * straight into the running game, and stops just before the deciding tap; its deed makes that tap
 * and waits for the outcome. Some starts play earlier deeds themselves, so a change to layTheEgg
 * or hatchItAtOnce also changes what later starts reach.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/settings.h"
#include "game/care/fusion_panel.h"
#include "game/care/my_collection.h"
#include "game/care/product_update.h"
#include "game/data/resources.h"
#include "game/events/reward_collect_panel.h"
#include "game/events/reward_queue.h"
#include "game/village/game_hud.h"
#include "game/village/map/product_land.h"
#include "tests/kills/deeds.h"
#include "tests/support/builder.h"
#include "tests/support/scenarios.h"

namespace test_support::deeds {

using namespace game;

namespace {

constexpr int kQuillvolt = 3102;
constexpr int kDynamole = 3103;
constexpr int kThunderox = 3104;
constexpr int kAmpanther = 3105;
constexpr int kPlugpup = 3106;
constexpr int kAlpacharge = 3107;
constexpr int kSquiblet = 2808;
/// A starter's species, whose habitat has room for one more.
constexpr int kVoltling = 2821;
constexpr const char* kEvolveButton = "btn-evolve-panel.png";

void openFusion(Player& player) {
    tapBuilding(player, Building::Fusion);
    player.wait(0.4F);
}

/// A fusion of Ampanther, started now.
Start withAFusion() {
    Start player = veteranAt(2);
    // Stored as species and start time, such as "3105-1700000000". The starts below then move the
    // clock on from that moment.
    FusionPanel::setLastTimeFusion(std::to_string(kAmpanther) + "-" + std::to_string(GameApp::getTime()));
    setAmount(ResourceId::Bucks, 100);
    return player;
}

/// A Thunderox of that level, on its card.
Start atTheCardOf(int level) {
    Start player = veteranAt(2);
    giveCreature(kThunderox, level);
    openPanel(PanelId::Collection);
    player->wait(0.4F);
    // The card is picked by its tag, not by its species, so the creature given above has to be the
    // first in the collection. The tap goes to the parent of the node found.
    const auto isCard = [](const Node& node) { return node.getName() == "btnProductInfo" && node.getTag() == 0; };
    player->tap(player->find({"the first card", isCard})->getParent());
    player->wait(1);
    return player;
}

/// Presses a building of the village's grid, as `Builder::select` does.
void tapOnTheGrid(Player& player, const MapBuilding& building) {
    building.setFocus(0, true);
    player.wait(0.4F);
    // Aims three cells before the anchor on both axes: an anchor at (20, 20) is touched at (17,
    // 17).
    player.tapAt(Builder::pointAt(building.getFootprint().anchor - Vec2{3, 3}));
}

/// An egg of that species chosen, to be set down in the nursery.
Start choosingAnEgg(int species) {
    auto player = std::make_unique<Builder>(sameDevice());
    // A refused egg stops the start here with a clear reason, which playHere reports as a failed
    // run, instead of letting a later tap miss.
    if (!Nursery::setNurseryAddEgg(DBProductInfo::create(species))) throw std::runtime_error("the nursery is full");
    return player;
}

/// With that many bucks, once the panel has slid in.
Start openingTheSummonPanel(Start player, int bucks) {
    // The amount is set before the panel opens, so the panel is built with it in place.
    setAmount(ResourceId::Bucks, bucks);
    openPanel(PanelId::Summon);
    player->wait(0.4F);
    return player;
}

}  // namespace

Start atTheSummonPanel() {
    return openingTheSummonPanel(veteranAt(5), 200);
}

void summonFive(Player& player) {
    player.tap("multiplepack2.png");
    player.wait(1);
}

Start atTheTutorialSummon() {
    Start player = veteranAt(2);
    // Both settings must be in place before the panel opens, so that it opens in the tutorial's
    // state. The player is then moved into the helper, which hands it back.
    settings().setInt(kKeyGoalNo, 3);
    settings().setInt(kKeySummonGoalKey, 1);
    return openingTheSummonPanel(std::move(player), 100);
}

void summonInTheTutorial(Player& player) {
    // The offer that the hand points at; the purchase closes the panel and moves the tutorial on.
    player.tap("elementalpack1.png");
    player.wait(1);
}

Start atTheFusionPanel() {
    Start player = veteranAt(2);
    for (const int species : {kQuillvolt, kDynamole, kAlpacharge}) giveCreature(species);
    // Two creatures of one species at different levels, 9 and 2, join the three single ones before
    // the panel opens.
    giveCreature(kPlugpup, 9);
    giveCreature(kPlugpup, 2);
    openFusion(*player);
    return player;
}

void fuse(Player& player) {
    player.tap("Fuse");
    player.wait(0.5F);
}

Start atARunningFusion() {
    Start player = withAFusion();
    // Five hours in, the fusion is still running and can be finished at once for bucks; after the
    // eight hours used in atACompletedFusion it offers Claim instead.
    player->moveClock(5 * kHour);
    openFusion(*player);
    return player;
}

void finishTheFusionAtOnce(Player& player) {
    player.tap("lblInstantValue");
    player.wait(1);
}

Start atACompletedFusion() {
    Start player = withAFusion();
    player->moveClock(8 * kHour);
    openFusion(*player);
    player->waitFor("Claim", 2);
    return player;
}

void claimTheFusion(Player& player) {
    player.tap("Claim");
    player.wait(1);
}

/// The panel of the queue, over those creatures.
Start withQueued(const std::vector<int>& species) {
    Start player = veteranAt(2);
    // The rewards are queued before the panel opens over them, in the order given.
    for (const int id : species) RewardCollectPanel::addRewardInGacha(QueuedReward::kCreature, id);
    openPanel(PanelId::RewardQueue);
    return player;
}

Start atTheRewardQueue() {
    Start player = withQueued({kThunderox});
    player->waitFor("OK", 3);
    return player;
}

void confirmTheReward(Player& player) {
    player.tap("OK");
    player.wait(1);
}

Start atALongRewardQueue() {
    // Does not wait for OK as atTheRewardQueue does: the deed closes the panel by its cross and
    // needs no card's button.
    return withQueued({kThunderox, kPlugpup, kThunderox});
}

void confirmEveryReward(Player& player) {
    tapClose(player);
    player.wait(1);
}

Start atACreatureCard() {
    Start player = atTheCardOf(2);
    setAmount(ResourceId::Coins, 150);
    setAmount(ResourceId::Food, 25);
    return player;
}

void levelUp(Player& player) {
    player.tap("btn-update.png");
    player.wait(1.5F);
}

Start atTheEvolution() {
    Start player = atTheCardOf(10);
    setAmount(ResourceId::Coins, 1200);
    setAmount(ResourceId::EvoMaterials, 5);
    // This first press only opens the evolution panel. The button there bears the same image, and
    // the deed's second press on it evolves the creature.
    player->tap(kEvolveButton);
    player->wait(0.3F);
    return player;
}

void evolve(Player& player) {
    player.tap(kEvolveButton);
    player.wait(1);
}

Start askedToSell() {
    Start player = atTheCardOf(2);
    setAmount(ResourceId::Food, 0);
    // Stops at the question; the deed is the YES that answers it.
    player->tap("feed-panel-sell-icon.png");
    return player;
}

void sell(Player& player) {
    player.tap("YES");
    player.wait(0.5F);
}

Start atTheNursery() {
    return choosingAnEgg(kSquiblet);
}

void layTheEgg(Player& player) {
    // The touch that sets it down pays for it.
    tapOnTheGrid(player, *Nursery::at(0));
    player.wait(1);
}

Start atAnEggInTheNursery() {
    // Plays the laying deed in full as part of the start, then waits for the slot's button, which
    // hatchItAtOnce taps.
    Start player = atTheNursery();
    layTheEgg(*player);
    player->waitFor("nursery-slot-0", 3);
    return player;
}

void hatchItAtOnce(Player& player) {
    player.tap("nursery-slot-0");
    player.wait(1);
}

Start atAHatchedEgg() {
    Start player = choosingAnEgg(kVoltling);
    layTheEgg(*player);
    player->waitFor("nursery-slot-0", 3);
    hatchItAtOnce(*player);
    // The egg has hatched by now, so the same touch on the nursery brings up HATCH, which sends
    // the creature off to find a habitat.
    tapOnTheGrid(*player, *Nursery::at(0));
    player->tap("HATCH");
    player->wait(0.5F);
    // Checked before the deed, because a full habitat would not take the creature and the run
    // would then show no change at all.
    if (!ProductLand::at(0)->isProductAddPossible(DBProductInfo::create(kVoltling))) {
        throw std::runtime_error("the habitat has no room");
    }
    return player;
}

void houseTheCreature(Player& player) {
    // The habitat takes it in at the touch.
    tapOnTheGrid(player, *ProductLand::at(0));
    player.wait(1);
}

}  // namespace test_support::deeds
