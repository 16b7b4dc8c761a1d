/*
 * Keeps the quest id as text in `c2` of the creature's product row; a missing row or unreadable
 * text counts as no quest.
 */
#include "game/events/busy_marker.h"

#include "engine/base/numbers.h"
#include "game/data/product_data.h"

namespace game {

int busyMarkerOf(const ProductData& creature) {
    return creature.myProduct ? parseInt(creature.myProduct->c2).value_or(kNoQuest) : kNoQuest;
}

bool isBusy(const ProductData& creature) {
    return busyMarkerOf(creature) > kNoQuest;
}

void setBusyMarker(ProductData& creature, int questId) {
    if (!creature.myProduct) return;
    // The old text is captured here, before the next lines overwrite it.
    whenUndone([&creature, before = creature.myProduct->c2] {
        if (creature.myProduct) creature.myProduct->c2 = before;
    });
    creature.myProduct->c2 = std::to_string(questId);
    creature.myProduct->updateDatabase();
}

}  // namespace game
