#pragma once

#include "game/app/stored_countdown.h"

// The player's way through the daily bonus, all of which is in the settings. Days fall due with time and wait, however
// many, until they are claimed in order.

namespace game::daily_calendar {

inline constexpr int kDays = 30;

/// The last day that has fallen due. A clock set back takes days away again, even claimed ones.
[[nodiscard]] int currentDay();
/// The last day that was claimed.
[[nodiscard]] int collectedDay();
/// The time until the next day falls due.
[[nodiscard]] StoredCountdown countdown();

/// Counts the whole days since the last update, and takes the rest of that time off the countdown.
void setVariablesForUpdate();
/// For when the countdown has run out: one more day is due, and the countdown starts again, in one commit or within
/// the caller's (the commit of the tick that ran out).
void startNextDay();
void collectNextDay();
/// Empties the calendar, in one commit or within the caller's. Its first day falls due a day from now.
void startOver();

}  // namespace game::daily_calendar
