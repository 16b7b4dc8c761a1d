#pragma once

#include <array>
#include <string>

#include "game/app/stored_countdown.h"
#include "game/app/time_units.h"
#include "game/shop/exchange_terms.h"

namespace game {

/// The ration of an exchange: each offer may be taken once in eight hours, counted from the first that is taken.
/// All of it is in the settings, so it runs on while the game is closed.
class ExchangePeriod {
public:
    static constexpr int kSeconds = 8 * kSecondsPerHour;

    struct Keys {
        std::string lastUpdate;
        std::string secondsLeft;
        std::array<std::string, kExchangeOfferCount> bought;
    };

    explicit ExchangePeriod(const Keys& keys);

    /// The key of an offer's bought flag; empty for any other index.
    [[nodiscard]] std::string getUserDeaultKey(int offer) const;
    [[nodiscard]] bool isTaken(int offer) const;
    /// True while no period runs.
    [[nodiscard]] bool checkIfThisIsTheFirstSell() const;
    [[nodiscard]] int remainingSeconds() const { return countdown.secondsLeft(); }

    /// The first offer taken starts the period; the others do not move its end.
    void take(int offer);
    /// Takes off the time that has passed. At the period's end every offer is open again.
    void advance();

private:
    std::array<std::string, kExchangeOfferCount> boughtKeys;
    StoredCountdown countdown;
};

}  // namespace game
