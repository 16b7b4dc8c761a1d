/*
 * Walks a campaign battle from the village to its result by taps and scrolling. Each opening step
 * first checks how far the player already is and does only what is left, then the team is picked,
 * the fight watched and the win claimed. A step that finds no picker, row or result throws with a
 * message, so later steps do not run on a wrong screen.
 */
#include "tests/support/campaign.h"

#include <algorithm>
#include <stdexcept>

#include "game/battle/fight_win_loose.h"
#include "game/battle/team_picker.h"
#include "game/campaign/map_design.h"
#include "game/ui/level_up_show.h"
#include "tests/support/scenarios.h"

namespace test_support {

using namespace game;

namespace {

constexpr float kSlideInSeconds = 0.6F;
constexpr float kUnlockSeconds = 2.1F;
// In game time: at 0.2 seconds a frame this allows about 18000 frames before the fight is given
// up.
constexpr float kLongestFight = 3600;
constexpr float kFightFrameSeconds = 0.2F;

}  // namespace

void openBattleMap(Player& player) {
    if (!app().campaignMap) tapBuilding(player, Building::Campaign);
    // The notice lies over the hub, so it goes before the map button is tapped.
    if (player.sees("Hurrah !!!")) player.tap("Ok");
    player.tap("btn-map-auto-battle-next-battle.png");
}

void openTeamSelection(Player& player) {
    if (player.find<MapDesign>() == nullptr) openBattleMap(player);
    player.wait(kUnlockSeconds, kFightFrameSeconds);
    // This Fight, on the battle map, opens the picker. The one in fightToResult starts the battle.
    player.tap("Fight");
    player.wait(kSlideInSeconds);
}

void tapTeamCard(Player& player, int row) {
    auto* table = player.find<TableView>();
    if (table == nullptr) throw std::runtime_error("no team picker is open: " + player.screen());
    constexpr int kMostTurns = 500;
    // The table has a cell only for rows near the view, so a null cell means the row must still be
    // scrolled to.
    for (int turn = 0; turn < kMostTurns && table->cellAt(row) == nullptr; ++turn) {
        bool liesBehind = false;
        // A cell for any later row shows that the list has gone past the wanted one. With rows 6
        // to 9 shown, row 2 is reached by turning back and row 12 by turning on.
        for (int later = row + 1; later < std::ssize(app().products); ++later) {
            liesBehind = liesBehind || table->cellAt(later) != nullptr;
        }
        player.turnWheel(table->getWorldBounds().center(), liesBehind ? 1 : -1);
        player.wait(0.3F);
    }
    if (table->cellAt(row) == nullptr) throw std::runtime_error("the picker has no such row");
    player.tap(table->cellAt(row)->getChildByName("nodeProductInfo")->getChildByName("Icon"));
}

void pickTeam(Player& player, const ProductList& members, FightMode team) {
    // The index in this list is used as the row in the picker, so both must keep the same order
    // while cards are tapped.
    const ProductList creatures = ProductData::sortAllProductData(1);
    // Places are freed before they are needed.
    for (const bool joining : {false, true}) {
        for (int row = static_cast<int>(creatures.size()) - 1; row >= 0; --row) {
            const bool isMember = creatures[row]->myFighter.getFighterOrder(team) != DBMyFighter::kNoSlot;
            const bool isWanted = std::ranges::find(members, creatures[row]) != members.end();
            // The first pass taps members that are not wanted, the second wanted ones that are not
            // members. From A and B to B and C, it taps A, then C, and leaves B alone.
            if (isWanted == joining && isMember != joining) tapTeamCard(player, row);
        }
    }
}

void pickStrongestTeam(Player& player, FightMode team) {
    ProductList strongest = ProductData::sortAllProductData(1);
    // With four creatures the list stays at four; a plain resize to the team size would add empty
    // entries.
    strongest.resize(std::min<std::size_t>(strongest.size(), kTeamSize));
    pickTeam(player, strongest, team);
}

bool fightToResult(Player& player) {
    player.tap("Fight");
    return watchToResult(player);
}

bool watchToResult(Player& player) {
    if (!player.waitUntil([&] { return player.find<FightWinLoose>() != nullptr; }, kLongestFight, kFightFrameSeconds)) {
        throw std::runtime_error("the fight came to no result: " + player.screen());
    }
    player.wait(0.2F);
    return player.find<FightWinLoose>()->win;
}

void dismissLevelUps(Player& player) {
    // The number is taken once, and each show gets one tap: three shows, three taps.
    for (std::size_t left = player.findAll<LevelUpShow>().size(); left > 0; --left) {
        // A dialog lies above them.
        if (player.sees("Hurrah !!!")) player.tap("Ok");
        player.tapAt(frameSize().center());
    }
}

bool playCurrentBattle(Player& player) {
    openTeamSelection(player);
    pickStrongestTeam(player);
    if (!fightToResult(player)) return false;
    player.tap("CLAIM");
    dismissLevelUps(player);
    return true;
}

}  // namespace test_support
