#pragma once

#include "game/app/ids.h"
#include "game/data/product_data.h"
#include "tests/support/player.h"

/// The road of a campaign battle, walked by real touches.
namespace test_support {

/// From the village or the hub. A mode's unlock notice on the hub is acknowledged.
void openBattleMap(Player& player);
/// From the village, the hub or the battle map.
void openTeamSelection(Player& player);

/// In a team picker: taps the card of that row, the strongest creature being row 0, after scrolling to it.
void tapTeamCard(Player& player, int row);
/// In a team picker: makes those creatures the team.
void pickTeam(Player& player, const game::ProductList& members, game::FightMode team);
/// In a team picker: makes the six creatures of the highest level the team.
void pickStrongestTeam(Player& player, game::FightMode team = game::FightMode::Campaign);

/// In a team picker: presses Fight and watches until the result screen shows its reward. True for a win.
bool fightToResult(Player& player);
/// In a fight: watches until the result screen shows its reward. True for a win.
bool watchToResult(Player& player);

/// Taps away the level-up shows that a claim may have opened.
void dismissLevelUps(Player& player);

/// All of the above with the strongest team. A win is claimed, which ends on the hub, under the tutorial's goal box
/// or a mode's unlock notice when one is due. A loss stays on the result screen. True for a win.
bool playCurrentBattle(Player& player);

}  // namespace test_support
