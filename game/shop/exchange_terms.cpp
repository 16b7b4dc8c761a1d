/*
 * Words the confirmation question from an offer's amount and the noun, leaving the price out when
 * the offer is free.
 */
#include "game/shop/exchange_terms.h"

namespace game {

std::string ExchangeTerms::question(const ExchangeOffer& offer) const {
    const std::string goods = std::to_string(offer.amount) + " " + std::string(noun);
    if (offer.isFree()) return "Claim " + goods + " for free?";
    return "Are you sure to buy " + goods + " in exchange of " + std::to_string(offer.price) + " Gems?";
}

}  // namespace game
