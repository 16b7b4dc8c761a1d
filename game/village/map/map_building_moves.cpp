/*
 * Turns touches on a village building into taps and, once setMoveComponent has begun a move, into
 * a drag over the tile grid. A touch's start decides whether the building takes it, its motion
 * shifts footprint.anchor and recolours the ground, and its end keeps, stores or reverts the spot.
 * Between touches, lastValidAnchor and savedAnchor hold the state. The move ends in resetMove,
 * which reads the footprint back from storage, so a new place must be stored before that runs.
 */
#include <algorithm>
#include <array>

#include "engine/base/numbers.h"
#include "game/app/game_app.h"
#include "game/ui/layout.h"
#include "game/village/game_node.h"
#include "game/village/map/footprint_marks.h"
#include "game/village/map/map_building.h"
#include "game/village/map/zeku_tiled_map.h"

namespace game {

void MapBuilding::setTouchEnable() {
    listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                     .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                     .ended = [this](const Touch&) { onTouchEnded(); }});
}

// After the bounds test, a covered tile or a pixel accepted by detect_alpha is enough, so parts of
// the picture outside the footprint can be tapped too. It reads layers.front(), so the caller must
// rule out empty layers first.
bool MapBuilding::isHitBy(const Touch& touch) const {
    return checkSpriteTouch(layers.front(), touch.position) && !app().objectTouchClaimed &&
           (isTiledTouched(grid().tilePosFromLocation(touch.position)) ||
            detect_alpha(layers.front(), touch, picturePath));
}

bool MapBuilding::onTouchBegan(const Touch& touch) {
    ++tapCount;
    runAfter(kTapSeconds, [this] { resetTapCount(); });
    if (layers.empty()) return false;

    // While it moves, a tap anywhere can end the move.
    if (!isHitBy(touch)) return moving && tapCount == 1;
    // A second touch within the tap window is accepted during a move, but dragAllowed stays false,
    // so it cannot drag.
    if (tapCount != 1) return moving;
    if (moving) {
        dragAllowed = true;
        village()->stopScrolling();
        return true;
    }
    if (app().mapMode == MapMode::MovingObject || app().objectTouchBlocked) return false;
    if (app().mapMode == MapMode::Normal || claimsTouch()) app().objectTouchClaimed = true;
    return true;
}

void MapBuilding::onTouchMoved(const Touch& touch) {
    const float distance = (touch.position - touch.previous).length();
    if (distance < uiScale()) return;
    if (app().mapMode == MapMode::Normal && (tapCount != 1 || distance >= 5 * uiScale())) moved = true;
    if (!moving || !dragAllowed) return;

    const Footprint wanted = footprint.at(grid().tilePosFromLocation(touch.position));
    // A blocked spot with a free one within a single tile's step changes nothing: the building
    // stays where it last stood, with its colour and lastValidAnchor. It turns red once none of
    // the eight neighbours is free either.
    if (wanted.isFree()) {
        setGreenMoveComponent(wanted.origin());
    } else if (!isCongugateMovePossbile(wanted.origin())) {
        setRedMoveCompnnent(wanted.origin());
    }
}

void MapBuilding::onTouchEnded() {
    if (moving && app().mapMode == MapMode::MovingObject) finishDrag();
    if (!moved) tapped();
    dragAllowed = moved = app().objectTouchClaimed = false;
}

bool MapBuilding::isCongugateMovePossbile(Vec2 origin) const {
    constexpr std::array<Vec2, 8> kNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
    return std::ranges::any_of(kNeighbours,
                               [&](Vec2 step) { return footprint.at(origin + step + footprint.span()).isFree(); });
}

void MapBuilding::setMoveComponent() {
    resetHighLightSelf();
    setLayerOpacity(127);
    app().mapMode = MapMode::MovingObject;
    // Both anchors start at the present place, so a tap before any drag stores that same place
    // again.
    lastValidAnchor = savedAnchor = footprint.anchor;
    moving = true;
    marks = add(FootprintMarks::create(footprint.size),
                {.at = Vec2{middleOf(this).x, grid().getTileSize().height}, .z = FootprintMarks::kZ});
    // So that it may be set down on its own tiles.
    makeGreen();
    marks->showAllGreen();
    loadMenu();
}

void MapBuilding::setGreenMoveComponent(Vec2 origin) {
    lastValidAnchor = footprint.anchor = origin + footprint.span();
    setObjectPosition();
    const Vec2 middle = footprint.anchor - footprint.size.center();
    setZ(truncateToInt(middle.x + middle.y - 10));
    marks->showAllGreen();
    callSubFunction(Event::OnFreeGround);
}

void MapBuilding::setRedMoveCompnnent(Vec2 origin) {
    footprint.anchor = origin + footprint.span();
    setObjectPosition();
    setZ(kBlockedZ);
    lastValidAnchor = kNoTile;
    marks->showGround(footprint);
    callSubFunction(Event::OnBlockedGround);
}

// Over free ground a long touch makes the spot the new savedAnchor, and a tap stores it and ends
// the move. Over blocked ground a long touch shows the message, and a tap sends the building back
// to savedAnchor. With a tapCount of 2 or more, neither applies.
void MapBuilding::finishDrag() {
    village()->startScrolling();
    const bool longTouch = tapCount == 0;
    const bool tap = tapCount == 1;
    if (lastValidAnchor == kNoTile) {
        if (longTouch) showMessage("Not enough Space");
        if (tap) setGreenMoveComponent(footprint.at(savedAnchor).origin());
    } else {
        if (longTouch) savedAnchor = lastValidAnchor;
        if (tap) setMove();
    }
}

void MapBuilding::setMove() {
    if (lastValidAnchor == kNoTile) return showMessage("Not enough Space");
    storeAnchor(truncateToInt(lastValidAnchor.x), truncateToInt(lastValidAnchor.y));
    resetMove();
}

// Without a preceding storeAnchor this acts as a cancel, since the old footprint is read back. The
// footprint is restored before makeRed, so that the tiles marked are those where the building
// finally stands, and loadMenu comes last because its bar depends on mapMode.
void MapBuilding::resetMove() {
    setLayerOpacity(kOpaque);
    footprint = storedFootprint();
    setObjectPosition();
    setZ(footprint.depth());
    if (std::exchange(moving, false)) {
        removeChild(marks.get());
        app().mapMode = MapMode::Normal;
        lastValidAnchor = kNoTile;
        makeRed();
    }
    loadMenu();
}

}  // namespace game
