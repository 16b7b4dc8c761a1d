#pragma once

#include <optional>
#include <string_view>

#include "engine/render/picture.h"

namespace engine {

/// What the first bytes of a PNG or JPEG say, which is all that layout needs of a picture.
struct PictureHeader {
    // The largest that the game can use, so that no file, however made, costs more than that to decode. The game's
    // largest pictures are 3072 x 1620 and 1136 x 3500. One of the most pixels, with its mipmaps, takes 32 MiB as a
    // texture and as much again while it is decoded, which the texture budget of 80 MiB holds beside the others.
    static constexpr int kMostSide = 4096;
    static constexpr int kMostPixels = 3072 * 2048;

    int width = 0;
    int height = 0;
    float pixelsPerUnit = 1;
    /// Where the art lies, in pixels from the top-left corner, when the file says that it leaves a transparent margin.
    std::optional<Rect> drawn{};
    /// The file has no way of making a pixel translucent.
    bool opaque = false;
    Strips strips = Strips::None;

    /// Reads only the head of the file. A missing or malformed one, or one too large, is logged.
    static std::optional<PictureHeader> read(std::string_view path);
};

}  // namespace engine
