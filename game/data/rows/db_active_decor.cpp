/*
 * Maps a placed decoration to its table columns and adds a log line to saving and deleting. Both
 * wrappers hide the SaveRow method of the same name, call it, and pass its result on unchanged.
 */
#include "game/data/rows/db_active_decor.h"

#include "engine/base/log.h"

namespace game {

Columns DBActiveDecor::columns() {
    // The list holds addresses of this object's own fields, so it must not outlive the row.
    return {{"active_decorid", &active_decorid},
            {"decorid", &decorid},
            {"screenid", &screenid},
            {"positionx", &positionx},
            {"positiony", &positiony},
            {"zindex", &zindex},
            {"tilex", &tilex},
            {"tiley", &tiley},
            {"roadID", &roadID},
            {"c2", &c2},
            {"c3", &c3},
            {"c4", &c4},
            {"c5", &c5},
            {"c6", &c6}};
}

int DBActiveDecor::numberOfDecorid(int decorId) {
    // Filters by decorid alone, so rows that c2 keeps out of the village count too.
    return table().count("WHERE decorid=?", {decorId});
}

bool DBActiveDecor::deleteDatabase(int activeDecorId) {
    const bool deleted = SaveRow::deleteDatabase(activeDecorId);
    if (deleted) logInfo("Deleted Successfully...");
    return deleted;
}

bool DBActiveDecor::updateDatabase() {
    const bool updated = SaveRow::updateDatabase();
    if (updated) logInfo("Updated Active Decor Successfully...");
    return updated;
}

}  // namespace game
