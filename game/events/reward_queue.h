#pragma once

#include <vector>

namespace game {

/// Something paid for or won that the player has not confirmed yet.
struct QueuedReward {
    /// The one type that grants anything; its id is a species.
    static constexpr int kCreature = -2;

    int type = 0;
    int id = 0;

    friend bool operator==(const QueuedReward&, const QueuedReward&) = default;
};

/// The stored queue, oldest first, less any entry that is not two numbers.
[[nodiscard]] std::vector<QueuedReward> readRewardQueue();
void writeRewardQueue(const std::vector<QueuedReward>& queue);

}  // namespace game
