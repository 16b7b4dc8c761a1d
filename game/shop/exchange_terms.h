#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/app/ids.h"

namespace game {

inline constexpr int kExchangeOfferCount = 3;

struct ExchangeOffer {
    [[nodiscard]] constexpr bool isFree() const { return price == 0; }

    int amount = 0;
    /// In gems.
    int price = 0;
};

/// What one exchange sells, and in which words.
struct ExchangeTerms {
    /// What the player is asked before an offer is taken.
    [[nodiscard]] std::string question(const ExchangeOffer& offer) const;

    ResourceId resource;
    std::array<ExchangeOffer, kExchangeOfferCount> offers;
    std::string_view cardPicture;
    std::string_view dialogTitle;
    /// The resource as the question names it.
    std::string_view noun;
    /// Reported to the telemetry when the panel opens.
    std::string_view activity;
};

}  // namespace game
