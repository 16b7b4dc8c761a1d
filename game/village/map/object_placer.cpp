/*
 * Lets the player put a newly chosen habitat or decoration on the map, or a bought egg into a
 * nursery. For the grid, the pending ids give a footprint and picture, a free spot is searched,
 * and a half-transparent preview follows the drag until a tap builds it. An egg has no preview;
 * the selected nursery is highlighted and waits for the tap. onFreeGround guards setMove in both
 * cases, and resetMove closes the placing whether or not anything was bought.
 */
#include "game/village/map/object_placer.h"

#include "engine/base/log.h"
#include "game/data/decor_data.h"
#include "game/data/product_data.h"
#include "game/data/product_land_data.h"
#include "game/data/resources.h"
#include "game/data/rows/db_user_info.h"
#include "game/ui/store_panel.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "game/village/map/footprint_marks.h"
#include "game/village/map/nursery.h"
#include "game/village/map/zeku_tiled_map.h"

namespace game {
namespace {

constexpr int kNoSpaceAlert = 5;
constexpr int kHalfSeen = 127;

// Egg placing is left out on purpose: it has no preview to drag, so the touch handlers here must
// ignore it.
bool isPlacingOnGrid() {
    return app().mapMode == MapMode::PlacingHabitat || app().mapMode == MapMode::PlacingDecor;
}

// The first id is the catalogue entry and the second the creature for an egg stand. A missing one
// reads as 0.
int pendingId(std::size_t which) {
    return which < app().pendingPlacementIds.size() ? app().pendingPlacementIds[which] : 0;
}

void showActions(std::initializer_list<const char*> actions) {
    std::vector<ZEKUButtonItem> items;
    for (const char* action : actions)
        items.push_back(ZEKUButtonItem::create(kImagesButtonPath + "btn-" + action, action));
    ZEKUMenu::create(items)->setDelegate(village());
}

/// Stores a habitat or a decoration with `save`, and pays for it, in one commit.
template <class Kind, class Save>
void buildOnGrid(const Kind& kind, Save save) {
    // A coin price of 500 and a bucks price of 0 give "1,500;3,0".
    const std::string price = fmt::format("1,{};3,{}", kind.coin_price, kind.bucks_price);
    if (!Resources::checkResourceAvailable(price, true)) return;
    const bool built = saveTogether([&] {
        // The chain stops at the first failure, and saveTogether then reports false, so the sound
        // is played just for a completed purchase.
        return save() && Resources::sharedManager().addResourceForBuy(price) &&
               app().user->addExperience(kind.build_experience);
    });
    if (built) playSound("habitat-building.mp3");
}

}  // namespace

void ObjectPlacer::createTileSprite() {
    // This must run first, since the search for a spot tests the footprint it sets.
    describePending();
    const Vec2 spot = getBlankPointForTileSize();
    if (spot == kNoTile) {
        resetMove();
        AlertView::ask("Make some space", "Please remove trees/stones, rearrange your village or unlock new island.",
                       {"OK"}, village(), kNoSpaceAlert);
        return;
    }

    // A preview left from an earlier placing is removed before its pointer is overwritten.
    village()->removeChild(sprite.get());
    sprite = addSprite(village(), picturePath, {.opacity = kHalfSeen});
    StorePanel::highlightSprite(sprite.get());
    if (standCreatureId != 0) addEggToStand();
    marks =
        sprite->add(FootprintMarks::create(footprint.size),
                    {.at = Vec2{middleOf(sprite.get()).x, grid().getTileSize().height / 2}, .z = FootprintMarks::kZ});
    // Needs both the sprite and the marks, as standAt uses them, and it gives the sprite the
    // position that the focus call reads.
    setGreenMoveComponent(spot);
    lastValidTile = spot;
    village()->setFocusOnPoint(sprite->getPosition(), 0, true);
    showActions({"reset", "set"});
}

// The mode chooses the catalogue: habitats share one construction picture, while decorations have
// their own by theme. An egg stand is drawn after the element of its creature, so the second
// pending id is read there; otherwise standCreatureId stays 0.
void ObjectPlacer::describePending() {
    catalogueId = pendingId(0);
    standCreatureId = 0;
    picturePath = kImagesStorePath + "default-land.png";
    if (app().mapMode == MapMode::PlacingHabitat) {
        const DBProductsLandInfo kind = DBProductsLandInfo::create(catalogueId);
        footprint = Footprint::of(0, 0, kind.width, kind.height);
        picturePath = kImagesStorePath + "constraction-static.png";
    } else if (app().mapMode == MapMode::PlacingDecor) {
        const DBDecorInfo kind = DBDecorInfo::create(catalogueId);
        footprint = Footprint::of(0, 0, kind.width, kind.height);
        if (kind.themeid == DBDecorInfo::kEggStandTheme) {
            standCreatureId = pendingId(1);
            picturePath =
                fmt::format("{}d-e-{}.png", kReplaceDecorEggStandPath, DBProductInfo::create(standCreatureId).element);
        } else {
            const bool isNursery = kind.themeid == DBDecorInfo::kNurseryTheme;
            picturePath =
                fmt::format("{}d{}.png", isNursery ? kReplaceDecorNurseryPath : kReplaceDecorPath, catalogueId);
        }
    }
}

void ObjectPlacer::addEggToStand() const {
    const Size stand = sprite->getContentSize();
    addSprite(sprite.get(), Nursery::eggPicture(standCreatureId),
              {.at = Vec2{stand.width / 2, stand.height}, .scale = 0.65F, .opacity = kHalfSeen});
}

// Samples points of the window 32 apart, keeping a margin at the left, right and far end of y, and
// returns the free tile with the largest tile y, the later one on a tie. A window of 1024 by 768
// at a uiScale of 1 gives 29 columns and 23 rows, 667 points. Places outside the window are not
// tried, so kNoTile means no room in view.
Vec2 ObjectPlacer::getBlankPointForTileSize() const {
    constexpr int kStep = 32;
    const float margin = 64 * uiScale();
    const Size window = frameSize();
    Vec2 best = kNoTile;
    for (int x = static_cast<int>(margin); static_cast<float>(x) <= window.width - margin; x += kStep) {
        for (int y = 0; static_cast<float>(y) <= window.height - margin; y += kStep) {
            const Vec2 tile = grid().tilePosFromLocation({static_cast<float>(x), static_cast<float>(y)});
            // The y test comes first and spares the footprint check for tiles that could not win.
            if (tile.y >= best.y && footprint.at(tile).isFree()) best = tile;
        }
    }
    return best;
}

// The index must name a nursery that has a node, as setNurseryAddEgg ensures before it starts
// placing.
void ObjectPlacer::createProductEgg(int nurseryIndex) {
    catalogueId = pendingId(0);
    footprint = {};
    // There is no ground to check for an egg, but setMove refuses to act while this is false.
    onFreeGround = true;
    // Nursery::claimsTouch compares its own index with this to recognise the drop.
    app().selectedNurseryIndex = nurseryIndex;
    Nursery* nursery = Nursery::at(nurseryIndex);
    nursery->showArrowSprite();
    nursery->highLightSelf();
    nursery->setFocus(0.3F, true);
    showActions({"reset"});
}

void ObjectPlacer::standAt(Vec2 anchor, Color color, int z) {
    footprint.anchor = anchor;
    sprite->setColor(color);
    // Raised by the sprite's middle, so that a centred picture stands with its foot on the anchor
    // tile.
    sprite->setPosition(grid().positionForTileMap(anchor) + Vec2{0, middleOf(sprite.get()).y});
    sprite->setZ(z);
    marks->showGround(footprint);
}

void ObjectPlacer::setGreenMoveComponent(Vec2 anchor) {
    onFreeGround = true;
    standAt(anchor, kWhite, footprint.at(anchor).depth());
}

// lastValidTile is left alone, so a later tap can bring the preview back to it.
void ObjectPlacer::setRedMoveCompnnent(Vec2 anchor) {
    onFreeGround = false;
    standAt(anchor, kRed, kBlockedZ);
}

bool ObjectPlacer::isTiledTouched(Vec2 tile) const {
    return footprint.at(footprint.anchor + footprint.span()).covers(tile);
}

bool ObjectPlacer::onTouchBegan(const Touch& touch) {
    ++tapCount;
    runAfter(kTapSeconds, [this] { resetTapCount(); });
    // A building that took the touch has set objectTouchClaimed; without that, a touch in Normal
    // mode clears the selection.
    if (app().mapMode == MapMode::Normal && !app().objectTouchClaimed && !app().objectTouchBlocked)
        Objects::resetHighLightSelf();
    if (!isPlacingOnGrid() || !sprite) return false;

    dragged = grabbed = false;
    if (!Objects::checkSpriteTouch(sprite.get(), touch.position)) return false;
    grabbed = isTiledTouched(grid().tilePosFromLocation(touch.position)) ||
              Objects::detect_alpha(sprite.get(), touch, picturePath);
    if (grabbed) village()->stopScrolling();
    // A touch within the sprite's bounds but off its visible part is still taken, so it can count
    // as a tap, but with grabbed false it cannot move the preview.
    return true;
}

void ObjectPlacer::onTouchMoved(const Touch& touch) {
    if ((touch.position - touch.previous).length() < uiScale()) return;
    dragged = true;
    if (!isPlacingOnGrid() || !grabbed) return;
    const Vec2 tile = grid().tilePosFromLocation(touch.position);
    if (footprint.at(tile).isFree()) {
        setGreenMoveComponent(tile);
    } else {
        setRedMoveCompnnent(tile);
    }
}

// On free ground a drag records the new spot and a plain tap builds there. On blocked ground the
// first touch shows the message, and a second quick one returns the preview to lastValidTile. When
// tapCount has already been reset, none of these happens and the preview stays where it is.
void ObjectPlacer::onTouchEnded() {
    village()->startScrolling();
    if (isPlacingOnGrid() && (tapCount == 1 || tapCount == 2)) {
        if (onFreeGround && dragged) {
            lastValidTile = footprint.anchor;
        } else if (onFreeGround) {
            setMove();
        } else if (tapCount == 1) {
            showRisingMessage(village(), sprite->getPosition(), "Not enough Space");
        } else {
            setGreenMoveComponent(lastValidTile);
        }
    }
    dragged = grabbed = app().objectTouchClaimed = false;
}

void ObjectPlacer::setMove() {
    if (!onFreeGround) return;
    if (app().mapMode == MapMode::PlacingEgg) createProduct();
    if (app().mapMode == MapMode::PlacingHabitat) createProductLand();
    if (app().mapMode == MapMode::PlacingDecor) createDecor();
    // This has to come last, because it sets the mode that the tests above depend on. It also runs
    // when a purchase failed, so placing ends either way.
    resetMove();
}

void ObjectPlacer::createProductLand() const {
    buildOnGrid(DBProductsLandInfo::create(catalogueId),
                [this] { return ProductLandData::createProductLandInDatabase(catalogueId, footprint.anchor); });
}

void ObjectPlacer::createDecor() const {
    buildOnGrid(DBDecorInfo::create(catalogueId),
                [this] { return DecorData::createDecorInDatabase(catalogueId, footprint.anchor, standCreatureId); });
}

// The egg and its payment share one commit, so neither is kept without the other. The result is
// dropped because setMove ends the placing in both cases.
void ObjectPlacer::createProduct() const {
    const std::string price = DBProductInfo::create(catalogueId).price;
    if (!Resources::checkResourceAvailable(price, true)) return;
    static_cast<void>(saveTogether([&] {
        return ProductData::createProductInDatabase(catalogueId, true) != nullptr &&
               Resources::sharedManager().addResourceForBuy(price);
    }));
}

void ObjectPlacer::resetMove() {
    // Tested before the mode is overwritten below. The exchange forgets the nursery, and
    // Nursery::at returns null for an index of -1, so a repeated reset is harmless.
    if (app().mapMode == MapMode::PlacingEgg) {
        if (Nursery* nursery = Nursery::at(std::exchange(app().selectedNurseryIndex, -1))) {
            nursery->removeArrowSprite();
            nursery->resetHighLightSelf();
        }
    }
    app().mapMode = MapMode::Normal;
    village()->removeChild(sprite.get());
    onFreeGround = false;
    GameHud::resetScoreBar();
}

}  // namespace game
