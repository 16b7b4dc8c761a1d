/*
 * Holds what buildings on the grid share: taking and freeing tiles, tinting, highlighting,
 * information texts and the action menu. settle comes first, as it sets the footprint and creates
 * the overhead texts that the rest relies on. showMenu highlights the building, fills in its texts
 * and offers the actions that suit the map mode. A pressed button comes back to menuCallBack,
 * which picks the action by the button's name.
 */
#include "game/village/map/map_building.h"

#include "engine/base/numbers.h"
#include "game/ui/halo.h"
#include "game/ui/store_panel.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "game/village/map/footprint_marks.h"
#include "game/village/map/zeku_tiled_map.h"

namespace game {
namespace {

// menuCallBack reads the slot number right after this text, so the action name given to showMenu
// has to end with it.
constexpr std::string_view kSlotInfix = "-slot-";
/// The name over a building stands above all that the building holds, a habitat's residents and fence too, as what
/// the player reads stands above the bodies everywhere.
constexpr int kOverheadZ = 1001;

// Labels start out empty and are found by name when there is text for them.
Label* addEmptyLabel(Node* parent, std::string_view name, float fontSize, Size box, Vec2 at) {
    return parent->add(withHalo(StorePanel::createLabel("", fontSize * uiScale()))->box(box), {.at = at, .name = name});
}

}  // namespace

// The order matters: the tiles and the position come from the footprint, and the overhead layer
// must exist before a touch can lead to a highlight, which shows and hides it.
void MapBuilding::settle() {
    footprint = storedFootprint();
    makeRed();
    setObjectPosition();
    loadSelfInformationLayer();
    setTouchEnable();
}

void MapBuilding::setObjectPosition() {
    setPosition(grid().positionForTileMap(footprint.anchor));
}

void MapBuilding::makeRed() const {
    grid().setGameTileGID(Ground::Taken, footprint.origin(), footprint.size);
}

// Frees the tiles of the current footprint. It has to run before the footprint changes, or the
// tiles of the old place stay taken.
void MapBuilding::makeGreen() const {
    grid().setGameTileGID(Ground::Free, footprint.origin(), footprint.size);
}

void MapBuilding::makeGreenSprite() const {
    grid().makeGreenSprite(footprint.origin(), footprint.size);
}

void MapBuilding::callSubFunction(Event event) {
    if (event == Event::OnFreeGround) setObjectGreen();
    if (event == Event::OnBlockedGround) setObjectRed();
    if (event == Event::DropHighlight) resetHighLightSelf();
}

void MapBuilding::setObjectGreen() const {
    // White is the neutral tint, so the pictures show in their own colours.
    for (Sprite* layer : layers) layer->setColor(kWhite);
}

void MapBuilding::setObjectRed() const {
    for (Sprite* layer : layers) layer->setColor(kRed);
}

void MapBuilding::setLayerOpacity(int opacity) const {
    for (Sprite* layer : layers) layer->setOpacity(opacity);
}

void MapBuilding::pulse() const {
    // Ends a pulse that is still running, so that two do not add up on one layer.
    stopPulse();
    for (Sprite* layer : layers) StorePanel::highlightSprite(layer);
}

void MapBuilding::stopPulse() const {
    for (Sprite* layer : layers) layer->stopAllActions();
    // A pulse can be cut off halfway through a colour, so the tint is put back. This also clears
    // the red of blocked ground.
    setObjectGreen();
}

void MapBuilding::highLightSelf() {
    // The qualified name is needed: without it the call would reach this building's own method and
    // leave another building highlighted.
    Objects::resetHighLightSelf();
    app().highlightedObject = {toInt(type), index};
    pulse();
}

void MapBuilding::resetHighLightSelf() {
    removeInformationLayer();
    stopPulse();
}

void MapBuilding::setFocus(float seconds, bool force) const {
    // Aims one tile beyond the origin: for an origin of (8,8) that is (7,7), a little higher on
    // screen than the building's topmost tile.
    village()->setFocusOnPoint(grid().positionForTileMap(footprint.origin() - Vec2{1, 1}), seconds, force);
}

void MapBuilding::showArrowSprite() {
    if (GameApp::isContainObject(this, arrow.get())) return;
    const float s = uiScale();
    const Size tile = grid().getTileSize();
    // For 3 by 3 tiles of 64 by 32 this gives (96, 64).
    const Vec2 rest{footprint.size.width * tile.width / 2, 2 * footprint.size.height * tile.height / 3};
    arrow = addSprite(this, kReplaceStorePath + "btn-down.png", {.at = rest, .scale = s, .z = 1001});
    // One round takes a second: up in 0.35, down in 0.25, squashed in 0.2 and back in shape in
    // 0.2.
    arrow->runAction(act::loop({act::moveTo(0.35F, rest + scaled(0, 70)), act::moveTo(0.25F, rest),
                                act::scaleTo(0.2F, 1.25F * s, 0.7F * s), act::scaleTo(0.2F, s)}));
    flashOrange(arrow.get());
}

void MapBuilding::removeArrowSprite() {
    // The member is emptied in the same step, so that showArrowSprite can add a new arrow later.
    removeChild(std::exchange(arrow, {}).get());
}

void MapBuilding::showMenu(std::string_view slotAction, int slots, const std::string& frame) {
    highLightSelf();
    // Comes before the update, because setInformation writes into the layer's labels without a
    // null test.
    loadInformationLayer();
    updateObjectInformation();

    std::vector<ZEKUButtonItem> items;
    const auto offer = [&](const char* picture, const std::string& action) {
        items.push_back(ZEKUButtonItem::create(kImagesButtonPath + picture, action, frame));
    };
    const MapMode mode = app().mapMode;
    if (mode == MapMode::Normal) {
        // Slots are added from the last to the first: three slots give 2, 1, 0 and then the move
        // button. Code that addresses menu buttons by index has to count in this order.
        for (int slot = slots - 1; slot >= 0; --slot)
            offer("btn-menu-button-blank", std::string(slotAction) + std::to_string(slot));
        offer("btn-move", "move");
    }
    // While a creature is being placed, a nursery offers only the reset button; an object being
    // moved offers both reset and set.
    if (mode == MapMode::MovingObject || (mode == MapMode::PlacingCreature && type == Type::Nursery))
        offer("btn-reset", "reset");
    if (mode == MapMode::MovingObject) offer("btn-set", "set");
    ZEKUMenu::create(items)->setDelegate(this);
}

void MapBuilding::menuCallBack(Node* sender) {
    const std::string& action = sender->getName();
    if (action == "move") setMoveComponent();
    if (action == "reset") resetMove();
    if (action == "set") setMove();
    if (const auto infix = action.find(kSlotInfix); infix != std::string::npos) {
        // A name ending in "-slot-2" gives 2, and a number that cannot be read counts as slot 0.
        activeProductCallBack(parseInt(action.substr(infix + kSlotInfix.size())).value_or(0));
    }
}

Sprite* MapBuilding::loadZEKUMenuCenterImage(int buttonIndex, const std::string& picture) {
    Button* button = ZEKUMenu::sharedManager()->getButtonAtIndex(buttonIndex);
    return addSprite(button, picture, {.at = middleOf(button)});
}

void MapBuilding::loadZEKUMenuUpperText(int buttonIndex, const std::string& text) {
    Button* button = ZEKUMenu::sharedManager()->getButtonAtIndex(buttonIndex);
    button->add(
        StorePanel::createLabel(text, 28)->box(button->getContentSize())->align(Align::Center, VerticalAlign::Top),
        {.at = middleOf(button) + Vec2{0, 13}, .color = kWhite});
}

void MapBuilding::loadInformationLayer() {
    // Drops the layer of an earlier call, which would otherwise stay on the HUD once the member
    // points to the new one.
    removeInformationLayer();
    const Size size = scaledSize(260, 108);
    // The background has opacity 0 and serves only to hold and place the two labels.
    Node* layer = hud()->add(ColorLayer::create({46, 106, 170}, 0, size),
                             {.at = Vec2{(frameSize().width - size.width) / 2, size.height}});
    addEmptyLabel(layer, "lblInfoName", 30, {2 * size.width, 40 * uiScale()}, size.center() + scaled(0, 10));
    addEmptyLabel(layer, "lblLevel", 20, {2 * size.width, 30 * uiScale()}, size.center() + scaled(0, -30));
    informationLayer = layer;
    selfInformationLayer->setVisible(true);
}

// Takes the texts off the HUD and hides those over the building, which are kept for the next
// highlight.
void MapBuilding::removeInformationLayer() {
    hud()->removeChild(informationLayer.get());
    selfInformationLayer->setVisible(false);
}

void MapBuilding::loadSelfInformationLayer() {
    selfInformationLayer = add(Node::create(), {.at = Vec2{middleOf(this).x, 0}, .z = kOverheadZ, .visible = false});
    const Size box{10 * grid().getTileSize().width, 25 * uiScale()};
    const Vec2 overhead = Vec2{0, middleOf(this).y} + scaled(0, 110);
    addEmptyLabel(selfInformationLayer, "lblSelfInfoName", 30, box, overhead);
    addEmptyLabel(selfInformationLayer, "lblSelInfoOther", 20, box, overhead + scaled(0, 30));
}

// Call it only between loadInformationLayer and removeInformationLayer, while the HUD labels
// exist. The last text goes to the smaller label over the building.
void MapBuilding::setInformation(const std::string& name, const std::string& level, const std::string& overhead) const {
    informationLayer->child<Label>("lblInfoName")->setText(name);
    informationLayer->child<Label>("lblLevel")->setText(level);
    selfInformationLayer->child<Label>("lblSelInfoOther")->setText(overhead);
}

void MapBuilding::showMessage(std::string_view text) const {
    // The message goes to the parent, because the building's position is given in the parent's
    // coordinates. It therefore stays where it began if the building moves.
    showRisingMessage(getParent(), getPosition(), text);
}

}  // namespace game
