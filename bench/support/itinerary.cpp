/*
 * Lays out the trips that the traveller makes through the game: which screens follow one another,
 * how each is opened, what has to be in place beforehand and how long it is watched. Small
 * functions such as panel, enter and tap build deeds, closures that do nothing until the traveller
 * runs them, so the table can be made before the game is running. Within a trip the order matters,
 * since a later screen is often opened by tapping something in an earlier one. outfitTraveller
 * supplies the progress, creatures and resources that the deeds draw on.
 */
#include "bench/support/itinerary.h"

#include "bench/support/measures.h"
#include "game/battle/fight_loading_panel.h"
#include "game/battle/fight_win_loose.h"
#include "game/campaign/heroic_track_panel.h"
#include "game/care/creation_slot.h"
#include "game/care/fusion_panel.h"
#include "game/events/reward_collect_panel.h"
#include "game/events/reward_queue.h"
#include "game/events/show_goal.h"
#include "game/ui/alert_view.h"
#include "game/ui/messege.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "services/local/local_services.h"
#include "tests/support/fights.h"
#include "tests/support/scenarios.h"

namespace bench {
namespace {

using namespace game;
using test_support::Player;

constexpr int kBattle = 20;
constexpr int kLevel = 30;
constexpr int kCreatures = 100;
constexpr int kPlenty = 500'000;
constexpr int kLevelOfFirstEvolution = 10;
// Used by two trips: giveCreatureToEvolve hands out one of this species, and searchSpecies types
// its number into the animation viewer.
constexpr int kEvolvingSpecies = 3101;

Deed panel(PanelId id) {
    return [id](Player&) { openPanel(id); };
}

// Goes through a tap on the building, where panel calls openPanel directly, so the timing also
// covers whatever the tap sets off.
Deed enter(Building building) {
    return [building](Player& player) { test_support::tapBuilding(player, building); };
}

// The closure keeps the pointer, not a copy of the text, so the target must outlive the deed. The
// string literals in the table do.
Deed tap(const char* target) {
    return [target](Player& player) { player.tap(target); };
}

// The arguments are copied into the closure, but the panel is created only when the deed runs, so
// that building it counts towards the opening. The HUD is looked up then too, because every
// relaunch quits the game and starts it again.
template <class Panel, class... Arguments>
Deed show(Arguments... arguments) {
    return [=](Player&) { hud()->add(Panel::create(arguments...), {.z = GameHud::kPanelZ}); };
}

// Reaches the building's button without entering it, so these visits time the village itself at
// that spot.
Deed scrollTo(Building building) {
    return [building](Player& player) { player.reach(village()->getButtonForTag(building)->getImage()); };
}

// Serves as the preparation for screens that need a fight set up. The Heroic track keeps only the
// first opponent of the full lineup; the other modes face all of them.
Deed fullTeams(FightMode mode) {
    return [mode](Player&) {
        HeroicTrackPanel::checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime();
        test_support::Lineup lineup = test_support::fullLineup();
        lineup.mode = mode;
        if (mode == FightMode::HeroicTrack) lineup.opponents.resize(1);
        test_support::prepareFight(lineup);
    };
}

// Works only while a fight is on show, so its row has to follow a fight in the same trip.
Deed result(bool win) {
    return [win](Player& player) {
        auto* fight = player.find<FightDragon_Auto>();
        // Stopped first, so that the fight's own actions do not run on beneath the result.
        fight->stopAllActions();
        // show only builds a deed, and the second pair of brackets runs it at once.
        show<FightWinLoose>(fight, win)(player);
    };
}

void giveCreatureToEvolve(Player& /*player*/) {
    test_support::giveCreature(kEvolvingSpecies, kLevelOfFirstEvolution);
    // The creature just given is the last in the list, and creature detail shows the selected one.
    // If 100 were owned before, there are now 101 and the index is 100.
    app().selectedProductIndex = static_cast<int>(app().products.size()) - 1;
}

// Fills the queue with one creature for each opponent of the full lineup, so that the panel opened
// next has cards to turn.
void queueRewards(Player& /*player*/) {
    for (const auto& recruit : test_support::fullLineup().opponents) {
        RewardCollectPanel::addRewardInGacha(QueuedReward::kCreature, recruit.species);
    }
}

// The fusion panel must be open already, which is why this row enters the fusion building as its
// preparation: only the picker is timed. The picker is a child of that panel and goes away with
// it.
void pickIngredients(Player& player) {
    constexpr int kAboveThePanel = 20;
    player.find<FusionPanel>()->add(CreationSlot::create({.count = 2}, 0), {.z = kAboveThePanel});
}

// Runs while the quest's troop list from the row before is still open, and needs at least one
// creature in it. Picking and waiting happen here so that the row times nothing but the tap on
// Start.
void pickForQuest(Player& player) {
    player.tap(player.findAll("nodeProductInfo").front());
    player.wait(1);
}

// Closes what the row before left open, then moves the clock on an hour and waits until the quest
// can be completed. Later trips in the same launch keep the moved clock; relaunch sets it back.
void finishQuest(Player& player) {
    test_support::tapClose(player);
    player.moveClock(test_support::kHour);
    player.waitFor("Complete");
}

void searchSpecies(Player& player) {
    player.tap("Product ID");
    player.type(std::to_string(kEvolvingSpecies));
    player.pressKey(Key::Enter);
}

}  // namespace

void outfitTraveller() {
    test_support::reachBattle(kBattle);
    test_support::reachLevel(kLevel);
    // Creatures owned by now count towards the total, so this adds only those still lacking.
    growCollectionTo(kCreatures);
    for (const ResourceId kind : {ResourceId::Coins, ResourceId::Food, ResourceId::Bucks, ResourceId::EvoMaterials}) {
        test_support::setAmount(kind, kPlenty);
    }
}

// NOLINTNEXTLINE(readability-function-size): one table, a line for each screen.
std::vector<Trip> itinerary() {
    // The fields of a row are name, open, prepare and seconds. An empty pair of braces stands for
    // no preparation where only the time differs: "battle map" prepares nothing and is watched for
    // 3 seconds instead of the default 1.5. Reordering rows changes what has been loaded before
    // each screen in the tour as played, and splitting a trip leaves its later screens without the
    // one they open from.
    return {
        {{"village, west end", scrollTo(Building::Tavern)},
         {"village, east end", scrollTo(Building::Jigsaw)},
         {"village, middle", scrollTo(Building::Campaign)}},
        {{"welcome", show<Messege>()}},
        {{"tutorial goal", show<ShowGoal>(3)}},
        {{"dialog", [](Player&) { AlertView::inform("Oops", "There is nothing here."); }}},
        {{"level-up show", panel(PanelId::LevelUp)}},
        {{"idle reward", panel(PanelId::IdleReward)}},

        {{"campaign hub", enter(Building::Campaign), fullTeams(FightMode::Campaign), 6},
         {"battle map", panel(PanelId::BattleMap), {}, 3},
         {"team before a battle", tap("Fight")}},
        {{"team", enter(Building::Team)}},
        {{"fight loading", show<FightLoadingPanel>(), fullTeams(FightMode::Campaign)}},
        {{"fight, six against six", show<FightDragon_Auto>(), fullTeams(FightMode::Campaign), 20},
         {"victory", result(true), {}, 4}},
        {{"Heroic fight", show<FightDragon_Auto>(), fullTeams(FightMode::HeroicTrack), 3},
         {"defeat", result(false), {}, 3}},
        {{"tower", enter(Building::Tower)}},
        {{"Heroic track", enter(Building::HeroicTrack)}},

        {{"collection", enter(Building::Collection)}},
        {{"creature detail", panel(PanelId::CreatureDetail), giveCreatureToEvolve},
         {"evolution", tap("btn-evolve-panel.png")},
         {"evolution show", tap("btn-evolve-panel.png"), {}, 3}},
        {{"summon", panel(PanelId::Summon)}},
        {{"fusion", enter(Building::Fusion)}, {"fusion running", tap("Fuse")}},
        {{"ingredient picker", pickIngredients, enter(Building::Fusion)}},
        {{"reward cards", panel(PanelId::RewardQueue), queueRewards, 8}, {"rewards taken", tap("OK")}},

        {{"creature market", enter(Building::CreatureMarket)}},
        {{"habitat market", panel(PanelId::HabitatMarket)}},
        {{"market gem shop", panel(PanelId::MarketGemShop)}},
        {{"gem shop", enter(Building::GemShop)}},
        {{"packs", panel(PanelId::PackOffer)},
         {"purchase box", [](Player& player) { player.services().purchases.purchase("chest.a0.99"); }}},
        {{"coin exchange", panel(PanelId::CoinExchange)}},
        {{"food exchange", panel(PanelId::FoodExchange)}},
        {{"material exchange", panel(PanelId::MaterialExchange)}},
        {{"video offer", enter(Building::Video)},
         {"video", tap("View Ad"), {}, 4.9F},
         {"video reward", [](Player& player) { player.waitFor("Claim"); }}},

        {{"daily bonus", enter(Building::DailyBonus)}, {"check-in", tap("Check In")}},
        {{"jigsaw", enter(Building::Jigsaw)}},
        {{"jigsaw window", [](Player&) { hud()->loadJigsaw(true); }}},
        {{"tavern", enter(Building::Tavern)},
         {"quest", tap("Sweep the Cellar")},
         {"quest's troop list", tap("btn-add-troop.png")},
         {"quest running", tap("Start"), pickForQuest},
         {"quest hurry", tap("Instant")},
         {"quest cancel", tap("cancelButton"), test_support::tapClose},
         {"quest reward", tap("Complete"), finishQuest}},
        {{"profile", panel(PanelId::Profile)},
         {"rename", tap("btn-edit-profile-name.png")},
         {"avatars", tap("avatar-icon-1.png"), test_support::tapClose}},

        {{"animation viewer", panel(PanelId::AnimationViewer)}, {"animation search", searchSpecies}},
        {{"developer menu", panel(PanelId::DeveloperMenu)}},
        {{"fight simulator", panel(PanelId::FightSimulation)}},
        {{"upgrade picker", panel(PanelId::UpgradeSimulation)}},
    };
}

}  // namespace bench
