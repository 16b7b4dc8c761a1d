#include "game/app/stored_countdown.h"

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/app/game_app.h"

namespace game {

StoredCountdown::StoredCountdown(std::string lastUpdateKey, std::string secondsLeftKey, int periodSeconds)
    : lastKey(std::move(lastUpdateKey)), leftKey(std::move(secondsLeftKey)), period(periodSeconds) {}

int StoredCountdown::secondsLeft() const {
    return settings().getInt(leftKey);
}

int StoredCountdown::secondsSinceUpdate() const {
    return saturate(static_cast<long long>(GameApp::getTime()) - settings().getInt(lastKey));
}

int StoredCountdown::tick() {
    setSecondsLeft(saturate(secondsLeft() - update()));
    return secondsLeft();
}

int StoredCountdown::catchUp() {
    const long long elapsed = update();
    setSecondsLeft(saturate(secondsLeft() - elapsed % period));
    return saturate(elapsed / period);
}

void StoredCountdown::restart() {
    update();
    setSecondsLeft(period);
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
