/*
 * Turns amounts and times into short texts, and reads a duration text back into seconds.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "game/app/time_units.h"
#include "game/ui/store_panel.h"

namespace game {
namespace {

// An unknown unit counts as zero seconds, so its piece adds nothing to the total.
int secondsOfUnit(char unit) {
    switch (unit) {
        case 'd': return kSecondsPerDay;
        case 'h': return kSecondsPerHour;
        case 'm': return kSecondsPerMinute;
        case 's': return 1;
        default: return 0;
    }
}

}  // namespace

// Division cuts off rather than rounds: 9999 stays as it is, 10000 becomes "10 K" and 12999
// becomes "12 K". Negative values are written in full.
std::string StorePanel::getStringFromValue(long long value) {
    if (value > 9'999'999'999) return fmt::format("{} B", value / 1'000'000'000);
    if (value > 9'999'999) return fmt::format("{} M", value / 1'000'000);
    if (value > 9'999) return fmt::format("{} K", value / 1'000);
    return std::to_string(value);
}

// Negative time shows as 00:00:00. Hours do not roll over into days, so 90000 seconds give
// 25:00:00.
std::string StorePanel::getClockTimeString(int seconds) {
    const int left = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour, left % kSecondsPerHour / kSecondsPerMinute,
                       left % kSecondsPerMinute);
}

// "1d 2h 30m" gives 86400 + 7200 + 1800 = 95400.
int StorePanel::getTotalTime(std::string_view duration) {
    int total = 0;
    for (const std::string& piece : GameApp::componentsSeparatedByString(duration, " ")) {
        // A piece needs at least one digit and a unit; this also keeps back() off an empty piece.
        if (piece.size() < 2) continue;
        if (const auto count = parseInt(std::string_view(piece).substr(0, piece.size() - 1))) {
            // The product is taken in long long, because a large count of days would overflow an
            // int before saturate() sees it.
            total = saturate(total + static_cast<long long>(*count) * secondsOfUnit(piece.back()));
        } else {
            logError("Skipped \"{}\" in the duration \"{}\"", piece, duration);
        }
    }
    return total;
}

}  // namespace game
