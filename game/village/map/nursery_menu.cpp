/*
 * Fills the nursery's action bar and carries a hatched egg from its slot into a habitat. Tapping a
 * finished slot remembers it in selectedSlot and lists the fitting habitats in
 * app().candidateHabitats, while the map waits in PlacingCreature mode. placeProduct then turns
 * the egg into a creature, or discards it, within one commit. Both that and a cancel end in
 * resetProductAdd, which empties the list and returns the map to Normal.
 */
#include "game/app/any_of.h"
#include "game/app/constants.h"
#include "game/battle/elements.h"
#include "game/data/nursery_data.h"
#include "game/data/product_land_data.h"
#include "game/data/rows/table.h"
#include "game/ui/layout.h"
#include "game/village/game_hud.h"
#include "game/village/map/nursery.h"
#include "game/village/map/product_land.h"

namespace game {
namespace {

constexpr int kNeedHabitatAlert = 1;

bool takesAnyElement(int landIndex) {
    const int element = app().productLands[landIndex]->productsLandInfo.element;
    return element == DBProductsLandInfo::kAnyElement || element == DBProductsLandInfo::kAnyElementOwnCapacity;
}

}  // namespace

void Nursery::loadMenu() {
    showMenu("nursery-slot-", kSlots, "btn-bg-default.png");
    removeArrowSprite();
    // In other modes the bar is a different one, without slot buttons to dress.
    if (app().mapMode != MapMode::Normal) return;
    for (int slot = 0; slot < kSlots; ++slot) dressSlotButton(slot);
}

void Nursery::dressSlotButton(int slot) {
    // Buttons run opposite to slots: with three slots, slot 0 is button 2 and slot 2 is button 0.
    const int button = kSlots - 1 - slot;
    const auto dress = [button](std::string_view caption, const std::string& picture) {
        ZEKUMenu::sharedManager()->setButtonName(button, caption);
        return loadZEKUMenuCenterImage(button, picture);
    };
    const int egg = getProductObjectIndex(slot);
    // The order of the tests matters, as a slot beyond capacity has no egg either. With a capacity
    // of 2 and one finished egg in slot 0, the captions for slots 0 to 2 are HATCH, BUY EGGS and
    // BUY SLOT.
    if (slot >= capacity()) {
        dress("BUY SLOT", kImagesButtonPath + "btn-buy-slot.png");
    } else if (egg < 0) {
        dress("BUY EGGS", kImagesButtonPath + "btn-buy-egg.png");
    } else if (timers[slot].remaining >= 0) {
        populateProgressButton(button, slot);
    } else {
        Sprite* picture = dress("HATCH", eggPicture(app().eggs[egg]->productInfo.productid));
        picture->setScale(scaleForWidth(picture, 64));
        loadEggAnimation(picture);
    }
}

void Nursery::updateObjectInformation() {
    const std::string room = "Hatch Capacity: " + std::to_string(capacity());
    setInformation(record().decorInfo.name, room, room);
}

// Outside a building move, "reset" is handled here instead of in the base class: it cancels the
// choice of a habitat and does nothing in other modes.
void Nursery::menuCallBack(Node* sender) {
    if (sender->getName() != "reset" || app().mapMode == MapMode::MovingObject) {
        MapBuilding::menuCallBack(sender);
    } else if (app().mapMode == MapMode::PlacingCreature) {
        resetProductAdd();
    }
}

void Nursery::activeProductCallBack(int slot) {
    const int egg = getProductObjectIndex(slot);
    if (egg < 0) {
        if (TagManager::isNurseryUnlockEnable() && slot >= capacity()) return;
        Objects::resetHighLightSelf();
        return openPanel(PanelId::CreatureMarket);
    }
    // Set once an egg is known to be there, because placeProduct later finds the egg through this
    // slot.
    selectedSlot = slot;
    if (timers[slot].remaining < 0) return lookForHabitat(app().eggs[egg]->productInfo);
    progressBarInstantCallback(slot);
    loadMenu();
}

// Habitats tied to an element are preferred for the focus, but those that take any element stay
// selectable. If lands 1 and 4 fit and 4 takes any element, the view goes to 1 and both are
// marked. With no fit, the map mode stays as it was and the player is offered the habitat market.
void Nursery::lookForHabitat(const DBProductInfo& species) {
    std::vector<int>& candidates = app().candidateHabitats;
    candidates.clear();
    std::vector<int> preferred;
    for (int land = 0; land < std::ssize(app().productLands); ++land) {
        if (ProductLand::at(land) == nullptr || !ProductLand::at(land)->isProductAddPossible(species)) continue;
        candidates.push_back(land);
        if (!takesAnyElement(land)) preferred.push_back(land);
    }
    if (candidates.empty()) {
        const std::string element = Elements::nameOfElement(species.element);
        AlertView::ask("Need " + element + " habitat",
                       "You need " + element + " habitat to place this " + app().creatureNoun, {"Buy Habitat"}, this,
                       kNeedHabitatAlert);
        return;
    }

    const std::vector<int>& choice = preferred.empty() ? candidates : preferred;
    ProductLand::at(anyOf(choice))->setFocus();
    Objects::resetHighLightSelf();
    // The mode changes before loadMenu, which picks the bar by it.
    app().mapMode = MapMode::PlacingCreature;
    for (const int land : candidates) ProductLand::at(land)->setProductAdd();
    loadMenu();
}

void Nursery::alertViewCallBack(int alertTag, int /*buttonIndex*/) {
    if (alertTag == kNeedHabitatAlert) openPanel(PanelId::HabitatMarket);
}

void Nursery::placeProduct(int landIndex) {
    // Clearing the slot at once means a repeated call finds -1 and creates nothing.
    const int slot = std::exchange(selectedSlot, -1);
    if (slot >= 0 && getProductObjectIndex(slot) >= 0) {
        // A refusal leaves the egg hatched in its nest, as a cancel does.
        static_cast<void>(saveTogether([&] { return hatchInto(slot, ProductLand::at(landIndex)); }));
    }
    resetProductAdd();
}

// The slot must hold an egg, which placeProduct checks. The creature is created first because its
// product id comes from the egg's entry, and loadNewProduct follows so that the habitat can take
// it in. A null habitat skips both and goes straight to the removal.
bool Nursery::hatchInto(int slot, ProductLand* habitat) {
    // One commit, so that no cut leaves both the creature and its egg, to hatch twice, or a creature in no habitat.
    const int egg = getProductObjectIndex(slot);
    if (habitat != nullptr &&
        (ProductData::createProductInDatabase(app().eggs[egg]->productInfo.productid, false) == nullptr ||
         !habitat->loadNewProduct())) {
        return false;
    }
    if (!ProductData::removeProductData(egg, true)) return false;
    // The picture goes after the commit, so a refused save leaves the egg visible in its nest. The
    // weak pointer covers a nursery that is gone by then.
    afterCommit([self = Weak<Nursery>(this), slot] {
        if (self) self->removeChild(self->eggSprites[slot].get());
    });
    return true;
}

void Nursery::resetProductAdd() {
    app().mapMode = MapMode::Normal;
    // The exchange empties the shared list while the loop runs over the old contents.
    for (const int land : std::exchange(app().candidateHabitats, {})) ProductLand::at(land)->resetProductAdd();
    GameHud::resetScoreBar();
}

}  // namespace game
