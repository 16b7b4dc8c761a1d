#pragma once

#include <string>

namespace game {

/// A countdown that runs on while the game is closed. The settings hold the time of its last update and the seconds
/// that were left then, so a clock that is set back lengthens it.
class StoredCountdown {
public:
    StoredCountdown(std::string lastUpdateKey, std::string secondsLeftKey, int periodSeconds);

    /// As of the last update. Zero or less once it has run out.
    [[nodiscard]] int secondsLeft() const;
    [[nodiscard]] int secondsSinceUpdate() const;

    /// Takes off the time since the last update, and returns the seconds left.
    int tick();
    /// Like `tick` after an absence, but whole periods are counted and returned instead of being taken off.
    int catchUp();
    /// Starts a full period from now.
    void restart();
    void setSecondsLeft(int seconds);

private:
    /// The seconds since the last update, which this call becomes.
    long long update();

    std::string lastKey;
    std::string leftKey;
    int period;
};

}  // namespace game
