/*
 * Maps a tavern quest start to its columns and writes a new one from a quest that is so far only
 * offered.
 */
#include "game/data/rows/db_my_tavern_quest_info.h"

#include "engine/io/settings.h"
#include "game/app/constants.h"

namespace game {

Columns DBMyTavernQuestInfo::columns() {
    return withFreeTexts({{"my_quest_id", &my_quest_id},
                          {"quest_id", &quest_id},
                          {"my_quest_day_no", &my_quest_day_no},
                          {"starting_time", &starting_time},
                          {"is_forced", &is_forced},
                          {"is_rewarded", &is_rewarded}});
}

bool DBMyTavernQuestInfo::insertIntoDatabase(int questId) {
    // Works on a copy, so the offered quest keeps its own fields.
    DBMyTavernQuestInfo started = *this;
    started.quest_id = questId;
    started.my_quest_day_no = settings().getInt(kKeyCurrentDayOfTavernQuest);
    started.starting_time = GameApp::getTime();
    // The copy may carry flags from this object, so both are cleared for the new start.
    started.is_forced = 0;
    started.is_rewarded = 0;
    // The base must be named, since the method here hides the one it inherits.
    const bool inserted = started.SaveRow::insertIntoDatabase();
    my_quest_id = started.my_quest_id;
    return inserted;
}

}  // namespace game
