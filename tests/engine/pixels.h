#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/color.h"
#include "engine/render/image.h"

namespace test_support {

/// The colour of the pixel whose lower-left corner is at that point, counted like the frame with y up.
inline engine::Color colorAt(const engine::Image& image, int x, int y) {
    const std::size_t first = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
    return {image.rgba.at(first), image.rgba.at(first + 1), image.rgba.at(first + 2)};
}

inline int countPixels(const engine::Image& image, engine::Color color) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) count += colorAt(image, x, y) == color ? 1 : 0;
    }
    return count;
}

/// Drivers round differently.
MATCHER_P3(IsAbout, r, g, b, "") {
    constexpr int kTolerance = 3;
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - r) <= kTolerance && std::abs(arg.g - g) <= kTolerance && std::abs(arg.b - b) <= kTolerance;
}

}  // namespace test_support
