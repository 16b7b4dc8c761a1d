#pragma once

namespace game {

/// The numbers are those of price texts and of the resources table.
enum class ResourceId { Experience = -1, Coins = 1, Food = 2, Bucks = 3, EvoMaterials = 4 };

/// What a fight is for. Each mode has a team of its own, saved under the same number.
enum class FightMode { Campaign = 1, Tower = 1094, HeroicTrack = 2095 };

/// What a touch on the village map means at the moment.
enum class MapMode {
    Normal = 1,
    PlacingEgg = 3,
    PlacingDecor = 5,
    MovingObject = 7,
    PlacingHabitat = 14,
    PlacingCreature = 16,
};

template <class Enum>
[[nodiscard]] constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

/// A parameter that takes an enumerator, or the plain number that a row holds for it.
template <class Enum>
struct Stored {
    constexpr Stored(Enum named) : value(toInt(named)) {}  // NOLINT(google-explicit-constructor)
    constexpr Stored(int number) : value(number) {}        // NOLINT(google-explicit-constructor)

    [[nodiscard]] constexpr bool is(Enum named) const { return value == toInt(named); }

    int value;
};

using AnyResourceId = Stored<ResourceId>;
using TeamId = Stored<FightMode>;

inline constexpr int kTeamSize = 6;

}  // namespace game
