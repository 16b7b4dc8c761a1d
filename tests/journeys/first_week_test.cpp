/*
 * Plays a simulated player through seven days and checks that battles keep being won and the other
 * modes come into use.
 */
#include <gtest/gtest.h>

#include "tests/support/free_player/free_player.h"

namespace test_support {
namespace {

TEST(FreePlayer, UsesEveryModeInTheFirstWeek) {
    FreePlayer player(1);
    DayReport report = player.playDay();
    EXPECT_GE(report.battlesWon, 10);

    int dayOfLastWin = report.day;
    while (report.day < 7) {
        const int before = report.battlesWon;
        report = player.playDay();
        if (report.battlesWon > before) dayOfLastWin = report.day;
        // Two days in a row without a win pass, a third fails. The count of wins is a running
        // total.
        EXPECT_LT(report.day - dayOfLastWin, 3) << "stuck after battle " << before;
    }
    EXPECT_GT(report.towerFloors, 0);
    EXPECT_GT(report.questsClaimed, 0);
    EXPECT_GT(report.heroicFights, 0);
    EXPECT_GE(report.bonuses, 6);
    EXPECT_GT(report.jigsawPieces, 0);
    EXPECT_GT(report.videos, 0);
    EXPECT_EQ(report.stalemates, 0);
}

}  // namespace
}  // namespace test_support
