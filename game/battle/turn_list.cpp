/*
 * Keeps one list of both sides sorted by speed and walks it in a circle, skipping the fallen.
 */
#include "game/battle/turn_list.h"

#include <algorithm>

namespace game {

void TurnList::loadAllFighterList(const Team& own, const Team& opponents) {
    *this = {};
    insertInAllFighterList(Side::Own, own);
    insertInAllFighterList(Side::Opponent, opponents);
}

void TurnList::insertInAllFighterList(Side side, const Team& team) {
    for (int index = 0; index < std::ssize(team); ++index) {
        const int speed = team[index].speed;
        const auto noFaster = [speed](const Entry& entry) { return entry.speed <= speed; };
        // Inserting before the first entry that is no faster puts later equals ahead: own speeds
        // 10 and 20 with an opponent's 10 give own 20, opponent 10, own 10.
        entries.insert(std::ranges::find_if(entries, noFaster), {{side, index}, speed});
    }
}

std::optional<FighterId> TurnList::next(const Team& own, const Team& opponents) {
    // One full round at most, so a sole survivor gets its turn again.
    for (std::size_t tried = 0; tried < entries.size(); ++tried) {
        if (++turnCursor == std::ssize(entries)) {
            turnCursor = 0;
            ++laps;
        }
        const FighterId fighter = entries[turnCursor].fighter;
        if ((fighter.side == Side::Own ? own : opponents)[fighter.index].alive()) return fighter;
    }
    return std::nullopt;
}

}  // namespace game
