/*
 * Parses "id,amount" texts into pairs and folds such pairs into four named amounts. create reads
 * through resourceReward, so both see the same entries in the same order.
 */
#include "game/data/reward_data.h"

#include "game/data/number_entries.h"

namespace game {

RewardData RewardData::create(std::string_view text) {
    RewardData reward;
    for (const auto& [id, amount] : resourceReward(text)) {
        switch (id) {
            case ResourceId::Food: reward.food = amount; break;
            case ResourceId::Bucks: reward.bucks = amount; break;
            case ResourceId::Experience: reward.experience = amount; break;
            // Evolution materials land here too, so a pair of them after the coins overwrites the
            // coin amount.
            default: reward.coins = amount; break;
        }
    }
    return reward;
}

std::vector<ResourceAmount> RewardData::resourceReward(std::string_view text) {
    std::vector<ResourceAmount> pairs;
    for (const NumberEntry& entry : readNumberEntries(text, 2)) {
        pairs.push_back({static_cast<ResourceId>(entry.numbers[0]), entry.numbers[1]});
    }
    return pairs;
}

}  // namespace game
