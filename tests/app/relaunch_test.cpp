/*
 * Kills and relaunches a game to show that rows and settings written before the kill survive, and
 * that the clock keeps the hour that passed.
 */
#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "tests/support/player.h"

namespace {

using namespace test_support;

TEST(Relaunch, FindsWhatWasWrittenBeforeAKillAndLeavesNoNodeBehind) {
    Player player({.prepare = [](Player& before) {
        before.execute("CREATE TABLE notes(id, text); INSERT INTO notes VALUES (1, 'kept')");
    }});
    engine::settings().setInt("unflushed", 7);
    player.leaveFor(kHour);
    player.relaunchAfterKill();

    EXPECT_EQ(engine::settings().getInt("unflushed"), 7);
    EXPECT_THAT(player.queryRows("SELECT * FROM notes"), testing::ElementsAre("1|kept"));
    EXPECT_EQ(player.clock().now(), kLaunchTime + kHour);
    // A running game owns nodes, so they can be counted as leaked only after it quits.
    player.quit();
    EXPECT_EQ(engine::Node::liveCount(), 0);
}

}  // namespace
