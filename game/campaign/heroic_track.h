#pragma once

#include <functional>

#include "game/app/stored_countdown.h"

// The Heroic Track's state, all of which is in the settings: one boss a day, whose wounds last from fight to fight.
// Team selection spends the fights, and the fight stores the health that the boss has left.

namespace game::heroic_track {

inline constexpr int kFightsPerDay = 10;

/// Today's boss.
struct Opponent {
    /// False before the first draw, and for a species that the catalogue lacks.
    [[nodiscard]] bool exists() const;
    [[nodiscard]] bool isEliminated() const { return exists() && health < 1; }
    /// Ten times what its species has at that level.
    [[nodiscard]] int fullHealth() const;

    int productId = 0;
    int level = 0;
    int health = 0;
};

[[nodiscard]] Opponent opponent();
[[nodiscard]] int battlesLeft();
[[nodiscard]] bool canFight();
/// The time until the next boss.
[[nodiscard]] StoredCountdown countdown();

/// Starts the first day, unless that has been done.
void setUpOnce();
/// Counts one more day, which brings a new boss at full health and all the fights back.
void startNextDay();
/// The countdown ran out: a full day from now, and the next day.
void restartDay();
/// Brings what time brought while the countdown was not ticking, in one commit: a day for the time away, and another
/// with the countdown's restart when the hours that are left ran out. `newDay` runs within it after each such day.
void catchUp(const std::function<void()>& newDay = {});

/// A five-star species, or 0 when there is none.
[[nodiscard]] int getRandomProductId();
[[nodiscard]] int getProductLevel(int playerLevel);
/// Rounded down, so that 100 always means eliminated.
[[nodiscard]] int damagePercent(int health, int fullHealth);

}  // namespace game::heroic_track
