/*
 * Keeps one bought flag per offer in the settings, beside a stored countdown. No set flag means
 * that no period runs, so the flags alone decide whether take starts the countdown, and advance
 * clears them when it ends.
 */
#include "game/shop/exchange_period.h"

#include <algorithm>

#include "engine/io/settings.h"
#include "game/app/prelude.h"

namespace game {

ExchangePeriod::ExchangePeriod(const Keys& keys)
    : boughtKeys(keys.bought), countdown(keys.lastUpdate, keys.secondsLeft, kSeconds) {}

std::string ExchangePeriod::getUserDeaultKey(int offer) const {
    return offer >= 0 && offer < kExchangeOfferCount ? boughtKeys[static_cast<std::size_t>(offer)] : "";
}

bool ExchangePeriod::isTaken(int offer) const {
    return settings().getBool(getUserDeaultKey(offer));
}

bool ExchangePeriod::checkIfThisIsTheFirstSell() const {
    return std::ranges::none_of(boughtKeys, [](const std::string& key) { return settings().getBool(key); });
}

void ExchangePeriod::take(int offer) {
    // This has to come before the flag is set; afterwards one flag would be set and the countdown
    // would not restart.
    if (checkIfThisIsTheFirstSell()) countdown.restart();
    settings().setBool(getUserDeaultKey(offer), true);
}

void ExchangePeriod::advance() {
    // Read before the tick, so the callback can put this value back.
    const int before = countdown.secondsLeft();
    countdown.tick([&] {
        for (const std::string& key : boughtKeys) settings().setBool(key, false);
        // Between periods the number means nothing, so it is not left to run ever further below zero.
        countdown.setSecondsLeft(before);
    });
}

}  // namespace game
