/*
 * Ties the village to the tile grid and to the object placer, which does the actual placing.
 * attachGrid creates the placer, and the other members pass touches, menu presses and requests on
 * to it, so it has to come first. Three trial buttons set up a habitat, a nursery or an egg to
 * place.
 */
#include "game/app/any_of.h"
#include "game/data/rows/db_decor_info.h"
#include "game/data/rows/db_product_info.h"
#include "game/data/rows/db_products_land_info.h"
#include "game/ui/store_panel.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "game/village/map/nursery.h"
#include "game/village/map/object_placer.h"
#include "game/village/map/zeku_tiled_map.h"

namespace game {
namespace {

/// The tile that lies in the middle of the village, among the starting habitats.
constexpr Vec2 kMiddleTile{91, 97};

// The order is that of the titles in loadCreateButton, whose position becomes the tag that
// createCallBack casts back.
enum class Trial { Habitat, Nursery, Egg };
constexpr int kTrialElement = 1;
constexpr int kNurseryFullAlert = 1;

// Gives null for no rows. The result points into the vector, so the caller has to keep that vector
// alive while using it, as createCallBack does with its locals.
template <class Row>
const Row* pickFrom(const std::vector<Row>& rows) {
    return rows.empty() ? nullptr : &anyOf(rows);
}

// The mode and the id must be stored before the last call, which starts placing whatever is
// pending. Earlier pending ids are replaced.
void startPlacing(MapMode mode, int catalogueId) {
    app().mapMode = mode;
    app().pendingPlacementIds = {catalogueId};
    village()->createTileSprite();
}

}  // namespace

void GameNode::attachGrid() {
    // Shifts the grid so that the middle tile lands on the village's middle. If that tile is at
    // 300 and the middle at 1000, the grid moves by 700.
    add(&grid(), {.at = grid().getPosition() + middleOf(this) - grid().positionForTileMap(kMiddleTile)});
    placer = add(make<ObjectPlacer>());
}

void GameNode::setTouchEnable() {
    // The handlers look the placer up at each touch, so it must exist by the time the first one
    // arrives.
    listenToTouches({.began = [this](const Touch& touch) { return placer->onTouchBegan(touch); },
                     .moved = [this](const Touch& touch) { placer->onTouchMoved(touch); },
                     .ended = [this](const Touch&) { placer->onTouchEnded(); }});
    listenToKeys([this](Key key) { onKeyReleased(key); });
}

void GameNode::createTileSprite() {
    placer->createTileSprite();
}

void GameNode::createProductEgg(int nurseryIndex) {
    placer->createProductEgg(nurseryIndex);
}

void GameNode::setMove() {
    placer->setMove();
}

void GameNode::menuCallBack(Node* sender) {
    if (sender->getName() == "reset") placer->resetMove();
    if (sender->getName() == "set") placer->setMove();
}

void GameNode::loadCreateButton() {
    Menu* column = Menu::create();
    Button* button = nullptr;
    int tag = 0;
    for (const char* title : {"Create Habitat", "Create Nursery", "Create Egg"}) {
        button = StorePanel::createButtonWithTitle(kReplaceSimulationPath + "btn-fight-button.png", title, 16);
        column->add(button->onPress(createCallBack), {.scale = uiScale(), .tag = tag++});
    }
    column->alignInColumn(5 * uiScale());
    // The last button made stands for all three, which share one picture; half its width puts the
    // column against the left edge.
    hud()->add(column, {.at = Vec2{button->getScaledSize().width / 2, frameSize().height / 2}, .z = GameHud::kPanelZ});
}

void GameNode::createCallBack(Node* sender) {
    Objects::resetHighLightSelf();
    switch (static_cast<Trial>(sender->getTag())) {
        case Trial::Habitat: {
            const auto kinds = DBProductsLandInfo::allProductsLandWithElement(kTrialElement);
            if (const auto* kind = pickFrom(kinds)) startPlacing(MapMode::PlacingHabitat, kind->products_landid);
            break;
        }
        case Trial::Nursery: startPlacing(MapMode::PlacingDecor, DBDecorInfo::kNurseryId); break;
        case Trial::Egg: {
            const auto all = DBProductInfo::getElementaLALLProducts(kTrialElement, 0);
            const DBProductInfo* species = pickFrom(all);
            // The nursery is asked only when a species was found, so an empty catalogue brings up
            // no alert.
            if (species != nullptr && !Nursery::setNurseryAddEgg(*species)) {
                AlertView::ask("Can't buy???", "Your nursery is Full.", {"OK"}, village(), kNurseryFullAlert);
            }
            break;
        }
    }
}

}  // namespace game
