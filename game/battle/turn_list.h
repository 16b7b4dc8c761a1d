#pragma once

#include <optional>
#include <vector>

#include "game/battle/turn_rules.h"

namespace game {

/// Whose turn it is: the fastest fighter first, round and round. Of equals, an opponent goes before the player's
/// fighter, and a later fighter before an earlier one of its side.
class TurnList {
public:
    /// Orders both sides, and starts again before the first turn.
    void loadAllFighterList(const Team& own, const Team& opponents);
    /// Moves on to the next fighter that lives. Empty when nobody does.
    std::optional<FighterId> next(const Team& own, const Team& opponents);
    /// How often the end of the list has been passed.
    [[nodiscard]] int fullLaps() const { return laps; }

private:
    struct Entry {
        FighterId fighter;
        int speed;
    };

    void insertInAllFighterList(Side side, const Team& team);

    std::vector<Entry> entries;
    int turnCursor = -1;
    int laps = 0;
};

}  // namespace game
