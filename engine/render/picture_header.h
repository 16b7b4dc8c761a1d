#pragma once

#include <optional>
#include <string_view>

#include "engine/render/picture.h"

namespace engine {

/// What the first bytes of a PNG or JPEG say, which is all that layout needs of a picture.
struct PictureHeader {
    /// No side is longer, so that a damaged header cannot ask for gigabytes.
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    float pixelsPerUnit = 1;
    /// The file has no way of making a pixel translucent.
    bool opaque = false;
    Strips strips = Strips::None;

    /// Reads only the head of the file. A missing or malformed one is logged.
    static std::optional<PictureHeader> read(std::string_view path);
};

}  // namespace engine
