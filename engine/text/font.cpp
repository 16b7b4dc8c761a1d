/*
 * Turns a font file into unhinted measures and drawn glyph bitmaps. Opening the file sets up a
 * HarfBuzz font, which gives widths and kernings in font units, and a first FreeType face, which
 * draws. Widths and kernings are worked out at the first request and kept in maps that have no
 * lock, so those calls belong to one thread at a time. Drawing instead borrows a FreeType face
 * from a locked pool and returns it afterwards, so it can run on several threads.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <array>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr FT_Pos kFixedPerStep = 64 / GlyphStyle::kStepsPerPixel;
constexpr float kUsualCapitalHeight = 0.7F;

template <class T, auto Release>
struct Releaser {
    void operator()(T* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

/// Replaces the shape with its outer border, `spread` further out.
void grow(FT_Library library, FT_Glyph& glyph, FT_Pos spread) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, spread, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

// Copies row by row, since FreeType's rows may be padded: `pitch` is the step between rows, while
// the result holds exactly `width` bytes a row. A blank glyph such as a space gives no coverage.
GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top};
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        const std::uint8_t* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

/// FreeType's faces are for one thread at a time, so each thread that draws takes one of its own.
struct Shapes {
    // Declared before the face, so destroyed after it: closing the library first would free the
    // face, which would then be released twice.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;

    static std::unique_ptr<Shapes> open(const std::string& fullPath) {
        auto shapes = std::make_unique<Shapes>();
        FT_Library newLibrary = nullptr;
        if (FT_Init_FreeType(&newLibrary) != 0) return nullptr;
        shapes->library.reset(newLibrary);
        FT_Face newFace = nullptr;
        if (FT_New_Face(newLibrary, fullPath.c_str(), 0, &newFace) != 0) return nullptr;
        shapes->face.reset(newFace);
        // Bitmap-only fonts have no outlines to scale or grow, and an em of 0 would end up as a
        // divisor in `shareOfSize`.
        if (!FT_IS_SCALABLE(newFace) || newFace->units_per_EM == 0) return nullptr;
        return shapes;
    }
};

// Goes from outline to grown outline to bitmap to blur. A size of 40 steps is 40 * 16 = 640 in
// FreeType's units, or 10 pixels, as a resolution of 0 stands for 72 dpi. A failure to load or
// render gives an empty bitmap.
GlyphBitmap rasterizeWith(Shapes& shapes, char32_t letter, const GlyphStyle& style) {
    FT_Face face = shapes.face.get();
    FT_Glyph glyph = nullptr;
    // Light hinting sharpens the horizontal edges and leaves the spacing alone.
    const bool loaded = FT_Set_Char_Size(face, 0, style.size * kFixedPerStep, 0, 0) == 0 &&
                        FT_Load_Char(face, letter, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0 &&
                        FT_Get_Glyph(face->glyph, &glyph) == 0;
    if (!loaded) return {};
    if (style.spread > 0) grow(shapes.library.get(), glyph, style.spread * kFixedPerStep);
    FT_Vector shift{style.shift * kFixedPerStep, 0};
    GlyphBitmap bitmap;
    // On success the bitmap takes the outline's place in `glyph`; on failure the outline stays.
    // Either way a single release below is right.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/1) == 0) {
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    bitmap.blur(static_cast<float>(style.blur) / GlyphStyle::kStepsPerPixel);
    return bitmap;
}

}  // namespace

/// FreeType draws the shapes. HarfBuzz measures them, because FreeType reads no kerning from OpenType tables.
struct Font::Face {
    std::string fullPath;
    float unitsPerEm = 1;
    Owned<hb_font_t, hb_font_destroy> measures;
    float capitalHeight = kUsualCapitalHeight;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
    std::mutex idleLock;
    /// Faces that no thread is drawing with.
    std::vector<std::unique_ptr<Shapes>> idle;

    bool open(std::string path) {
        fullPath = std::move(path);
        std::unique_ptr<Shapes> shapes = Shapes::open(fullPath);
        if (!shapes) return false;
        FT_Face first = shapes->face.get();
        unitsPerEm = static_cast<float>(first->units_per_EM);
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(fullPath.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
        // HarfBuzz counts references, so the font keeps the face and its file alive after the
        // local handles go. Its scale starts as the units per em, which is why widths go through
        // `shareOfSize`. `isEmpty` tests this handle, so it is set after the checks above.
        measures.reset(hb_font_create(tables.get()));
        // Unscaled metrics are in font units: a capital 1434 high in an em of 2048 gives 0.7.
        if (FT_Load_Char(first, 'H', FT_LOAD_NO_SCALE) == 0) {
            capitalHeight = shareOfSize(first->glyph->metrics.horiBearingY);
        }
        idle.push_back(std::move(shapes));
        return true;
    }

    /// Opens another face when every one is taken.
    std::unique_ptr<Shapes> takeShapes() {
        {
            // The lock ends before a new face is opened, so that reading the file holds up no
            // other thread.
            const std::scoped_lock hold(idleLock);
            if (!idle.empty()) {
                std::unique_ptr<Shapes> shapes = std::move(idle.back());
                idle.pop_back();
                return shapes;
            }
        }
        return Shapes::open(fullPath);
    }

    void giveBack(std::unique_ptr<Shapes> shapes) {
        const std::scoped_lock hold(idleLock);
        idle.push_back(std::move(shapes));
    }

    [[nodiscard]] float shareOfSize(long fontUnits) const { return static_cast<float>(fontUnits) / unitsPerEm; }

    /// Letters are drawn one by one, so nothing may join them.
    [[nodiscard]] float widthOf(std::u32string_view letters) const {
        constexpr std::array kNoJoining{hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END},
                                        hb_feature_t{HB_TAG('c', 'l', 'i', 'g'), 0, 0, HB_FEATURE_GLOBAL_END}};
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        for (const char32_t letter : letters) hb_buffer_add(buffer.get(), letter, 0);
        // Letters added one by one leave the content type unset, and shaping needs it.
        hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
        hb_shape(measures.get(), buffer.get(), kNoJoining.data(), kNoJoining.size());
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        long width = 0;
        for (unsigned index = 0; index < count; ++index) width += positions[index].x_advance;
        return shareOfSize(width);
    }
};

Font::Font(std::string_view path) : face(std::make_unique<Face>()) {
    if (face->open(files().fullPath(path))) return;
    logError("{} font: {}", files().exists(path) ? "Malformed" : "Missing", path);
}

Font::~Font() = default;

bool Font::isEmpty() const {
    return !face->measures;
}

float Font::capitalHeight() const {
    return face->capitalHeight;
}

float Font::advance(char32_t letter) {
    if (isEmpty()) return 0;
    const auto [entry, isNew] = face->advances.try_emplace(letter);
    if (isNew) entry->second = face->widthOf({&letter, 1});
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) {
    if (isEmpty()) return 0;
    // The left letter fills the upper 32 bits and the right one the lower, so AV and VA have
    // entries of their own.
    const auto [entry, isNew] = face->kernings.try_emplace(std::uint64_t{left} << 32U | right);
    // If the pair measures 1.25 and its letters 0.68 and 0.65, the kerning is -0.08.
    if (isNew) entry->second = face->widthOf(std::u32string{left, right}) - advance(left) - advance(right);
    return entry->second;
}

GlyphBitmap Font::rasterize(char32_t letter, const GlyphStyle& style) {
    if (isEmpty()) return {};
    std::unique_ptr<Shapes> shapes = face->takeShapes();
    if (!shapes) return {};
    GlyphBitmap bitmap = rasterizeWith(*shapes, letter, style);
    face->giveBack(std::move(shapes));
    return bitmap;
}

}  // namespace engine
