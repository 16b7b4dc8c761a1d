#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// Whether the rows of a picture can be decoded apart, a strip on each of several threads, and at what cost.
enum class Strips {
    None,
    /// Each strip still reads the rows before it, though more quickly than its own.
    ReadingThoseBefore,
    /// Each strip reads only its own rows.
    Alone,
};

/// Something to fill quads with. It holds no pixels of a file and nothing of the driver's: a backend makes a texture
/// of it when it is first drawn, and may drop that texture again whenever it likes.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    /// Empty for a mask.
    std::string path;
    Size pixels;
    Size units;
    /// Where the art lies, in units from the top-left corner: the smallest rectangle that holds every pixel of at least
    /// half opacity, as the content build found it. The whole picture when the file says nothing of it.
    Rect drawn;
    bool opaque = false;
    Strips strips = Strips::None;

    /// A mask is drawn in memory: one byte of coverage a pixel, top row first.
    std::vector<std::uint8_t> mask;
    /// Raised whenever the mask is drawn on.
    int revision = 0;

    [[nodiscard]] bool isMask() const { return !mask.empty(); }
    [[nodiscard]] bool isEmpty() const { return pixels.width == 0; }
    [[nodiscard]] int columns() const { return static_cast<int>(pixels.width); }
    [[nodiscard]] int rows() const { return static_cast<int>(pixels.height); }
    [[nodiscard]] std::size_t rgbaBytes() const { return std::size_t{4} * columns() * rows(); }
    /// Turns a rectangle in units into shares of the picture.
    [[nodiscard]] Rect sharesOf(const Rect& rect) const {
        return {rect.x / units.width, rect.y / units.height, rect.width / units.width, rect.height / units.height};
    }
};

}  // namespace engine
