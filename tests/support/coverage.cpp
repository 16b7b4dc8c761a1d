#include "tests/support/coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ranges>
#include <string>

#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace test_support {
namespace {

using namespace engine;

/// The window is looked within in squares of this many pixels a side.
constexpr int kTile = 16;

/// A picture file's alpha, top row first.
struct Alpha {
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> bytes;
};

/// Each file is read once a process: the tests of a program draw the same pictures again and again.
const Alpha& alphaOfFile(const std::string& path) {
    static std::map<std::string, Alpha, std::less<>> read;
    if (const auto known = read.find(path); known != read.end()) return known->second;
    Alpha alpha;
    if (const std::optional<Image> image = Image::load(path)) {
        alpha = {image->width, image->height, {}};
        alpha.bytes.reserve(image->rgba.size() / 4);
        for (std::size_t first = 3; first < image->rgba.size(); first += 4) alpha.bytes.push_back(image->rgba[first]);
    }
    return read.emplace(path, std::move(alpha)).first->second;
}

/// The alpha of the texel at shares of the picture from its top-left corner.
int texelAlpha(const Picture& picture, Vec2 share) {
    if (picture.opaque) return kOpaque;
    const bool mask = picture.isMask();
    const Alpha* file = mask ? nullptr : &alphaOfFile(picture.path);
    const int columns = mask ? picture.columns() : file->columns;
    const int rows = mask ? picture.rows() : file->rows;
    if (columns == 0 || rows == 0) return 0;
    const int column = std::clamp(static_cast<int>(std::floor(share.x * static_cast<float>(columns))), 0, columns - 1);
    const int row = std::clamp(static_cast<int>(std::floor(share.y * static_cast<float>(rows))), 0, rows - 1);
    const std::size_t at = static_cast<std::size_t>(row) * columns + column;
    return mask ? picture.mask[at] : file->bytes[at];
}

}  // namespace

Coverage::Coverage() {
    const Size frame = frameSize();
    columns = static_cast<int>(std::ceil(frame.width));
    rows = static_cast<int>(std::ceil(frame.height));
    Renderer renderer;
    renderer.watchQuads([this](const DrawnQuad& quad) { drawn.push_back(quad); });
    renderer.beginFrame(frame);
    Engine::current().draw(renderer);
    renderer.endFrame();
}

void Coverage::lookWithin(std::span<const Rect> parts) {
    const int tileColumns = (columns + kTile - 1) / kTile;
    const int tileRows = (rows + kTile - 1) / kTile;
    tilesLooked.assign(static_cast<std::size_t>(tileColumns) * tileRows, false);
    for (const Rect& part : parts) {
        const int left = std::max(0, static_cast<int>(std::floor(part.x)) / kTile);
        const int right = std::min(tileColumns - 1, static_cast<int>(std::floor(part.right())) / kTile);
        const int bottom = std::max(0, static_cast<int>(std::floor(part.y)) / kTile);
        const int upper = std::min(tileRows - 1, static_cast<int>(std::floor(part.top())) / kTile);
        for (int row = bottom; row <= upper; ++row) {
            for (int column = left; column <= right; ++column) tilesLooked[row * tileColumns + column] = true;
        }
    }
    top.assign(static_cast<std::size_t>(columns) * rows, -1);
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const DrawnQuad& quad = drawn[index];
        // A glow brightens what lies beneath and hides nothing.
        if (quad.blend != Blend::Normal) continue;
        const Rect under = pixelsUnder(quad);
        for (int tileRow = static_cast<int>(under.y) / kTile; tileRow * kTile < static_cast<int>(under.top());
             ++tileRow) {
            for (int tileColumn = static_cast<int>(under.x) / kTile;
                 tileColumn * kTile < static_cast<int>(under.right()); ++tileColumn) {
                if (!tilesLooked[tileRow * tileColumns + tileColumn]) continue;
                const Rect tile{static_cast<float>(tileColumn * kTile), static_cast<float>(tileRow * kTile), kTile,
                                kTile};
                DrawnQuad within = quad;
                within.clip = quad.clip.intersection(tile);
                forEachPixel(within, [&](Pixel pixel, int alpha) {
                    if (alpha >= kHides) top[indexOf(pixel)] = static_cast<int>(index);
                });
            }
        }
    }
}

int Coverage::topAt(Pixel pixel) const {
    return top.empty() ? -1 : top[indexOf(pixel)];
}

int Coverage::alphaAt(const DrawnQuad& quad, Vec2 point) {
    if (!quad.clip.contains(point)) return 0;
    const float determinant = quad.across.x * quad.up.y - quad.across.y * quad.up.x;
    if (determinant == 0) return 0;
    const Vec2 from = point - quad.corner;
    const float along = (from.x * quad.up.y - from.y * quad.up.x) / determinant;
    const float rising = (quad.across.x * from.y - quad.across.y * from.x) / determinant;
    if (along < 0 || along >= 1 || rising < 0 || rising >= 1) return 0;
    const Rect& source = quad.source;
    const Vec2 share{source.x + along * source.width, source.y + (1 - rising) * source.height};
    const int alpha = quad.picture != nullptr ? texelAlpha(*quad.picture, share) : kOpaque;
    return alpha * std::min(quad.opacity, kOpaque) / kOpaque;
}

Rect boundsOf(const DrawnQuad& quad) {
    const std::array<Vec2, 4> corners{quad.corner, quad.corner + quad.across, quad.corner + quad.up,
                                      quad.corner + quad.across + quad.up};
    const auto [lowX, highX] = std::ranges::minmax(corners | std::views::transform(&Vec2::x));
    const auto [lowY, highY] = std::ranges::minmax(corners | std::views::transform(&Vec2::y));
    return {lowX, lowY, highX - lowX, highY - lowY};
}

Rect joined(const Rect& one, const Rect& other) {
    const float left = std::min(one.x, other.x);
    const float bottom = std::min(one.y, other.y);
    return {left, bottom, std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom};
}

Rect Coverage::pixelsUnder(const DrawnQuad& quad) const {
    const Rect box = boundsOf(quad).intersection(quad.clip);
    const float left = std::clamp(std::floor(box.x), 0.0F, static_cast<float>(columns));
    const float bottom = std::clamp(std::floor(box.y), 0.0F, static_cast<float>(rows));
    const float right = std::clamp(std::ceil(box.right()), left, static_cast<float>(columns));
    const float upper = std::clamp(std::ceil(box.top()), bottom, static_cast<float>(rows));
    return {left, bottom, right - left, upper - bottom};
}

std::size_t Coverage::indexOf(Pixel pixel) const {
    return static_cast<std::size_t>(pixel.row) * columns + pixel.column;
}

}  // namespace test_support
