/*
 * Lists the quest's own columns and lets withFreeTexts append c1 to c9, so that the nine trailing
 * text columns are filled too. The leading part must keep the table's order, with quest_id first
 * as the key.
 */
#include "game/data/rows/db_tavern_quest_info.h"

namespace game {

Columns DBTavernQuestInfo::columns() {
    return withFreeTexts({{"quest_id", &quest_id},
                          {"day_no", &day_no},
                          {"quest_no", &quest_no},
                          {"quest_name", &quest_name},
                          {"quest_time", &quest_time},
                          {"req_total_power", &req_total_power},
                          {"req_zozo_count", &req_zozo_count},
                          {"req_zozo_types", &req_zozo_types},
                          {"req_zozo_star", &req_zozo_star},
                          {"rewards", &rewards},
                          {"speed_up_cost", &speed_up_cost}});
}

}  // namespace game
