#pragma once

#include "engine/base/geometry.h"
#include "game/app/prelude.h"

namespace game {

/// Stands for "no tile".
inline constexpr Vec2 kNoTile{-1, -1};

/// The tiles that an object covers. Its anchor is the covered tile that is lowest on screen.
struct Footprint {
    static constexpr int kLongestSide = 20;

    /// From the whole numbers that rows hold.
    static Footprint of(int tileX, int tileY, int width, int height);

    /// The covered tile that is highest on screen.
    [[nodiscard]] Vec2 origin() const { return anchor - span(); }
    /// From the origin to the anchor.
    [[nodiscard]] Vec2 span() const { return {size.width - 1, size.height - 1}; }
    [[nodiscard]] Footprint at(Vec2 newAnchor) const { return {newAnchor, size}; }
    [[nodiscard]] bool covers(Vec2 tile) const;
    /// Whether all of it lies on free tiles of the village grid.
    [[nodiscard]] bool isFree() const;
    /// Its z among the things that stand on the grid.
    [[nodiscard]] int depth() const;

    Vec2 anchor;
    Size size;
};

}  // namespace game
