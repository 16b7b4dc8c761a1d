/*
 * Puts a nursery on the map, shows its eggs in their nests with a progress bar each, and starts
 * the hatching animation when a timer ends. An egg belongs to a slot through the text in its row,
 * so slots are found by searching app().eggs instead of being kept here. Placing a bought egg
 * spans two touches' worth of state: setNurseryAddEgg sets the mode and the pending id, then
 * claimsTouch recognises the tap on the chosen nursery and tapped carries out the drop.
 */
#include "game/village/map/nursery.h"

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "game/app/constants.h"
#include "game/data/nursery_data.h"
#include "game/data/product_data.h"
#include "game/data/rows/table.h"
#include "game/ui/layout.h"
#include "game/village/game_node.h"

namespace game {
namespace {

/// From the foot of the building.
constexpr std::array<Vec2, 3> kNests{{{152, 248}, {50, 380}, {-78, 320}}};

// With c1 as "7,2", which 0 gives 7 and which 1 gives 2. Text that does not split into two parts,
// or a part that is no number, gives -1.
int numberOfEgg(int eggIndex, std::size_t which) {
    const auto parts = GameApp::componentsSeparatedByString(app().eggs[eggIndex]->myProduct->c1, ",");
    return parts.size() == 2 ? parseInt(parts[which]).value_or(-1) : -1;
}

}  // namespace

Nursery* Nursery::create(int nurseryIndex) {
    return build<Nursery>(nurseryIndex);
}

Nursery* Nursery::at(int nurseryIndex) {
    const auto& nurseries = app().nurseries;
    return nurseryIndex >= 0 && nurseryIndex < std::ssize(nurseries) ? nurseries[nurseryIndex]->nurseryNode.get()
                                                                     : nullptr;
}

bool Nursery::setNurseryAddEgg(const DBProductInfo& species) {
    for (int i = 0; i < std::ssize(app().nurseries); ++i) {
        if (at(i) == nullptr || at(i)->freeSlotIndex() < 0) continue;
        // The mode and id are set before placing starts, because the placer takes its catalogue id
        // from pendingPlacementIds. No egg is created or paid for yet; that waits for the tap on
        // the nursery.
        app().mapMode = MapMode::PlacingEgg;
        app().pendingPlacementIds = {species.productid};
        village()->createProductEgg(i);
        return true;
    }
    return false;
}

std::string Nursery::eggPicture(int productId) {
    return fmt::format("{}{}-egg.png", GameApp::directoryForProduct(productId), productId);
}

bool Nursery::init(int nurseryIndex) {
    if (nurseryIndex < 0 || nurseryIndex >= std::ssize(app().nurseries)) return false;
    Objects::init(Type::Nursery, nurseryIndex);
    barsVisible = true;

    // The path is kept because isHitBy passes it to detect_alpha, so it must name the same picture
    // as the first layer.
    picturePath = fmt::format("{}d{}.png", kReplaceDecorNurseryPath, record().decorInfo.decorid);
    Sprite* nurserySprite = addSprite(this, picturePath, {.scale = uiScale(), .z = 10, .anchor = Vec2{0.5F, 0}});
    setContentSize(nurserySprite->getScaledSize());
    nurserySprite->setPosition({middleOf(this).x, 0});
    layers = {nurserySprite};

    // settle needs the pictures and content size in place, and the eggs are positioned from that
    // size as well.
    settle();
    loadActiveProductEgg();
    return true;
}

NurseryData& Nursery::record() const {
    return *app().nurseries[index];
}

// For a nursery, the row's roadID holds the number of usable slots. It is not clamped here, so
// loops over slots also have to stop at kSlots.
int Nursery::capacity() const {
    return record().activeDecor.roadID;
}

Footprint Nursery::storedFootprint() const {
    const auto& [row, kind, node] = record();
    return Footprint::of(row.tilex, row.tiley, kind.width, kind.height);
}

void Nursery::storeAnchor(int tileX, int tileY) {
    DBActiveDecor& row = record().activeDecor;
    row.tilex = tileX;
    row.tiley = tileY;
    row.updateDatabase();
}

int Nursery::getNurseryId(int eggIndex) {
    return numberOfEgg(eggIndex, 0);
}

int Nursery::getSlotIndex(int eggIndex) {
    return numberOfEgg(eggIndex, 1);
}

// Matches on the row's active_decorid, not on this nursery's index in app().nurseries. If two eggs
// named the same slot, the first would win.
int Nursery::getProductObjectIndex(int slot) const {
    for (int egg = 0; egg < std::ssize(app().eggs); ++egg) {
        if (getNurseryId(egg) == record().activeDecor.active_decorid && getSlotIndex(egg) == slot) return egg;
    }
    return -1;
}

int Nursery::freeSlotIndex() const {
    for (int slot = 0; slot < capacity() && slot < kSlots; ++slot) {
        if (getProductObjectIndex(slot) < 0) return slot;
    }
    return -1;
}

void Nursery::loadActiveProductEgg() {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (const int egg = getProductObjectIndex(slot); egg >= 0) loadActiveProductOfIndex(egg);
    }
}

