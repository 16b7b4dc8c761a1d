#pragma once

namespace game {

/// The player's side stands on the left of the stage and the opponent's on the right.
enum class Side { Own = 1, Opponent = 2 };

inline constexpr Side kBothSides[] = {Side::Own, Side::Opponent};

[[nodiscard]] constexpr Side otherSide(Side side) {
    return side == Side::Own ? Side::Opponent : Side::Own;
}

/// The sign of x that leads away from the middle of the stage.
[[nodiscard]] constexpr float outward(Side side) {
    return side == Side::Own ? -1 : 1;
}

/// A fighter, by its place in its side's list.
struct FighterId {
    Side side = Side::Own;
    int index = 0;

    friend constexpr bool operator==(FighterId, FighterId) = default;
};

}  // namespace game
