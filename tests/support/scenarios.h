#pragma once

#include "game/app/ids.h"
#include "game/data/product_data.h"
#include "game/village/building.h"
#include "tests/support/player.h"

/// Short cuts to the middle of a game, for tests that are about something other than getting there.
namespace test_support {

/// A launch without the welcome message or the tutorial's hands, in a village where nothing is open.
struct Veteran : Player {
    /// Every battle before `battle` is won; one past the last finishes the campaign.
    explicit Veteran(int battle = 2, Launch launchOptions = {});

    /// Relaunches, and closes the jigsaw that greets a returning player.
    void returnToVillage(const Preparation& prepare = {});
};

void finishTutorial();
/// Marks every battle before this one as won, and makes it the current one as of now.
void reachBattle(int battleId);
/// Gives the experience of that level, without the level-up show.
void reachLevel(int level);

[[nodiscard]] int amountOf(game::ResourceId resource);
void setAmount(game::ResourceId resource, int amount);

/// A new creature, grown to that level and evolved as far as the level needs.
game::ProductData& giveCreature(int species, int level = 1);

/// Scrolls to the building and presses it.
void tapBuilding(Player& player, game::Building building);
/// Presses the topmost standard close button.
void tapClose(Player& player);

}  // namespace test_support
