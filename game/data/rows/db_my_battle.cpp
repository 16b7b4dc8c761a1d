/*
 * Maps the progress on a battle to its columns and finds it by either of its two ids.
 */
#include "game/data/rows/db_my_battle.h"

namespace game {

Columns DBMyBattle::columns() {
    return withFreeTexts({{"my_battleid", &my_battleid},
                          {"battleid", &battleid},
                          {"is_unlock", &is_unlock},
                          {"is_claim", &is_claim},
                          {"last_time_collect", &last_time_collect},
                          {"number_of_play", &number_of_play},
                          {"number_of_win", &number_of_win}});
}

DBMyBattle DBMyBattle::create(int id, bool byRowId) {
    // The row's own key and the battle's id are different numbers, so the flag must fit the id
    // passed.
    return byRowId ? SaveRow::create(id) : selectFirst("WHERE battleid=?", {id});
}

bool DBMyBattle::isFistTime() {
    // Asks the table, so a claim shows here once its row has been written.
    return table().count("WHERE is_claim=1", {}) == 0;
}

}  // namespace game
