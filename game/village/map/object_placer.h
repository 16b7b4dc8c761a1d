#pragma once

#include <string>

#include "engine/scene/sprite.h"
#include "game/village/map/footprint.h"

namespace game {

class FootprintMarks;

/// Places what was bought: a habitat or a decoration as a see-through picture that is dragged over the grid, or an egg
/// in a nursery. Nothing is paid or saved until the player confirms. `GameApp::mapMode` says which of them it is.
class ObjectPlacer : public Node {
public:
    void createTileSprite();
    void createProductEgg(int nurseryIndex);
    /// Buys it, unless it stands on ground that is not free.
    void setMove();
    /// Ends the placement.
    void resetMove();

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();

private:
    /// Reads the catalogue for the size and the picture.
    void describePending();
    void addEggToStand() const;
    /// The lowest anchor on screen at which the footprint is free, or `kNoTile`.
    [[nodiscard]] Vec2 getBlankPointForTileSize() const;
    [[nodiscard]] bool isTiledTouched(Vec2 tile) const;
    void standAt(Vec2 anchor, Color color, int z);
    void setGreenMoveComponent(Vec2 anchor);
    void setRedMoveCompnnent(Vec2 anchor);
    void resetTapCount() { tapCount = 0; }

    void createProductLand() const;
    void createDecor() const;
    void createProduct() const;

    int catalogueId = 0;
    /// The creature whose egg lies on an egg stand, else 0.
    int standCreatureId = 0;
    std::string picturePath;
    /// Where the picture stands now, on free ground or not.
    Footprint footprint;
    bool onFreeGround = false;
    /// Where a double tap sends it back to.
    Vec2 lastValidTile = kNoTile;
    Weak<Sprite> sprite;
    Weak<FootprintMarks> marks;

    int tapCount = 0;
    bool dragged = false;
    bool grabbed = false;
};

}  // namespace game
