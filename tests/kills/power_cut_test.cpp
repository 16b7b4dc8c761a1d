#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "tests/kills/crash_runs.h"
#include "tests/kills/deeds.h"
#include "tests/kills/power_cuts.h"
#include "tests/support/driver.h"
#include "tests/support/kill_switch.h"
#include "tests/support/temp_folder.h"

namespace test_support {
namespace {

/// Relaunches on each disk, once for each content that the disks hold: what a launch does depends on nothing else.
class Judge {
public:
    Judge(const PowerCuts& cuts, std::int64_t time) : cuts(cuts), time(time) {}

    /// Throws when the relaunch fails.
    [[nodiscard]] Holdings holdingsOn(const Disk& disk) {
        const TempFolder rebuilt;
        cuts.rebuild(disk, rebuilt.path());
        const std::optional<Holdings> contents = contentsOn(rebuilt);
        const auto known = contents ? found.find(*contents) : found.end();
        if (known != found.end()) return known->second;
        ++launches;
        Holdings holdings = holdingsAfterRelaunch(rebuilt.path(), time);
        if (contents) found.emplace(*contents, holdings);
        return holdings;
    }

    [[nodiscard]] int relaunches() const { return launches; }

private:
    /// Nothing when the files cannot be read as they are.
    static std::optional<Holdings> contentsOn(const TempFolder& rebuilt) {
        // Read on a copy, since opening a database with a log writes to it.
        const TempFolder read;
        read.copyFrom(rebuilt);
        try {
            return contentsOf(read.path());
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    const PowerCuts& cuts;
    std::int64_t time;
    std::map<Holdings, Holdings> found;
    int launches = 0;
};

/// Empty when the disk holds the whole deed, or none of it where that may be; otherwise what it holds.
std::string faultOn(Judge& judge, const Disk& disk, const Holdings& before, const Holdings& after,
                    bool mayHoldNone = true) {
    try {
        const Holdings found = judge.holdingsOn(disk);
        if (!mayHoldNone && found == before) return "none of the deed";
        return partOfTheDeed(found, before, after);
    } catch (const std::exception& error) {
        return fmt::format("the relaunch failed: {}", error.what());
    }
}

class PowerCutTest : public testing::TestWithParam<Deed> {};

TEST_P(PowerCutTest, EveryCutLeavesTheWholeDeedOrNoneAndWhatWasShownIsKept) {
    installKillSwitch();
    const Deed& deed = GetParam();
    const TempFolder recording;
    const ChildRun run = playInChild(deed, 0, recording.path());
    const LeftFolder runFolder{run.folder};
    ASSERT_EQ(run.status, 0) << run.words;
    int writes = 0;
    std::int64_t clock = 0;
    std::istringstream(run.words) >> writes >> clock;
    const PowerCuts cuts(recording.path());
    ASSERT_GT(cuts.moments(), 0) << "the deed wrote nothing";

    // The power comes back a minute after the cut, whenever it came.
    Judge judge(cuts, clock + kMinute);
    const Holdings before = judge.holdingsOn(Disk(cuts.files().size(), 0));
    const Holdings after = judge.holdingsOn(cuts.whole());
    ASSERT_NE(before, after) << "the deed changed nothing";

    std::vector<std::string> faults;
    const auto disks = cuts.disks();
    for (const auto& [moment, disk] : disks) {
        if (const std::string part = faultOn(judge, disk, before, after); !part.empty()) {
            faults.push_back(fmt::format("{}: {}", cuts.describe(moment, disk), part));
        }
    }
    // Once the deed has shown itself done, it must be on the disk.
    if (const std::string part = faultOn(judge, cuts.synced(), before, after, false); !part.empty()) {
        faults.push_back(fmt::format("{}: the deed was shown done, and this holds {}",
                                     cuts.describe(cuts.moments(), cuts.synced()), part));
    }
    std::cout << fmt::format("{}: {} changes and syncs of {}, {} disks, {} relaunched, {} faulty\n", deed.name,
                             cuts.moments(), fmt::join(cuts.files(), ", "), disks.size(), judge.relaunches(),
                             faults.size());
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults on " << disks.size() << " disks:\n"
                                << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Deeds, PowerCutTest, testing::ValuesIn(deeds::everyDeed()),
                         [](const testing::TestParamInfo<Deed>& deed) { return deed.param.name; });

}  // namespace
}  // namespace test_support
