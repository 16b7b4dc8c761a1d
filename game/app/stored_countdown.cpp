#include "game/app/stored_countdown.h"

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/app/game_app.h"
#include "game/data/rows/table.h"

namespace game {

StoredCountdown::StoredCountdown(std::string lastUpdateKey, std::string secondsLeftKey, int periodSeconds)
    : lastKey(std::move(lastUpdateKey)), leftKey(std::move(secondsLeftKey)), period(periodSeconds) {}

int StoredCountdown::secondsLeft() const {
    return settings().getInt(leftKey);
}

int StoredCountdown::secondsSinceUpdate() const {
    return saturate(static_cast<long long>(GameApp::getTime()) - settings().getInt(lastKey));
}

// The two keys change together, or the countdown would gain or lose the time in between.

int StoredCountdown::tick() {
    static_cast<void>(saveTogether([this] {
        setSecondsLeft(saturate(secondsLeft() - update()));
        return true;
    }));
    return secondsLeft();
}

int StoredCountdown::catchUp() {
    long long elapsed = 0;
    static_cast<void>(saveTogether([&] {
        elapsed = update();
        setSecondsLeft(saturate(secondsLeft() - elapsed % period));
        return true;
    }));
    return saturate(elapsed / period);
}

void StoredCountdown::restart() {
    static_cast<void>(saveTogether([this] {
        update();
        setSecondsLeft(period);
        return true;
    }));
}

void StoredCountdown::setSecondsLeft(int seconds) {
    settings().setInt(leftKey, seconds);
}

long long StoredCountdown::update() {
    const int now = GameApp::getTime();
    const int last = settings().getInt(lastKey);
    settings().setInt(lastKey, now);
    return static_cast<long long>(now) - last;
}

}  // namespace game
