/*
 * Opens each picture or font when its path is first asked for and serves the kept entry from then
 * on. Failures are kept as well, so a bad path is not tried again. For a picture, only the
 * header's facts are filled in here.
 */
#include "engine/render/resources.h"

#include "engine/render/picture.h"
#include "engine/render/picture_header.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultFont = "fonts/arial.ttf";

std::shared_ptr<const Picture> openPicture(std::string_view path) {
    auto picture = std::make_shared<Picture>();
    picture->path = path;
    // Without a header the picture keeps its path and default sizes. With one, pixels become
    // units: 200 pixels at 2 to a unit are 100 units wide.
    if (const auto header = PictureHeader::read(path)) {
        picture->opaque = header->opaque;
        picture->strips = header->strips;
        picture->pixels = {static_cast<float>(header->width), static_cast<float>(header->height)};
        const float perUnit = header->pixelsPerUnit;
        picture->units = {picture->pixels.width / perUnit, picture->pixels.height / perUnit};
        const Rect drawn = header->drawn.value_or(Rect{0, 0, picture->pixels.width, picture->pixels.height});
        picture->drawn = {drawn.x / perUnit, drawn.y / perUnit, drawn.width / perUnit, drawn.height / perUnit};
    }
    return picture;
}

}  // namespace

Resources::Resources() : atlas(std::make_unique<GlyphAtlas>()) {}

Resources::~Resources() = default;

std::shared_ptr<const Picture> Resources::picture(std::string_view path) {
    if (const auto known = pictures.find(path); known != pictures.end()) return known->second;
    return pictures.emplace(path, openPicture(path)).first->second;
}

std::shared_ptr<Font> Resources::font(std::string_view path) {
    if (path.empty()) return font(kDefaultFont);
    if (const auto known = fonts.find(path); known != fonts.end()) return known->second;
    auto opened = std::make_shared<Font>(path);
    // The test of the path ends the recursion when the default font itself is empty. The
    // substitute is stored under the requested path, so both names share one Font.
    if (opened->isEmpty() && path != kDefaultFont) opened = font(kDefaultFont);
    return fonts.emplace(path, std::move(opened)).first->second;
}

}  // namespace engine
