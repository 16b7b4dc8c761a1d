#pragma once

#include "game/data/rows/row.h"

namespace game {

/// One start of a tavern quest. The empty row, with the key 0, stands for a quest that is only offered.
struct DBMyTavernQuestInfo : SaveRow<DBMyTavernQuestInfo>, FreeTexts {
    static constexpr std::string_view kTableName = "my_tavern_quests";
    Columns columns();

    /// Records that the quest starts now, on the current tavern day. This object takes only the new key from that row,
    /// and 0 when it was not written.
    bool insertIntoDatabase(int questId);

    int my_quest_id = 0;
    int quest_id = 0;
    /// The tavern day on which it was started.
    int my_quest_day_no = 0;
    int starting_time = 0;
    /// 1 once it has been sped up.
    int is_forced = 0;
    int is_rewarded = 0;
};

}  // namespace game
