#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/picture_header.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface decodeToRgba(const std::string& fullPath) {
    Surface decoded(IMG_Load(fullPath.c_str()), SDL_FreeSurface);
    if (!decoded || decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    return {SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

}  // namespace

std::optional<Image> Image::load(std::string_view path) {
    const auto header = PictureHeader::read(path);
    if (!header) return std::nullopt;
    const Surface surface = decodeToRgba(files().fullPath(path));
    if (!surface) {
        logError("Malformed picture: {}", path);
        return std::nullopt;
    }
    // Rows of four-byte pixels need no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    const std::ptrdiff_t bytes = std::ptrdiff_t{surface->pitch} * surface->h;
    return Image{surface->w, surface->h, header->pixelsPerUnit, {pixels, pixels + bytes}};
}

Size Image::sizeInUnits() const {
    return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
}

std::uint32_t Image::pixelAt(Vec2 point) const {
    const Vec2 at = point * pixelsPerUnit;
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(width) && at.y < static_cast<float>(height);
    if (!inside) return 0;
    const std::size_t first = (static_cast<std::size_t>(at.y) * width + static_cast<std::size_t>(at.x)) * kChannels;
    std::uint32_t pixel = 0;
    for (int channel = 0; channel < kChannels; ++channel) pixel = pixel << 8U | rgba[first + channel];
    return pixel;
}

bool Image::savePng(std::string_view path) const {
    // The surface only borrows the pixels, and saving does not write to them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                             kChannels * 8, width * kChannels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), files().fullPath(path).c_str()) == 0;
}

}  // namespace engine
