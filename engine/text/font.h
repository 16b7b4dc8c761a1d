#pragma once

#include <memory>
#include <string_view>

#include "engine/text/glyph_bitmap.h"

namespace engine {

/// How a glyph is to be drawn. Lengths are in quarters of a pixel, so that close sizes share a bitmap.
struct GlyphStyle {
    static constexpr int kStepsPerPixel = 4;

    int size = 0;
    /// How far the shape grows on every side, for bold letters and outlines.
    int spread = 0;
    int blur = 0;
    /// How far right of a pixel's edge the pen stands.
    int shift = 0;

    friend bool operator==(const GlyphStyle&, const GlyphStyle&) = default;
};

/// One typeface. Its measures are shares of the font size and unhinted, so that text is laid out alike at any scale.
class Font {
public:
    /// A missing or malformed file is logged and gives a font without glyphs.
    explicit Font(std::string_view path);
    ~Font();

    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] float capitalHeight() const;
    [[nodiscard]] float advance(char32_t letter);
    /// What to add to the advance of `left` when `right` follows it.
    [[nodiscard]] float kerning(char32_t left, char32_t right);
    /// Several threads may draw at once, each with a face of its own.
    [[nodiscard]] GlyphBitmap rasterize(char32_t letter, const GlyphStyle& style);

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace engine
