#include "game/events/daily_calendar.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/app/prelude.h"
#include "game/app/time_units.h"
#include "game/data/rows/table.h"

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
    // A game that was stopped in the middle of the last claim would otherwise keep a full calendar for ever. Starting
    // over brings the countdown up to date as well.
    if (collectedDay() == kDays) {
        startOver();
    } else {
        countdown().catchUp(addDays);
    }
}

void startNextDay() {
    static_cast<void>(saveTogether([] {
        countdown().restart();
        addDays(1);
        return true;
    }));
}

void collectNextDay() {
    settings().setInt(kKeyCollectedDailyBonusDay, collectedDay() + 1);
}

void startOver() {
    static_cast<void>(saveTogether([] {
        countdown().restart();
        settings().setInt(kKeyCurrentDayOfDailyBonus, 0);
        settings().setInt(kKeyCollectedDailyBonusDay, 0);
        return true;
    }));
}

}  // namespace game::daily_calendar
