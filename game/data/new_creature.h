#pragma once

#include <optional>

#include "game/data/rows/db_my_fighter.h"
#include "game/data/rows/db_my_product.h"

namespace game {

// The rows that a creature starts with, before they are saved.

/// A level-1 fighter of a species, under one of the default names. Empty when the catalogue lacks the species.
[[nodiscard]] std::optional<DBMyFighter> newFighterRow(int productId, int ownership);

/// A grown level-1 creature on the active screen.
[[nodiscard]] DBMyProduct newProductRow(int productId);

/// The campaign slot for the player's `count`th creature: `count` if that is free, else the lowest free one.
/// Empty when the team is full, or for a seventh or later creature.
[[nodiscard]] std::optional<int> campaignSlotForNewcomer(int count);

}  // namespace game
