/*
 * Ties each screen column to its member; screenid leads because the first entry serves as the
 * row's key.
 */
#include "game/data/rows/db_screen_info.h"

namespace game {

Columns DBScreenInfo::columns() {
    return {{"screenid", &screenid},         {"name", &name},
            {"decorid", &decorid},           {"last_fed", &last_fed},
            {"last_cleaned", &last_cleaned}, {"last_tapped", &last_tapped},
            {"last_loved", &last_loved}};
}

}  // namespace game
