/*
 * Draws a laid-out text as textured quads, one for each inked letter in each visible ink. The
 * constructor chooses between two ways: upright text at a steady scale gets glyphs of its own size
 * set on the pixel grid, and other text gets glyphs of a few fixed sizes, scaled as they are
 * drawn. Painting then takes the inks in turn, asks the atlas for their glyphs and, at the first
 * one missing, offers the whole text's glyphs to be drawn ahead.
 */
#include "engine/text/text_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"

namespace engine {
namespace {

// Font sizes in pixels: smaller text is not drawn, and larger text is magnified.
constexpr float kSmallestSize = 1;
constexpr float kLargestSize = 256;
constexpr float kFixedSizesPerDoubling = 3;
/// From this size on, nobody sees that a letter stands a fraction of a pixel off.
constexpr float kWholePixelSize = 48;
constexpr float kStepsPerPixel = GlyphStyle::kStepsPerPixel;

bool isUpright(const Transform& transform) {
    constexpr float kTolerance = 1e-4F;
    return transform.a > 0 &&
           std::abs(transform.b) + std::abs(transform.c) + std::abs(transform.a - transform.d) < kTolerance;
}

// Rounds up, so that below the cap glyphs are shrunk and not stretched: 24 pixels give 2^(14/3),
// about 25.4. A zoom then needs three sizes per doubling instead of a new one at each step.
float nextFixedSize(float pixels) {
    return std::exp2(std::ceil(std::log2(pixels) * kFixedSizesPerDoubling) / kFixedSizesPerDoubling);
}

/// How far right of its pixel's edge a pen stands, in steps.
int shiftOf(float penPixels) {
    return truncateToInt((penPixels - std::floor(penPixels)) * kStepsPerPixel);
}

}  // namespace

TextPainter::TextPainter(Renderer& renderer, const Transform& toWorld, Font& font, float fontSize, float previousScale)
    : target(renderer),
      textToWorld(toWorld),
      typeface(font),
      size(fontSize),
      screenScale(std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d)) *
                  renderer.pixelsPerUnit()) {
    const float pixels = size * screenScale;
    // The first draw has no previous scale and counts as steady.
    const bool steady = previousScale == 0 || previousScale == screenScale;
    onPixelGrid = steady && isUpright(toWorld) && pixels <= kLargestSize;
    glyphScale = onPixelGrid ? screenScale : std::min(nextFixedSize(pixels), kLargestSize) / size;
}

void TextPainter::paint(const TextLayout& layout, std::span<const TextInk> inks) const {
    if (size * screenScale < kSmallestSize) return;
    GlyphAtlas& atlas = resources().glyphs();
    // A text that needs one new glyph most likely needs more.
    bool drawnAhead = false;
    const auto glyphOf = [&](char32_t code, const GlyphStyle& style) -> const Glyph& {
        // Text seen before stops here, without the cost of listing its glyphs.
        if (const Glyph* seen = atlas.known(typeface, code, style)) return *seen;
        if (!drawnAhead) {
            atlas.drawAhead(typeface, glyphsFor(layout, inks));
            drawnAhead = true;
        }
        return atlas.find(typeface, code, style);
    };
    for (const TextInk& ink : inks) {
        if (ink.opacity > 0) paintInk(layout, ink, glyphOf);
    }
}

void TextPainter::paintInk(const TextLayout& layout, const TextInk& ink, const GlyphFinder& glyphOf) const {
    GlyphStyle style = styleOf(ink);
    const Vec2 origin = textToWorld.apply(Vec2{});
    // The offset is snapped by itself, or a shadow would change its distance as the text moves.
    const Vec2 offset = target.snapToPixel(ink.offset * textToWorld.a);
    const Vec2 snappedOrigin = target.snapToPixel(origin);

    for (const auto& [code, pen] : layout.letters) {
        const Vec2 at = pen + ink.offset;
        Transform glyphToWorld = textToWorld * Transform{1 / glyphScale, 0, 0, 1 / glyphScale, at.x, at.y};
        if (onPixelGrid) {
            const float x = penPixels(pen);
            // A pen at 12.75 splits into 12 whole pixels for the quad and a shift of 3 for the
            // glyph, which is drawn with that 0.75 in it.
            style.shift = shiftOf(x);
            // Across, the pen counts from the snapped origin, since its fraction is already in the
            // glyph. Upwards, snapping comes after the pen is added, which puts each baseline on a
            // whole pixel.
            const Vec2 corner = offset + target.snapToPixel({snappedOrigin.x + std::floor(x) / target.pixelsPerUnit(),
                                                             origin.y + pen.y * textToWorld.d});
            glyphToWorld.tx = corner.x;
            glyphToWorld.ty = corner.y;
        }
        const Glyph& glyph = glyphOf(code, style);
        if (glyph.page == nullptr) continue;
        target.drawQuad(glyphToWorld, glyph.area, {glyph.page, ink.color, ink.opacity}, glyph.source);
    }
}

// Has to build styles just as `paintInk` does, since a bitmap drawn under another key would not be
// found. Repeats are dropped in `drawAhead`.
std::vector<GlyphAtlas::Wanted> TextPainter::glyphsFor(const TextLayout& layout, std::span<const TextInk> inks) const {
    std::vector<GlyphAtlas::Wanted> wanted;
    for (const TextInk& ink : inks) {
        if (ink.opacity <= 0) continue;
        GlyphStyle style = styleOf(ink);
        for (const auto& [code, pen] : layout.letters) {
            if (onPixelGrid) style.shift = shiftOf(penPixels(pen));
            wanted.push_back({code, style});
        }
    }
    return wanted;
}

GlyphStyle TextPainter::styleOf(const TextInk& ink) const {
    return {toSteps(size), toSteps(std::min(ink.spread, size)), toSteps(std::min(ink.blur, size))};
}

float TextPainter::penPixels(Vec2 pen) const {
    // Below 48 pixels a letter may need four bitmaps, one per quarter; from there on pens land on
    // whole pixels. A pen at 10.4 goes to 10.5 or to 10.
    const float penSteps = size * screenScale < kWholePixelSize ? kStepsPerPixel : 1;
    return std::round(pen.x * screenScale * penSteps) / penSteps;
}

int TextPainter::toSteps(float units) const {
    // At a scale of 1.5, 12 units are 18 pixels, or 72 steps.
    return truncateToInt(std::round(units * glyphScale * kStepsPerPixel));
}

}  // namespace engine
