#pragma once

#include <string>

#include "game/data/rows/row.h"

namespace game {

/// A job on the tavern's board: what party it asks for, how long it takes and what it pays.
struct DBTavernQuestInfo : CatalogueRow<DBTavernQuestInfo>, FreeTexts {
    static constexpr std::string_view kTableName = "tavern_quests";
    Columns columns();

    int quest_id = 0;
    /// The day of the five-day rotation on which it is offered.
    int day_no = 0;
    int quest_no = 0;
    std::string quest_name = "0";
    /// In hours.
    int quest_time = 0;
    int req_total_power = 0;
    int req_zozo_count = 0;
    /// Element ids joined by commas.
    std::string req_zozo_types = "0";
    int req_zozo_star = 0;
    std::string rewards = "0";
    /// The bucks that finish it at once.
    int speed_up_cost = 0;
};

}  // namespace game
