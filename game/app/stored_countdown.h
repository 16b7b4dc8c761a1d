#pragma once

#include <functional>
#include <string>

#include "game/data/rows/table.h"

namespace game {

/// A countdown that runs on while the game is closed. The settings hold the time of its last update and the seconds
/// that were left then, so a clock that is set back lengthens it.
///
/// An update that only takes time off is a record of time and does not wait for the disk. What running out brings
/// (a new day, a new list) is handed to the update, so that it is kept in the same commit, which then waits: a power
/// cut never keeps the one without the other.
class StoredCountdown {
public:
    StoredCountdown(std::string lastUpdateKey, std::string secondsLeftKey, int periodSeconds);

    /// As of the last update. Zero or less once it has run out.
    [[nodiscard]] int secondsLeft() const;
    [[nodiscard]] int secondsSinceUpdate() const;

    /// Takes off the time since the last update, and returns the seconds then left. When none are, `runOut` runs
    /// within the same commit.
    int tick(const std::function<void()>& runOut = {});
    /// Like `tick` after an absence, but whole periods are counted and returned instead of being taken off; a clock set
    /// back counts them below zero. When there are any, `passed` runs with their number within the same commit, and
    /// when the seconds left are used up as well, `runOut` after it, as the first tick would have run it.
    int catchUp(const std::function<void(int periods)>& passed = {}, const std::function<void()>& runOut = {});
    /// Starts a full period from now. Only the first setting up of a countdown is bookkeeping; a restart that a claim
    /// or a new day makes holds a value.
    void restart(Holds holds = Holds::Value);
    void setSecondsLeft(int seconds);

private:
    /// The seconds since the last update.
    [[nodiscard]] long long elapsed() const;
    /// Stores the update, `since` seconds after the last: now, with that many seconds left, and what it brings. Only a
    /// commit that brings something waits for the disk.
    void store(long long since, int left, const std::function<void()>& brings);

    std::string lastKey;
    std::string leftKey;
    int period;
};

}  // namespace game
