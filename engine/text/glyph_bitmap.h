#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The coverage of one glyph, a byte a pixel, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the bitmap's top-left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage{};

    /// Softens the edges over about `radius` pixels, and grows to make room for that.
    void blur(float radius);
};

}  // namespace engine
