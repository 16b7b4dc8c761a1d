/*
 * Tests the check that makes a test fail when one engine event saves its changes in more than one
 * commit. Writes run inside a named timer or a launch. The check's own failure is then caught and
 * its text compared, or the event is expected to pass. Payments go to the scores database and
 * settings to their own store, so a payment followed by a setting is the basic case of two
 * commits.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/event_watch.h"
#include "engine/io/settings.h"
#include "game/data/resources.h"
#include "game/data/rows/table.h"
#include "tests/support/player.h"
#include "tests/support/stage.h"

namespace test_support {
namespace {

using namespace game;

/// Runs `writes` as one event of the engine: a timer of that name.
void inATimer(Player& player, const std::string& name, std::function<void()> writes) {
    // A delay of 0 makes the timer due on the very next step, so the writes have run and been
    // judged when this function returns.
    player.getEngine().getScene()->scheduleOnce(name, 0, std::move(writes));
    player.step();
}

// Makes two commits in two stores, unless the caller wraps it in saveTogether.
void payACoinAndSet(int value) {
    EXPECT_TRUE(Resources::sharedManager().addResource(ResourceId::Coins, -1));
    engine::settings().setInt("testSplit", value);
}

TEST(SplitCommits, AnEventThatCommitsInPartsFailsItsTestWithEachCommitsWrites) {
    Player player;
    // The macro passes when its statement raises exactly one non-fatal failure that contains the
    // given text, so an event that raised none, or two, would fail here.
    EXPECT_NONFATAL_FAILURE(inATimer(player, "apart", [] { payACoinAndSet(1); }),
                            "the timer \"apart\" committed 2 times apart");
    // Two commits to the same store count as apart too, and the message quotes the SQL of the
    // writes, the second one included.
    EXPECT_NONFATAL_FAILURE(inATimer(player, "two settings",
                                     [] {
                                         engine::settings().setInt("testFirst", 1);
                                         engine::settings().setInt("testSecond", 2);
                                     }),
                            "pending_settings(key, value) VALUES('testSecond', 2)");
    // An event within another belongs to the outer one.
    EXPECT_NONFATAL_FAILURE(inATimer(player, "outer",
                                     [] {
                                         {
                                             // The inner scope ends before the second write. If it
                                             // were judged on its own, the outer event would have
                                             // one commit left and would pass.
                                             const engine::EventScope inner("an inner event");
                                             engine::settings().setInt("testFirst", 3);
                                         }
                                         engine::settings().setInt("testSecond", 4);
                                     }),
                            "the timer \"outer\" committed 2 times apart");
    // A reason splits the event where it is said, and no more.
    EXPECT_NONFATAL_FAILURE(inATimer(player, "after a reason",
                                     [] {
                                         // The reason excuses a split at this point, but the two
                                         // commits after it are still apart from each other. The
                                         // message shows the reason in its place before the
                                         // writes.
                                         engine::commitsApartBecause("what follows is whole on its own");
                                         payACoinAndSet(2);
                                     }),
                            "-- apart because what follows is whole on its own\n  scores.sqlite: UPDATE");
    EXPECT_NONFATAL_FAILURE(inATimer(player, "before a reason",
                                     [] {
                                         payACoinAndSet(3);
                                         // Said after both commits, the reason no longer covers
                                         // the split between them.
                                         engine::commitsApartBecause("what follows is whole on its own");
                                     }),
                            "the timer \"before a reason\" committed 2 times apart");
}

/// A game whose launch commits twice.
struct TwoCommitLaunch : engine::Application {
    void onLaunch() override {
        engine::settings().setInt("testFirst", 1);
        engine::settings().setInt("testSecond", 2);
    }
    void onBackground() override {}
    void onForeground() override {}
};

TEST(SplitCommits, ALaunchIsJudgedAsOneEvent) {
    // A Stage is used here and not a Player, because the test calls launch() itself to catch the
    // failure that it raises.
    const Stage stage;
    TwoCommitLaunch game;
    EXPECT_NONFATAL_FAILURE(game.launch(), "the launch committed 2 times apart");
}

TEST(SplitCommits, OneCommitOrCommitsApartForAReasonPass) {
    Player player;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"together",
         [] {
             // Both writes become one commit, and returning true is what lets it go through.
             EXPECT_TRUE(saveTogether([] {
                 payACoinAndSet(4);
                 return true;
             }));
         }},
        {"a setting, whose copy follows", [] { engine::settings().setInt("testSplit", 5); }},
        {"bookkeeping beside a payment",
         [] {
             // Writes made through saveBookkeeping are not held against the event, so the payment
             // can commit on its own beside them.
             saveBookkeeping([] { engine::settings().setInt("testSeen", 1); });
             EXPECT_TRUE(Resources::sharedManager().addResource(ResourceId::Coins, -1));
         }},
        {"one on each side of a reason",
         [] {
             // One commit stands before the reason and one after it, so neither side is split.
             EXPECT_TRUE(Resources::sharedManager().addResource(ResourceId::Coins, -1));
             engine::commitsApartBecause("either half alone is whole");
             engine::settings().setInt("testSplit", 6);
         }},
        // What the disk refused never committed.
        {"after a refusal",
         [] {
             // Returning false makes saveTogether refuse the coin and the 7 together. That attempt
             // counts as no commit, which leaves the 8 as the only one of this event.
             EXPECT_FALSE(saveTogether([] {
                 payACoinAndSet(7);
                 return false;
             }));
             engine::settings().setInt("testSplit", 8);
         }},
    };
    // The cases share one player and run in order, so the last one must be the one that leaves
    // testSplit at the 8 checked after the relaunch.
    for (const auto& [name, writes] : cases) {
        SCOPED_TRACE(name);
        inATimer(player, name, writes);
    }
    player.relaunch();
    EXPECT_EQ(engine::settings().getInt("testSplit"), 8) << "each case was kept";
}

}  // namespace
}  // namespace test_support
