/*
 * Keeps the reward queue as one settings string, which is parsed whole on reading and replaced
 * whole on writing.
 */
#include "game/events/reward_queue.h"

#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/app/prelude.h"
#include "game/data/number_entries.h"

namespace game {

std::vector<QueuedReward> readRewardQueue() {
    std::vector<QueuedReward> queue;
    for (const NumberEntry& entry : readNumberEntries(settings().getString(kKeyRewardDetailsGacha), 2)) {
        if (!entry.hasExtraParts) queue.push_back({entry.numbers[0], entry.numbers[1]});
    }
    return queue;
}

// Creatures 2348 and 2847 are stored as "-2,2348;-2,2847". To change one entry, read the list,
// edit it and write all of it back.
void writeRewardQueue(const std::vector<QueuedReward>& queue) {
    std::string text;
    for (const auto& [type, id] : queue) {
        if (!text.empty()) text += ';';
        text += std::to_string(type) + ',' + std::to_string(id);
    }
    settings().setString(kKeyRewardDetailsGacha, text);
}

}  // namespace game
