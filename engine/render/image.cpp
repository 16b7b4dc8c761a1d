/*
 * Decodes a whole picture file into memory: its header fixes the size and density, the codec fills
 * a buffer sized from them, and lookups and saving work on that buffer.
 */
#include "engine/render/image.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/picture_codec.h"
#include "engine/render/picture_header.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

}  // namespace

std::optional<Image> Image::load(std::string_view path) {
    const auto header = PictureHeader::read(path);
    // The header reader has already logged why.
    if (!header) return std::nullopt;
    Image image{header->width, header->height, header->pixelsPerUnit, {}};
    // Starts with the codec's spare room and is cut back to exactly four bytes a pixel after
    // decoding.
    image.rgba.resize(decodingRoom(image.width, image.height));
    if (decodePicture(files().read(path).value_or(""), image.width, image.height, image.rgba)) {
        image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * kChannels);
        return image;
    }
    logError("Malformed picture: {}", path);
    return std::nullopt;
}

Size Image::sizeInUnits() const {
    return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
}

std::uint32_t Image::pixelAt(Vec2 point) const {
    const Vec2 at = point * pixelsPerUnit;
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(width) && at.y < static_cast<float>(height);
    if (!inside) return 0;
    // At 2 pixels a unit and a width of 10, the point (1.5, 2.25) is column 3 of row 4, so its
    // bytes start at (4 * 10 + 3) * 4 = 172.
    const std::size_t first = (static_cast<std::size_t>(at.y) * width + static_cast<std::size_t>(at.x)) * kChannels;
    std::uint32_t pixel = 0;
    for (int channel = 0; channel < kChannels; ++channel) pixel = pixel << 8U | rgba[first + channel];
    return pixel;
}

bool Image::savePng(std::string_view path) const {
    return writePng(files().fullPath(path), width, height, rgba.data());
}

}  // namespace engine
