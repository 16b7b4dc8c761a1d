#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/io/database.h"
#include "engine/io/settings.h"
#include "game/app/stored_countdown.h"
#include "game/campaign/heroic_track.h"
#include "game/data/resources.h"
#include "game/data/rows/table.h"
#include "tests/support/kill_switch.h"
#include "tests/support/scenarios.h"

namespace test_support {
namespace {

using namespace game;

constexpr std::string_view kCounter = "testCounter";

/// A commit, and how many syncs it may wait for: only a value waits, and only as often as the order of the two files
/// needs.
struct Commit {
    const char* name;
    std::function<void(Player&)> make;
    int syncs;
};

void PrintTo(const Commit& commit, std::ostream* stream) {
    *stream << commit.name;
}

int count = 0;

bool payACoin() {
    return Resources::sharedManager().addResource(ResourceId::Coins, ++count % 2 == 0 ? 1 : -1);
}

void payWithASetting(int value) {
    saveTogether([value] {
        engine::settings().setInt(kCounter, value);
        return payACoin();
    });
}

StoredCountdown countdown() {
    return {"lastTestUpdateTime", "extraSecondsTest", 10};
}

class Syncs : public testing::TestWithParam<Commit> {};

TEST_P(Syncs, OnlyAValueWaitsForTheDisk) {
    installKillSwitch();
    Veteran player;
    countdown().restart();
    countdown().setSecondsLeft(4);
    player.moveClock(3);
    // Whatever the launch left in the logs is moved into the files first, so that no checkpoint falls in the middle,
    // and each log is begun anew, which syncs its header once.
    for (const std::string& file : {player.savePath(), player.dataFolder().path() + "settings.sqlite"}) {
        ASSERT_EQ(engine::Database(file).prepare("PRAGMA wal_checkpoint(TRUNCATE)").step(), engine::Step::Row);
    }
    engine::settings().setInt(kCounter, 0);
    const int before = syncsCounted();
    GetParam().make(player);
    EXPECT_EQ(syncsCounted() - before, GetParam().syncs);
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, Syncs,
    testing::Values(
        Commit{"ATick", [](Player&) { countdown().tick(); }, 0},
        Commit{"ACatchUpOfNoWholePeriod", [](Player&) { countdown().catchUp([](int) { ADD_FAILURE(); }); }, 0},
        Commit{"AFirstSeenTime", [](Player&) { saveBookkeeping([] { engine::settings().setInt(kCounter, 1); }); }, 0},
        // It only begins the first day, against an opponent that no one has fought yet.
        Commit{"ATracksFirstSetUp",
               [](Player&) {
                   heroic_track::setUpOnce();
                   EXPECT_EQ(heroic_track::countdown().secondsSinceUpdate(), 0);
               },
               0},
        Commit{"ASaveWrite", [](Player&) { payACoin(); }, 1},
        Commit{"ASetting", [](Player&) { engine::settings().setInt(kCounter, 2); }, 1},
        // The save's commit, and the settings' copy; the owed rows are cleared without a wait.
        Commit{"APaymentWithASetting", [](Player&) { payWithASetting(3); }, 2},
        Commit{"ATickAndAPayment",
               [](Player&) {
                   countdown().tick();
                   payWithASetting(4);
               },
               2},
        Commit{"ACountdownThatRunsOutWithWhatItBrings",
               [](Player& player) {
                   player.moveClock(10);
                   countdown().tick([] { engine::settings().setInt(kCounter, 5); });
               },
               2},
        // A period that passed and the seconds that run out too bring what they bring in one commit.
        Commit{"ACatchUpThatBringsTwoPeriods",
               [](Player& player) {
                   player.moveClock(12);
                   countdown().catchUp([](int) { engine::settings().setInt(kCounter, 6); },
                                       [] { engine::settings().setInt(kCounter, 7); });
               },
               2}),
    [](const testing::TestParamInfo<Commit>& commit) { return commit.param.name; });

}  // namespace
}  // namespace test_support
