#pragma once

#include <string_view>
#include <vector>

#include "game/app/ids.h"

namespace game {

/// One pair of a price or reward text. "2,20;1,80" is 20 food and 80 coins.
struct ResourceAmount {
    ResourceId id;
    int amount;

    friend bool operator==(const ResourceAmount&, const ResourceAmount&) = default;
};

/// A reward text split into the four amounts that the idle reward shows.
struct RewardData {
    /// The last pair of each kind wins, and whatever is not food, bucks or experience counts as coins.
    static RewardData create(std::string_view text = {});
    /// The pairs of a text in order, duplicates kept and malformed ones skipped.
    static std::vector<ResourceAmount> resourceReward(std::string_view text);

    int coins = 0;
    int food = 0;
    int bucks = 0;
    int experience = 0;
};

}  // namespace game
