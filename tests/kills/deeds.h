#pragma once

#include <memory>

#include "tests/support/player.h"

/// Each deed of the kill test: a launch that plays up to the moment before it, and the deed itself, played on until
/// it is over.
namespace test_support::deeds {

using Start = std::unique_ptr<Player>;

/// The stand-in device makes up a new identity for each install; every run of a deed must be on the same device.
[[nodiscard]] Launch sameDevice();

// In the shops.
[[nodiscard]] Start atTheCreatureMarket();
void buyACreature(Player& player);
[[nodiscard]] Start atThePackOffer();
void buyAPack(Player& player);
[[nodiscard]] Start atTheGemShop();
void buyGems(Player& player);

// In the care of creatures.
[[nodiscard]] Start atTheSummonPanel();
void summonFive(Player& player);

}  // namespace test_support::deeds
