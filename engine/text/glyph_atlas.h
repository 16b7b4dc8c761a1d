#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/parallel_loop.h"
#include "engine/render/picture.h"
#include "engine/text/font.h"

namespace engine {

struct Glyph {
    /// Null for a letter that leaves no ink.
    const Picture* page = nullptr;
    /// In pixels from the pen, y up.
    Rect area{};
    /// In shares of the page.
    Rect source{};
};

/// The glyphs of all fonts and sizes, packed into a few pages so that all text shares its draw calls. When the last
/// page is full it starts again from nothing, which bounds its size.
class GlyphAtlas {
public:
    static constexpr int kPageSide = 1024;
    static constexpr std::size_t kMaxPages = 4;

    struct Wanted {
        char32_t letter;
        GlyphStyle style;
    };

    /// Draws the glyph when it is new. The answer holds until the next call.
    const Glyph& find(Font& font, char32_t letter, const GlyphStyle& style);
    /// Null unless the glyph has been found before; it holds as an answer of `find` does.
    [[nodiscard]] const Glyph* known(const Font& font, char32_t letter, const GlyphStyle& style) const;
    /// Draws the new ones among glyphs about to be found, on several threads when there are many, so that a text
    /// that appears costs a frame little more than one that was seen before. They are packed as they are found.
    void drawAhead(Font& font, std::span<const Wanted> wanted);
    [[nodiscard]] std::size_t pageCount() const { return pages.size(); }

private:
    struct Key {
        const Font* font;
        char32_t letter;
        GlyphStyle style;

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    /// A row of the latest page, filled from the left with glyphs of about one height.
    struct Shelf {
        int y;
        int height;
        int used;
    };

    Glyph pack(const GlyphBitmap& bitmap);
    Shelf& shelfFor(int width, int height);
    void startPage();

    std::unordered_map<Key, Glyph, KeyHash> glyphs;
    /// Drawn ahead and not yet found.
    std::unordered_map<Key, GlyphBitmap, KeyHash> drawn;
    /// Started when first needed.
    std::unique_ptr<ParallelLoop> helpers;
    std::vector<std::shared_ptr<Picture>> pages;
    std::vector<Shelf> shelves;
};

}  // namespace engine
