/*
 * Draws one place of a team and remembers which fighter stands in it. A slot works out its own
 * position from its side and index, then stays empty until `addProduct` gives it an icon, a level
 * and hit points. Filling it again replaces what it showed.
 */
#include "game/devtools/single_slot.h"

#include "game/battle/fighter_attributes.h"
#include "game/data/product_data.h"
#include "game/ui/store_panel.h"
#include "game/village/objects.h"

namespace game {

SingleSlot* SingleSlot::create(int side, int index) {
    return build<SingleSlot>(side, index);
}

bool SingleSlot::init(int side, int index) {
    slotSide = side;
    slotIndex = index;
    Button* face = StorePanel::createButton(kReplaceSimulationPath + "btn-singleinfo-slot.png");
    addButton(this, face, {.at = middleOf(face)});
    // The size must be set before `cornerInWindow`, which measures with it.
    setContentSize(face->getContentSize());
    setPosition(cornerInWindow());
    return true;
}

Vec2 SingleSlot::cornerInWindow() const {
    // Indices 0 to 2 form the column nearer the middle of the window, 3 to 5 the one at the edge.
    // Index 4 has 4 % 3 - 1 = 0 and so stands in the middle row. The opponent's side mirrors this
    // from the right edge.
    constexpr int kRows = 3;
    const Size size = getContentSize();
    const Vec2 gap = scaled(20, 10);
    const float fromEdge = slotIndex < kRows ? 2 * gap.x + size.width : gap.x;
    const auto rowsAboveMiddle = static_cast<float>(slotIndex % kRows - 1);
    return {slotSide == kOwnSide ? fromEdge : frameSize().width - fromEdge - size.width,
            (frameSize().height - size.height) / 2 + rowsAboveMiddle * (size.height + gap.y)};
}

void SingleSlot::addProduct(const ProductData& creature) {
    removeProduct();
    const float s = uiScale();
    const bool own = slotSide == kOwnSide;
    shownProductId = creature.myFighter.productid;
    shownFighterId = creature.myFighter.my_fighterid;
    // An owned creature's level comes from its product row, an opponent's from its fighter row.
    shownLevel =
        own && creature.myProduct ? Objects::productLevel(*creature.myProduct) : creature.myFighter.fighter_level;

    const Vec2 middle = middleOf(this);
    iconSprite = addSprite(this, Objects::productIcon(shownProductId), {.at = middle});
    const float scale = scaleForWidth(iconSprite.get(), 50 * s);
    // The negative x scale mirrors the icons of the own side.
    iconSprite->setScale(own ? -scale : scale, scale);

    const FighterAttributes shownAttributes = FighterAttributes::create(&creature);
    levelLabel =
        add(StorePanel::createLabel("Level " + std::to_string(shownLevel), 16 * s), {.at = Vec2{middle.x, 12.5F * s}});
    // Hit points are shown tenfold. `10LL` makes the product 64 bits wide, so 300,000,000 becomes
    // 3,000,000,000, which a 32-bit int could not hold.
    hpLabel = add(StorePanel::createLabel(std::to_string(shownAttributes.hp * 10LL), 16 * s),
                  {.at = Vec2{middle.x, getContentSize().height - 12.5F * s}});
}

void SingleSlot::removeProduct() {
    removeChild(iconSprite.get());
    removeChild(levelLabel.get());
    removeChild(hpLabel.get());
    // A product of 0 marks the slot as empty for `shows`, so the old fighter id can stay behind.
    shownProductId = 0;
    shownLevel = 1;
}

}  // namespace game
