/*
 * Registers placed nurseries and gives them their map nodes. A new entry is appended before its
 * node is requested, because the node is made for whichever entry is last.
 */
#include "game/data/nursery_data.h"

#include "game/data/decor_data.h"
#include "game/data/map_placement.h"
#include "game/village/map/nursery.h"

namespace game {

NurseryData NurseryData::create(int activeDecorId) {
    const DecorData decor = DecorData::create(activeDecorId);
    return {decor.activeDecor, decor.decorInfo, {}};
}

void NurseryData::addNurseryData(int activeDecorId) {
    app().nurseries.push_back(std::make_unique<NurseryData>(create(activeDecorId)));
    loadNurseryObject();
}

void NurseryData::loadNurseryObject() {
    // Before the village's objects are ready, the entry stays registered without a node.
    if (!app().villageObjectsReady || app().nurseries.empty()) return;
    app().nurseries.back()->loadNursery(static_cast<int>(app().nurseries.size()) - 1);
}

void NurseryData::loadNursery(int index) {
    nurseryNode = Nursery::create(index);
    addToMap(nurseryNode.get(), activeDecor.tilex, activeDecor.tiley, decorInfo.width, decorInfo.height);
}

}  // namespace game
