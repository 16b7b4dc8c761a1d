#include "game/events/daily_calendar.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/app/prelude.h"
#include "game/app/time_units.h"

namespace game::daily_calendar {
namespace {

void addDays(long long days) {
    settings().setInt(kKeyCurrentDayOfDailyBonus, std::min(saturate(currentDay() + days), kDays));
}

}  // namespace

int currentDay() {
    return settings().getInt(kKeyCurrentDayOfDailyBonus);
}

int collectedDay() {
    return std::clamp(settings().getInt(kKeyCollectedDailyBonusDay), 0, kDays);
}

StoredCountdown countdown() {
    return {kKeyLastDailyBonusUpdateTime, kKeyExtraSecondsDailyBonus, kSecondsPerDay};
}

void setVariablesForUpdate() {
    // A game that was stopped in the middle of the last claim would otherwise keep a full calendar for ever.
    if (collectedDay() == kDays) startOver();
    countdown().catchUp(addDays);
}

void startNextDay() {
    countdown().restart();
    addDays(1);
}

void collectNextDay() {
    settings().setInt(kKeyCollectedDailyBonusDay, collectedDay() + 1);
}

void startOver() {
    countdown().restart();
    settings().setInt(kKeyCurrentDayOfDailyBonus, 0);
    settings().setInt(kKeyCollectedDailyBonusDay, 0);
}

}  // namespace game::daily_calendar
