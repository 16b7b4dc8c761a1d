#pragma once

namespace game {

/// The tutorial sends the player shopping for a creature twice.
enum class AwaitedSummon { None, First, Second };

[[nodiscard]] AwaitedSummon awaitedSummon();
/// Moves the tutorial past its first purchase, unless it already is.
void noteFirstSummon();
/// Whether the current goal is one of those two, bought or not.
[[nodiscard]] bool isSummonGoal(int goal);

}  // namespace game
