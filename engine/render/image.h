#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// Decoded pixels: RGBA, top row first, not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    /// Read from the file's resolution: 72 dots an inch are one pixel a unit.
    float pixelsPerUnit = 1;
    std::vector<std::uint8_t> rgba;

    /// Reads a PNG or JPEG; a missing or malformed file is logged.
    static std::optional<Image> load(std::string_view path);

    [[nodiscard]] Size sizeInUnits() const;
    /// The four bytes at a point given in units from the top-left corner, red in the highest; 0 outside.
    [[nodiscard]] std::uint32_t pixelAt(Vec2 point) const;
    [[nodiscard]] bool savePng(std::string_view path) const;
};

}  // namespace engine
