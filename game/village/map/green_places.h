#pragma once

#include <array>

namespace game {

/// A rectangle of tiles, with both bounds included.
struct TileBounds {
    int x0, y0, x1, y1;
};

/// The ground that can be built on.
inline constexpr std::array<TileBounds, 104> green_places = [] {
    // The village green.
    std::array<TileBounds, 104> places{
        {{81, 82, 107, 106}, {86, 69, 99, 81}, {79, 84, 80, 103}, {84, 107, 106, 109}, {108, 85, 111, 104}}};
    // Then plots of four by four tiles, in eleven rows of nine, that end at the far corner of the outskirts.
    constexpr int kGreenParts = 5;
    for (int plot = 0; plot < 99; ++plot) {
        const int x = 4 + 5 * (plot % 9);
        const int y = 86 - 5 * (plot / 9);
        places[kGreenParts + plot] = {x, y, x + 3, y + 3};
    }
    return places;
}();

static_assert(green_places.back().x0 == 44 && green_places.back().y0 == 36);

}  // namespace game
