/*
 * Keeps drawn glyphs, keyed by font, letter and style, in square mask pages. A lookup with `find`
 * tries the packed glyphs first, then the bitmaps that `drawAhead` left waiting, and draws the
 * glyph itself as a last resort. Packing looks for room on a shelf of the newest page, adds a
 * shelf when none fits, and starts a page when the shelves reach its end. Lookups and packing
 * share their maps without a lock; the helper threads just rasterize.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <thread>

namespace engine {
namespace {

/// Blank pixels around a glyph. They are drawn with it, so that turned and scaled letters keep smooth edges.
constexpr int kMargin = 1;
constexpr int kShelfHeightStep = 8;
/// Fewer new glyphs than this are drawn on this thread alone, since waking another costs about as much.
constexpr std::size_t kFewGlyphs = 4;
constexpr unsigned kMostHelpers = 5;

Rect rectOf(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t kPrime = 1000003;
    std::size_t hash = std::hash<const Font*>{}(key.font) + key.letter;
    for (const int part : {key.style.size, key.style.spread, key.style.blur, key.style.shift}) {
        hash = hash * kPrime + static_cast<std::size_t>(part);
    }
    return hash;
}

const Glyph& GlyphAtlas::find(Font& font, char32_t letter, const GlyphStyle& style) {
    const Key key{&font, letter, style};
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    const auto ready = drawn.find(key);
    // Packing may empty `glyphs` to start over, so the new entry goes in afterwards. `drawn` is
    // not touched by that, and `ready` stays valid.
    const Glyph packed = pack(ready != drawn.end() ? ready->second : font.rasterize(letter, style));
    if (ready != drawn.end()) drawn.erase(ready);
    return glyphs.emplace(key, packed).first->second;
}

const Glyph* GlyphAtlas::known(const Font& font, char32_t letter, const GlyphStyle& style) const {
    const auto found = glyphs.find({&font, letter, style});
    return found != glyphs.end() ? &found->second : nullptr;
}

void GlyphAtlas::drawAhead(Font& font, std::span<const Wanted> wanted) {
    drawn.clear();
    std::vector<Key> missing;
    for (const auto& [letter, style] : wanted) {
        const Key key{&font, letter, style};
        if (!glyphs.contains(key) && std::ranges::find(missing, key) == missing.end()) missing.push_back(key);
    }
    if (missing.size() < kFewGlyphs) return;
    if (!helpers) helpers = std::make_unique<ParallelLoop>(std::min(kMostHelpers, std::thread::hardware_concurrency()));
    std::vector<GlyphBitmap> bitmaps(missing.size());
    // Each task writes its own slot, so the bitmaps need no lock; the map is filled afterwards on
    // this thread.
    helpers->run(missing.size(), [&](std::size_t index) {
        bitmaps[index] = font.rasterize(missing[index].letter, missing[index].style);
    });
    for (std::size_t index = 0; index < missing.size(); ++index) {
        drawn.emplace(missing[index], std::move(bitmaps[index]));
    }
}

Glyph GlyphAtlas::pack(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    if (bitmap.coverage.empty() || width > kPageSide || height > kPageSide) return {};
    // May start a page, so it has to come before `pages.back()`.
    Shelf& shelf = shelfFor(width, height);
    Picture& page = *pages.back();
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // On a shelf at y 16 with 30 pixels used, the first row starts at (16 + 1) * 1024 + 30 + 1
        // = 17439.
        const std::ptrdiff_t first = (shelf.y + kMargin + row) * kPageSide + shelf.used + kMargin;
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width, page.mask.begin() + first);
    }
    ++page.revision;
    const Rect source = page.sharesOf(rectOf(shelf.used, shelf.y, width, height));
    shelf.used += width;
    // The area's y is its lower edge: a bitmap 12 high with its top at 11 gives 11 + 1 - 14 = -2,
    // a pixel below the ink's own edge at -1.
    return {&page, rectOf(bitmap.left - kMargin, bitmap.top + kMargin - height, width, height), source};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    // Rounds up to a multiple of 8, so 14 becomes 16. The page side is such a multiple too, so a
    // glyph that passed the check in `pack` still fits after rounding.
    const int shelfHeight = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSide) return shelf;
    }
    int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (pages.empty() || y + shelfHeight > kPageSide) {
        startPage();
        y = 0;
    }
    return shelves.emplace_back(Shelf{y, shelfHeight, 0});
}

void GlyphAtlas::startPage() {
    // Quads that wait to be drawn hold their page, so this is safe in the middle of a frame.
    if (pages.size() == kMaxPages) {
        // The glyphs point into the pages, so both go together.
        glyphs.clear();
        pages.clear();
    }
    shelves.clear();
    Picture& page = *pages.emplace_back(std::make_shared<Picture>());
    page.pixels = page.units = {kPageSide, kPageSide};
    page.mask.resize(std::size_t{kPageSide} * kPageSide);
}

}  // namespace engine
