/*
 * Keeps a countdown in two settings, the time of the last update and the seconds left then. Both
 * updates measure the time since that stamp, work out what is left and pass it to `store`, which
 * writes the pair and runs the callbacks in one commit. Nothing is cached in the object, so a
 * change made to the keys elsewhere counts at the next call.
 */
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
    return saturate(elapsed());
}

int StoredCountdown::tick(const std::function<void()>& runOut) {
    const long long since = elapsed();
    // May go below zero: 50 seconds left and 80 passed give -30. It stays at or below zero, and
    // `runOut` comes again with each tick, until something sets the seconds anew.
    const int left = saturate(secondsLeft() - since);
    store(since, left, left <= 0 ? runOut : std::function<void()>{});
    return left;
}

int StoredCountdown::catchUp(const std::function<void(int periods)>& passed, const std::function<void()>& runOut) {
    const long long since = elapsed();
    // With a period of 100, 30 left and 250 passed, this counts 2 periods and takes off the
    // remaining 50, leaving -20, so `passed(2)` runs and then `runOut`. The period must not be
    // zero.
    const int periods = saturate(since / period);
    const int left = saturate(secondsLeft() - since % period);
    const bool passes = periods != 0 && passed;
    const bool runsOut = left <= 0 && runOut;
    std::function<void()> brings;
    if (passes || runsOut) {
        brings = [&] {
            if (passes) passed(periods);
            if (runsOut) runOut();
        };
    }
    store(since, left, brings);
    return periods;
}

void StoredCountdown::restart(Holds holds) {
    static_cast<void>(saveTogether(
        [this] {
            // The two keys change together, or the countdown would gain or lose the time in between.
            settings().setInt(lastKey, GameApp::getTime());
            setSecondsLeft(period);
            return true;
        },
        holds));
}

void StoredCountdown::setSecondsLeft(int seconds) {
    settings().setInt(leftKey, seconds);
}

long long StoredCountdown::elapsed() const {
    return static_cast<long long>(GameApp::getTime()) - settings().getInt(lastKey);
}

void StoredCountdown::store(long long since, int left, const std::function<void()>& brings) {
    // Within the same second nothing changes, and nothing is written.
    if (since == 0 && !brings) return;
    static_cast<void>(saveTogether(
        [&] {
            // Both keys are written before the callbacks, so that a callback that restarts the
            // countdown is not overwritten.
            settings().setInt(lastKey, GameApp::getTime());
            setSecondsLeft(left);
            if (brings) brings();
            return true;
        },
        brings ? Holds::Value : Holds::Bookkeeping));
}

}  // namespace game
