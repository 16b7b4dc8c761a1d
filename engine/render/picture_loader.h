#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/pages.h"
#include "engine/render/render_backend.h"

namespace engine {

class Picture;

/// A picture file as a texture wants it: premultiplied RGBA, top row first.
struct TexturePixels {
    /// Null when the file could not be decoded.
    Pages rgba;
    bool opaque = false;
    /// Each level below the first comes behind the one above it.
    bool mipmaps = false;
};

/// A picture on its way. A large one comes a strip at a time, so that its rows from the top can be used before the
/// others are in.
struct PictureDecoding {
    std::future<TexturePixels> whole;
    /// How many rows from the top are in `rgba`, premultiplied, to stay as they are.
    std::shared_ptr<const std::atomic<int>> rowsDone;
    /// Where the whole will be, or null.
    const std::uint8_t* rgba = nullptr;
};

/// Decodes the pictures that a frame is about to draw for the first time, several at once. A panel brings dozens.
class PictureLoader {
public:
    /// One result for each picture, begun in that order, with mipmaps for those that want them. The pictures must live
    /// until their results are in.
    [[nodiscard]] std::vector<PictureDecoding> start(std::span<const PictureUse> pictures);

private:
    /// Those of the latest call. Dropping one waits for it.
    std::vector<std::future<void>> workers;
};

}  // namespace engine
