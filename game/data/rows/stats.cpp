/*
 * Adds stat gains and splices the five stat columns into a row's column list at the place where
 * its table holds them.
 */
#include "game/data/rows/stats.h"

#include "engine/base/numbers.h"

namespace game {

void Stats::addStats(const Stats& gain, int times) {
    for (int Stats::*stat : {&Stats::power, &Stats::attack, &Stats::defence, &Stats::health, &Stats::speed}) {
        // Widened before the multiplication, so 2,000,000,000 plus 10 times 100,000,000 stops at
        // the int limit instead of wrapping.
        this->*stat = engine::saturate(this->*stat + static_cast<long long>(gain.*stat) * times);
    }
}

Columns Stats::withStats(Columns leading, const Columns& trailing) {
    const Columns five{
        {"power", &power}, {"attack", &attack}, {"defence", &defence}, {"health", &health}, {"speed", &speed}};
    leading.insert(leading.end(), five.begin(), five.end());
    leading.insert(leading.end(), trailing.begin(), trailing.end());
    return leading;
}

}  // namespace game
