/*
 * Keeps the placed decorations of the active screen in memory, in step with their database rows.
 * Nurseries go through the same placing and loading but end up in a registry of their own, with
 * enlist choosing between the two.
 */
#include "game/data/decor_data.h"

#include "engine/base/numbers.h"
#include "game/app/tag_manager.h"
#include "game/data/map_placement.h"
#include "game/data/nursery_data.h"
#include "game/village/map/zeku_tiled_map.h"

namespace game {
namespace {

constexpr int kRoadId = 154;
/// Types from here on are never shown in the village.
constexpr int kFirstUnlistedId = 9000;

int roadIdFor(int decorId, const DBDecorInfo& type) {
    // The road type carries its own id here, nursery types a slot count, and everything else 0.
    if (decorId == kRoadId) return kRoadId;
    return type.themeid == DBDecorInfo::kNurseryTheme ? TagManager::maxNuserySlot() : 0;
}

void enlist(int activeDecorId, bool isNursery) {
    if (isNursery) {
        NurseryData::addNurseryData(activeDecorId);
    } else {
        DecorData::addDecorData(activeDecorId);
    }
}

}  // namespace

DecorData DecorData::create(int activeDecorId) {
    const DBActiveDecor row = DBActiveDecor::create(activeDecorId);
    return {row, DBDecorInfo::create(row.decorid)};
}

void DecorData::reloadDecorData() {
    // Both lists are emptied first, because enlist only appends and a second reload would
    // otherwise double them.
    app().decors.clear();
    app().nurseries.clear();
    const SqlValues values{app().activeScreenId(), kFirstUnlistedId};
    for (const DBActiveDecor& row : DBActiveDecor::select("WHERE screenid=? AND decorid<?", values)) {
        if (row.c2 != 0) continue;
        enlist(row.active_decorid, DBDecorInfo::create(row.decorid).themeid == DBDecorInfo::kNurseryTheme);
    }
}

void DecorData::addDecorData(int activeDecorId) {
    const DecorData* added = app().decors.emplace_back(std::make_unique<DecorData>(create(activeDecorId))).get();
    // Undoing finds the entry by its address, which the unique_ptr keeps stable while the list
    // grows or shrinks; a remembered index could by then point at another decoration.
    whenUndone([added] { std::erase_if(app().decors, [added](const auto& decor) { return decor.get() == added; }); });
}

bool DecorData::createDecorInDatabase(int decorId, Vec2 tile, int extra) {
    const DBDecorInfo type = DBDecorInfo::create(decorId);
    const Vec2 position = ZEKUTiledMap::sharedManager()->positionForTileMap(tile);
    DBActiveDecor row;
    row.decorid = type.decorid;
    row.screenid = app().activeScreenId();
    row.positionx = truncateToInt(position.x);
    row.positiony = truncateToInt(position.y);
    row.zindex = depthOnMap(tile, type.width, type.height);
    row.tilex = truncateToInt(tile.x);
    row.tiley = truncateToInt(tile.y);
    row.roadID = roadIdFor(decorId, type);
    if (type.themeid == DBDecorInfo::kEggStandTheme) row.c5 = extra;
    if (!row.insertIntoDatabase()) return false;
    // Only after the insert, since the registry entry is built by reading the row back by its id.
    enlist(row.active_decorid, type.decorid == DBDecorInfo::kNurseryId);
    return true;
}

}  // namespace game
