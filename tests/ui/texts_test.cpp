/*
 * Checks the helpers that turn amounts and seconds into display text, read duration text back into
 * seconds and price an instant finish. Each test runs tables of inputs and expected results
 * through static functions, so a new case is one more pair.
 */
#include <gtest/gtest.h>

#include "game/ui/store_panel.h"
#include "game/village/objects.h"
#include "tests/support/log_watch.h"

namespace game {
namespace {

template <class In, class Out>
using Cases = std::vector<std::pair<In, Out>>;

TEST(Texts, AmountsAreAbbreviatedByTruncation) {
    // A unit takes over at ten of itself, not at one: 9'999'999 still reads in K and 10'000'000 is
    // the first in M. The rest is cut off, not rounded, and a negative amount keeps its plain
    // digits.
    const Cases<long long, std::string> cases{{9'999, "9999"},      {19'999, "19 K"},          {9'999'999, "9999 K"},
                                              {10'000'000, "10 M"}, {9'999'999'999, "9999 M"}, {10'000'000'000, "10 B"},
                                              {-20'000, "-20000"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(StorePanel::getStringFromValue(amount), text);
}

TEST(Texts, TimesReadAsAClockOrAsTwoUnits) {
    const Cases<int, std::string> clocks{
        {-5, "00:00:00"}, {3'599, "00:59:59"}, {3'725, "01:02:05"}, {360'000, "100:00:00"}};
    for (const auto& [seconds, text] : clocks) EXPECT_EQ(StorePanel::getClockTimeString(seconds), text);

    const Cases<int, std::string> brief{{59, "59s"}, {60, "1m 0s"}, {8'100, "2h 15m"}, {97'200, "1d 3h"}};
    for (const auto& [seconds, text] : brief) EXPECT_EQ(Objects::progressBarTimeString(seconds), text);
}

TEST(Texts, DurationsSkipWhatTheyCannotRead) {
    test_support::LogWatch log;
    log.expectError("xh");
    // A part that can't be read adds nothing while the others still count; "-1h 2h" is -3'600 +
    // 7'200. 99999 days would be 8'639'913'600 seconds, so the result stops at the largest int.
    const Cases<std::string, int> cases{{"1d 2h 3m 4s", 93'784},  {"", 0},         {"5", 0},          {"2w", 0},
                                        {"1h  30m", 5'400},       {"1.5h", 3'600}, {"-1h 2h", 3'600}, {"xh 1m", 60},
                                        {"99999d", 2'147'483'647}};
    for (const auto& [text, seconds] : cases) EXPECT_EQ(StorePanel::getTotalTime(text), seconds) << text;
}

TEST(Texts, AnInstantFinishCostsAGemForEachStartedHour) {
    // With no time left the price is still one gem; second 3'601 begins another hour.
    const Cases<int, int> cases{{-1, 1}, {0, 1}, {3'600, 1}, {3'601, 2}};
    for (const auto& [seconds, gems] : cases) EXPECT_EQ(Objects::calculateInstantBucks(seconds), gems);
}

}  // namespace
}  // namespace game
