/*
 * Lengths of time in seconds, each built on the one before.
 */
#pragma once

namespace game {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

}  // namespace game
