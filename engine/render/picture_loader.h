#pragma once

#include <future>
#include <span>
#include <vector>

#include "engine/base/pages.h"

namespace engine {

class Picture;

/// A picture file as a texture wants it: premultiplied RGBA, top row first.
struct TexturePixels {
    /// Null when the file could not be decoded.
    Pages rgba;
    bool opaque = false;
};

/// Decodes the pictures that a frame is about to draw for the first time, several at once. A panel brings dozens.
class PictureLoader {
public:
    /// One result for each picture, begun in that order. The pictures must live until their results are in.
    [[nodiscard]] std::vector<std::future<TexturePixels>> start(std::span<const Picture* const> pictures);

private:
    /// Those of the latest call. Dropping one waits for it.
    std::vector<std::future<void>> workers;
};

}  // namespace engine
