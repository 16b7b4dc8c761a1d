/*
 * Reads the calendar's rewards from a JSON list and maps a reward's type to the resource it pays.
 */
#include "game/events/daily_bonus_data.h"

#include "engine/io/document.h"
#include "game/app/constants.h"
#include "game/app/prelude.h"

namespace game {

std::vector<DailyBonusData> DailyBonusData::loadBonusDataFromJSON() {
    const Document file = Document::fromJsonFile(kReplaceStoreDailyBonusPath + "daily-bonus-data.json");
    const Document& list = file["BonusData"];
    if (list.kind != Document::Kind::List) return {};

    std::vector<DailyBonusData> days;
    for (const Document& entry : list.items) {
        // The values fill the struct by position, so they must keep its order of day, type and
        // quantity.
        days.push_back({entry["day"].asInt(), entry["type"].asInt(), entry["quantity"].asInt()});
    }
    return days;
}

ResourceId DailyBonusData::resource() const {
    if (type == kBucks) return ResourceId::Bucks;
    // Whatever is neither Bucks nor food falls through to EvoMaterials, so a caller has to ask
    // isResource first.
    return type == kFood ? ResourceId::Food : ResourceId::EvoMaterials;
}

}  // namespace game
