/*
 * Repairs slot numbers in two passes, so that displaced members get only slots that no first
 * holder claims.
 */
#include "game/battle/team_rules.h"

#include <set>

#include "game/app/ids.h"
#include "game/data/rows/db_my_fighter.h"

namespace game {

std::vector<int> settledSlots(std::vector<int> slots) {
    std::set<int> vacant;
    for (int slot = 1; slot <= kTeamSize; ++slot) vacant.insert(slot);

    std::vector<int*> displaced;
    for (int& slot : slots) {
        // For example, {2, 2, 9, -1} becomes {2, 1, 3, -1}.
        if (slot != DBMyFighter::kNoSlot && vacant.erase(slot) == 0) displaced.push_back(&slot);
    }
    for (int* slot : displaced) {
        *slot = vacant.empty() ? DBMyFighter::kNoSlot : vacant.extract(vacant.begin()).value();
    }
    return slots;
}

}  // namespace game
