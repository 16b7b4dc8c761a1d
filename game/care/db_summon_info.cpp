/*
 * Turns an offer's id into a full record by joining a built-in table row with the time of its last
 * summon from the settings. Reading that time can also write it: an offer without one gets the
 * current time stored, so even create may change the settings.
 */
#include "game/care/db_summon_info.h"

#include <array>

#include "engine/io/settings.h"
#include "game/data/rows/table.h"
#include "game/ui/store_panel.h"

namespace game {
namespace {

// Plain C strings allow the table to be constexpr; create copies them into the record's own
// strings.
struct SummonRow {
    const char* name;
    const char* cooldown;
    const char* summonPrice;
    const char* gemPrice;
    int element;
    const char* picture;
    int creatures;
    int unlock;
};

constexpr const char* kStarOdds = "32.0,32.0,31.0,2.0,1.0";

/// In the order of the offers' ids.
constexpr std::array<SummonRow, DBSummonInfo::kOfferCount> summonTable{{
    {"Basic", "8h", "101,1", "3,50", 1, "elementalpack1", 1, 1},
    {"Basic", "8h", "101,1", "3,200", 1, "multiplepack1", 5, 5},
    {"Heroic", "48h", "102,1", "3,50", 2, "elementalpack2", 1, 1},
    {"Heroic", "48h", "102,1", "3,200", 2, "multiplepack2", 5, 5},
    {"Friendship", "-1", "103,10", "3,50", 3, "elementalpack3", 1, 1},
    {"Friendship", "-1", "103,10", "3,200", 3, "multiplepack3", 5, 5},
    {"Basic", "8h", "101,1", "3,50", 4, "elementalpack4", 1, 1},
    {"Basic", "8h", "101,1", "3,200", 4, "multiplepack4", 5, 5},
    {"Heroic", "48h", "102,1", "3,50", 5, "elementalpack5", 1, 1},
    {"Heroic", "48h", "102,1", "3,200", 5, "multiplepack5", 5, 5},
    {"Friendship", "-1", "103,10", "3,50", 6, "elementalpack6", 1, 1},
    {"Friendship", "-1", "103,10", "3,200", 6, "multiplepack6", 5, 5},
}};

std::string lastTimeKey(int id) {
    return "LastTimeSummon-" + std::to_string(id);
}

}  // namespace

DBSummonInfo DBSummonInfo::create(int id) {
    if (id < 1 || id > kOfferCount) return {};
    // Ids start at 1 and rows at 0. Each element has two rows, one creature first and then five,
    // so id 3 reads row 2: the single pack of element 2.
    const SummonRow& row = summonTable[id - 1];
    DBSummonInfo offer{.summonId = id,
                       .summonName = row.name,
                       .cooldownText = row.cooldown,
                       .starOdds = kStarOdds,
                       .summonPrice = row.summonPrice,
                       .gemPrice = row.gemPrice,
                       .lastSummonTime = getLastTimeSummon(id),
                       .element = row.element,
                       .packPicture = row.picture,
                       .creatureCount = row.creatures,
                       .unlockNumber = row.unlock};
    // An offer marked "-1" skips the conversion and keeps a cooldown of 0 seconds.
    if (offer.hasCooldown()) offer.cooldownSeconds = StorePanel::getTotalTime(offer.cooldownText);
    return offer;
}

int DBSummonInfo::getLastTimeSummon(int id) {
    // Zero stands for "never stored". The value is read again after the save, so the caller gets
    // the time just written.
    if (settings().getInt(lastTimeKey(id)) == 0) {
        saveBookkeeping([id] { setLastTimeSummon(id); });
    }
    return settings().getInt(lastTimeKey(id));
}

void DBSummonInfo::setLastTimeSummon(int id) {
    settings().setInt(lastTimeKey(id), GameApp::getTime());
}

}  // namespace game
