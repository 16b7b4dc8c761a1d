/*
 * Does the geometry that needs square roots, clamping or a check for degenerate input.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that lie apart would give a negative extent here, so it is held at 0.
    return {left, bottom, std::max(0.0F, std::min(right(), other.right()) - left),
            std::max(0.0F, std::min(top(), other.top()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    // The mapped edges, without the offset. A quarter turn (a 0, b 1, c -1, d 0) of a 4 by 2 box
    // gives (0, 4) and (-2, 0): the box starts 2 left of the corner and is 2 by 4.
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
            corner.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9F;
    const float determinant = a * d - b * c;
    // Also turns away subnormal, infinite and not-a-number determinants, not just zero.
    if (!std::isnormal(determinant)) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