void Nursery::loadActiveProductOfIndex(int eggIndex) {
    const int slot = getSlotIndex(eggIndex);
    // Also catches the -1 of an unreadable slot text, which would otherwise index kNests and
    // timers out of range.
    if (slot < 0 || slot >= kSlots) return;
    const ProductData& egg = *app().eggs[eggIndex];
    // At a uiScale of 1, slot 0 lies 152 to the right of the foot's middle and 248 above it.
    const Vec2 nest = Vec2{middleOf(this).x, 0} + kNests[slot] * uiScale();
    Sprite* picture =
        addSprite(this, eggPicture(egg.productInfo.productid), {.at = nest, .scale = 0.65F * uiScale(), .z = 10});
    eggSprites[slot] = picture;

    // This must come before the bar is fetched, since it sets up the slot's timer whose barBack is
    // positioned next.
    setTimeProgreesBar(getTotalTime(egg.productInfo.hatch_time), egg.myProduct->time_stamp, slot);
    Node* bar = timers[slot].barBack.get();
    bar->setPosition(nest - Vec2{0, middleOf(picture).y + 2 * bar->getContentSize().height});
}

void Nursery::callSubFunction(Event event) {
    MapBuilding::callSubFunction(event);
    if (event == Event::HighlightAgain) highLightSelf();
    if (event == Event::TimerRanOut) setEggHatchComplete(finishedIndex);
    if (event == Event::HatchedAtOnce) progrssBarInstant(finishedIndex);
}

void Nursery::setEggHatchComplete(int slot) const {
    if (eggSprites.at(slot) && timers[slot].remaining < 0) loadEggAnimation(eggSprites[slot].get());
}

// An empty slot counts as success, so it does not make the caller's save fail. The old time stamp
// is registered for restoring before the row changes, which keeps memory in step with the database
// if the commit is undone.
bool Nursery::storeFinishedAtOnce(int slot) {
    const int egg = getProductObjectIndex(slot);
    if (egg < 0) return true;
    DBMyProduct& row = *app().eggs[egg]->myProduct;
    whenUndone([&row, before = row.time_stamp] { row.time_stamp = before; });
    // With the time at 100000 and a duration of 3600 the stamp becomes 96390, so 3610 seconds seem
    // to have passed, ten more than needed. The 10LL makes the subtraction 64 bits wide before
    // saturate narrows it.
    row.time_stamp = saturate(GameApp::getTime() - 10LL - timers[slot].duration);
    return row.updateDatabase();
}

void Nursery::progrssBarInstant(int slot) const {
    setEggHatchComplete(slot);
}

void Nursery::loadEggAnimation(Node* egg) {
    // Stopping first keeps repeated calls from stacking loops. The hop repeats after 1.2 seconds
    // and the rocking after 2.25, so the two drift apart and the motion looks less regular.
    egg->stopAllActions();
    egg->runAction(
        act::loop({act::moveBy(0.25F, scaled(0, 10)), act::moveBy(0.25F, scaled(0, -10)), act::delay(0.7F)}));
    egg->runAction(
        act::loop({act::rotateTo(0.25F, 15), act::rotateTo(0.25F, -15), act::rotateTo(0.25F, 0), act::delay(1.5F)}));
}

// Besides answering, this records the request that tapped consumes. onTouchBegan calls it in modes
// other than Normal, and there moved is never set, so the touch's end does reach tapped.
bool Nursery::claimsTouch() {
    eggDropRequested = app().mapMode == MapMode::PlacingEgg && app().selectedNurseryIndex == index;
    return eggDropRequested;
}

void Nursery::tapped() {
    // The exchange makes one touch drop at most one egg. If the drop returns the map to Normal,
    // the next test then opens the nursery's bar.
    if (std::exchange(eggDropRequested, false)) village()->setMove();
    if (app().mapMode == MapMode::Normal) loadMenu();
}

}  // namespace game
