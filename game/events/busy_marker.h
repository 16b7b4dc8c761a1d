#pragma once

/// A creature that is away on a tavern quest, or picked for one, carries that quest's id in its saved row. That keeps
/// it from other quests only: it still fights.
namespace game {

struct ProductData;

inline constexpr int kNoQuest = 0;

[[nodiscard]] int busyMarkerOf(const ProductData& creature);
[[nodiscard]] bool isBusy(const ProductData& creature);
/// Saves it at once.
void setBusyMarker(ProductData& creature, int questId);

}  // namespace game
