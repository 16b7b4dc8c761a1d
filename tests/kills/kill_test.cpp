/*
 * Plays a deed once to the end to count its writes, then once more for each write, killed at that
 * point, and relaunches on the folder left behind. A relaunch must find the state from before the
 * deed or the state from after it. Anything else is collected as a fault, so that one run of the
 * test reports all the bad points together. The deeds run in child processes, so a kill does not
 * end the test itself.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <sstream>

#include "tests/kills/crash_runs.h"
#include "tests/kills/deeds.h"
#include "tests/support/driver.h"
#include "tests/support/kill_switch.h"

namespace test_support {
namespace {

class KillTest : public testing::TestWithParam<Deed> {};

TEST_P(KillTest, EveryWriteLeavesTheWholeDeedOrNone) {
    installKillSwitch();
    const Deed& deed = GetParam();
    // Point 0 stands for no kill, as the writes are counted from 1.
    const ChildRun whole = playInChild(deed, 0);
    const LeftFolder wholeFolder{whole.folder};
    ASSERT_EQ(whole.status, 0) << whole.words;
    int points = 0;
    std::int64_t clock = 0;
    // The child reports two numbers, its count of writes and then its clock: "12 5000" means
    // points 1 to 12 and a relaunch a minute after 5000.
    std::istringstream(whole.words) >> points >> clock;
    ASSERT_GT(points, 0) << "the deed wrote nothing";
    // The relaunch comes a minute after the crash, whichever write it cut.
    const std::int64_t relaunchTime = clock + kMinute;
    const Holdings after = holdingsAfterRelaunch(whole.folder, relaunchTime);

    Holdings before;
    std::vector<std::string> faults;
    for (int point = 1; point <= points; ++point) {
        const ChildRun cut = playInChild(deed, point);
        const LeftFolder cutFolder{cut.folder};
        // Another ending means that this run failed or never came to the chosen write, so its
        // folder would say nothing about that point.
        ASSERT_EQ(cut.status, kKilledStatus) << "the run to write " << point << " ended otherwise: " << cut.words;
        Holdings found;
        try {
            found = holdingsAfterRelaunch(cut.folder, relaunchTime);
        } catch (const std::exception& error) {
            // The first point supplies the state that later ones are compared with, so a failure
            // there ends the test. At a later point it is one more fault, and the loop goes on.
            ASSERT_NE(point, 1) << "the relaunch before the deed failed: " << error.what();
            faults.push_back(fmt::format("killed at write {}: the relaunch failed: {}", point, error.what()));
            continue;
        }
        if (point == 1) {
            // Nothing of the deed has been written yet.
            before = found;
            ASSERT_NE(before, after) << "the deed changed nothing";
        } else if (const std::string part = partOfTheDeed(found, before, after); !part.empty()) {
            faults.push_back(fmt::format("killed at write {}: {}", point, part));
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << points << " writes leave part of the deed:\n"
                                << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Deeds, KillTest, testing::ValuesIn(deeds::everyDeed()),
                         [](const testing::TestParamInfo<Deed>& deed) { return deed.param.name; });

}  // namespace
}  // namespace test_support
