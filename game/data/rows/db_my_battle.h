#pragma once

#include "game/data/rows/row.h"

namespace game {

/// The player's progress on one battle.
struct DBMyBattle : SaveRow<DBMyBattle>, FreeTexts {
    static constexpr std::string_view kTableName = "my_battle";
    Columns columns();

    /// By `my_battleid`, or else by `battleid`.
    static DBMyBattle create(int id, bool byRowId = true);
    /// True until the first battle is claimed.
    static bool isFistTime();

    /// Whether it may be fought and paid.
    [[nodiscard]] bool isCurrent() const { return is_unlock == 1 && is_claim == 0; }

    int my_battleid = 0;
    int battleid = 0;
    int is_unlock = 0;
    int is_claim = 0;
    /// When its idle reward began to count; 0 while it does not.
    int last_time_collect = 0;
    int number_of_play = 0;
    int number_of_win = 0;
};

}  // namespace game
