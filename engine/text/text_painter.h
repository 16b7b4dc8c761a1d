#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

class Renderer;

/// One pass over a text: its letters, or the outline, shadow or glow beneath them. Lengths are in the text's units.
struct TextInk {
    Color color{};
    int opacity = kOpaque;
    float spread = 0;
    float blur = 0;
    Vec2 offset{};
};

/// Draws a laid-out text under one transform.
///
/// Upright text that keeps its size is drawn from glyphs of just that size, pixel for pixel. Text that is turned or
/// still growing is scaled down from the next of a few fixed sizes, so that an action cannot flood the atlas.
class TextPainter {
public:
    /// `previousScale` is what `scale()` gave when this text was last drawn; 0 when it never was.
    TextPainter(Renderer& renderer, const Transform& toWorld, Font& font, float fontSize, float previousScale);

    /// Pixels on screen to a unit of the text.
    [[nodiscard]] float scale() const { return screenScale; }
    /// Each ink over the ones before it.
    void paint(const TextLayout& layout, std::span<const TextInk> inks) const;

private:
    using GlyphFinder = std::function<const Glyph&(char32_t, const GlyphStyle&)>;

    void paintInk(const TextLayout& layout, const TextInk& ink, const GlyphFinder& glyphOf) const;
    [[nodiscard]] std::vector<GlyphAtlas::Wanted> glyphsFor(const TextLayout& layout,
                                                            std::span<const TextInk> inks) const;
    /// With no shift, which is each letter's own.
    [[nodiscard]] GlyphStyle styleOf(const TextInk& ink) const;
    /// How far right of the text's origin a letter's pen stands on the pixel grid, in pixels.
    [[nodiscard]] float penPixels(Vec2 pen) const;
    [[nodiscard]] int toSteps(float units) const;

    Renderer& target;
    Transform textToWorld;
    Font& typeface;
    float size;
    float screenScale;
    /// Pixels of a glyph to a unit of the text.
    float glyphScale;
    bool onPixelGrid;
};

}  // namespace engine
