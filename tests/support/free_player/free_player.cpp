/*
 * Runs the simulated player's day: each visit moves the clock, relaunches the game and does every
 * chore in a fixed order. The chores add to one report kept for the player's whole life, and the
 * end of the day fills in the rest from the game's state and database.
 */
#include "tests/support/free_player/free_player.h"

#include <fmt/core.h>

#include "game/campaign/tower_oblivion.h"
#include "game/data/map_data.h"
#include "game/data/product_data.h"
#include "game/data/rows/db_user_info.h"
#include "tests/support/navigation.h"

namespace test_support {

using namespace game;

FreePlayer::FreePlayer(std::uint64_t seed) : player({.seed = seed}) {
    followTheHand(player, [] { return false; });
    goHome(player);
}

// The visits add up to 24 hours (12, 5 and 7), except that the first day begins at once, without
// the 12.
DayReport FreePlayer::playDay() {
    // Morning, midday and evening.
    for (const int hoursAway : {12, 5, 7}) visitAfter(report.day == 0 && hoursAway == 12 ? 0 : hoursAway * kHour);

    ++report.day;
    report.battlesWon = player.queryInt("SELECT count(*) FROM my_battle WHERE is_claim = 1");
    report.playerLevel = app().user->level;
    report.creatures = static_cast<int>(app().products.size());
    report.towerFloors = TowerOblivion::getOblivionLevel();
    // The report outlives the day, so the former team must go before this one is written.
    report.team.clear();
    for (const ProductData* member : ProductData::getFighterList(FightMode::Campaign)) {
        report.team += fmt::format("{}*{} ", member->productInfo.star, member->myProduct->my_level);
    }
    return report;
}

void FreePlayer::visitAfter(int seconds) {
    player.moveClock(seconds);
    player.relaunch();
    // The jigsaw greets a returning player.
    player.wait(1.2F, 0.1F);
    // The team is raised before the heroic boss and again before the campaign, to spend what came
    // in between. Each chore starts from the village, wherever the last one ended.
    for (const auto chore :
         {&FreePlayer::claimIdleReward, &FreePlayer::takeFreeHelpings, &FreePlayer::checkIn, &FreePlayer::playJigsaw,
          &FreePlayer::watchVideo, &FreePlayer::visitTavern, &FreePlayer::tendFusion, &FreePlayer::visitMarket,
          &FreePlayer::raiseTeam, &FreePlayer::fightHeroicBoss, &FreePlayer::climbTower, &FreePlayer::raiseTeam,
          &FreePlayer::fightCampaign}) {
        goHome(player);
        (this->*chore)();
    }
    goHome(player);
}

bool FreePlayer::hasFinished() const {
    return MapData::getCurrentMapData()->finished;
}

}  // namespace test_support
