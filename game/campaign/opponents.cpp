#include "game/campaign/opponents.h"

#include "game/data/number_entries.h"
#include "game/data/product_data.h"
#include "game/data/rows/db_battle_info.h"

namespace game {

void loadOpponentFighter(const DBBattleInfo* battle) {
    // Dealt from the catalogue whenever they are shown, they are nobody's holdings: no wait for the disk.
    saveBookkeeping([battle] {
        DBMyFighter::deleteOpponentDatabase();
        if (battle == nullptr) return;
        for (const NumberEntry& entry : readNumberEntries(battle->opponents, 2)) {
            if (entry.hasExtraParts) continue;
            ProductData::createOpponentFighterInDatabase(entry.numbers[0], entry.numbers[1], battle->battle_id);
        }
    });
}

}  // namespace game
