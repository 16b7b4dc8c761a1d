#pragma once

#include <string_view>
#include <vector>

#include "game/data/reward_data.h"

namespace game {

struct DBTavernQuestInfo;

/// The reward that the board and its dialog picture. A text that is not one pair of numbers reads as 0 of resource 0.
[[nodiscard]] ResourceAmount shownTavernReward(std::string_view rewards);

/// The element ids that a quest asks for, in its order and with its repeats.
[[nodiscard]] std::vector<int> requiredElements(const DBTavernQuestInfo& quest);

/// The creatures picked for a quest, as far as its four requirements care.
struct TavernParty {
    struct Member {
        int power = 0;
        int element = 0;
        int star = 0;
    };

    [[nodiscard]] int teamPower() const;
    [[nodiscard]] int zozoCount() const { return static_cast<int>(members.size()); }
    [[nodiscard]] bool hasElement(int element) const;
    [[nodiscard]] bool hasStar(int leastStar) const;

    /// Matching the required power is not enough.
    [[nodiscard]] bool isRequiredPowerGained(const DBTavernQuestInfo& quest) const;
    [[nodiscard]] bool isRequiredNoOfHeroesAdded(const DBTavernQuestInfo& quest) const;
    [[nodiscard]] bool isRequiredTypesOfHeroesAdded(const DBTavernQuestInfo& quest) const;
    /// One star means anybody; a quest that asks for none can never start.
    [[nodiscard]] bool isZozoOfRequiredStarAdded(const DBTavernQuestInfo& quest) const;
    [[nodiscard]] bool isRequirementsFulfilled(const DBTavernQuestInfo& quest) const;

    std::vector<Member> members;
};

}  // namespace game
