/*
 * Records the quads of one drawn frame and answers how opaque a quad is at a point and which later
 * quad hides a pixel. Coverage draws the running scene into a watched renderer and lists the
 * possible hiders by square of the window, so that a question looks at a few quads and not at all
 * of them. QuadAlpha does the exact test by mapping a frame point back into the picture. Positions
 * in the draw order serve as quad numbers throughout, and a higher one lies on top.
 */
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

/// The quads that may hide a pixel are listed for squares of the window this many pixels a side.
constexpr int kTile = 32;

/// A picture file's alpha, top row first.
struct Alpha {
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> bytes;
};

/// Each file is read once a process: the tests of a program draw the same pictures again and again.
const Alpha& alphaOfFile(const std::string& path) {
    // A file that cannot be read is kept too, as an empty entry, and is not tried again. A map's
    // entries do not move when others are added, so a QuadAlpha may keep a pointer to the bytes.
    static std::map<std::string, Alpha, std::less<>> read;
    if (const auto known = read.find(path); known != read.end()) return known->second;
    Alpha alpha;
    if (const std::optional<Image> image = Image::load(path)) {
        alpha = {image->width, image->height, {}};
        alpha.bytes.reserve(image->rgba.size() / 4);
        // Pixels are four bytes with alpha last, so bytes 3, 7, 11 and so on are taken.
        for (std::size_t first = 3; first < image->rgba.size(); first += 4) alpha.bytes.push_back(image->rgba[first]);
    }
    return read.emplace(path, std::move(alpha)).first->second;
}

/// Calls `visit` with the index of each square of the window, `columns` to a row, that the pixels meet.
template <class Visit>
void forEachTile(const Rect& pixels, int columns, Visit visit) {
    // The upper edges are exclusive. Pixels 30 to 70 across meet columns 0, 1 and 2, while an edge
    // at exactly 32 does not reach column 1.
    for (int row = static_cast<int>(pixels.y) / kTile; row * kTile < static_cast<int>(pixels.top()); ++row) {
        for (int column = static_cast<int>(pixels.x) / kTile; column * kTile < static_cast<int>(pixels.right());
             ++column) {
            visit(static_cast<std::size_t>(row) * columns + column);
        }
    }
}

}  // namespace

QuadAlpha::QuadAlpha(const DrawnQuad& quad)
    : corner(quad.corner), source(quad.source), clip(quad.clip), opacity(std::min(quad.opacity, kOpaque)) {
    const float determinant = quad.across.x * quad.up.y - quad.across.y * quad.up.x;
    if (determinant != 0) {
        // Inverts the matrix whose columns are the two edges. For edges (100, 0) and (0, 50) it is
        // 0.01, 0, 0, 0.02, so a point (25, 25) from the corner lies at shares 0.25 and 0.5.
        inverse = {quad.up.y / determinant, -quad.up.x / determinant, -quad.across.y / determinant,
                   quad.across.x / determinant};
    }
    const Picture* picture = quad.picture;
    // Leaves bytes null, which makes at() answer with the plain opacity.
    if (picture == nullptr || picture->opaque) return;
    if (picture->isMask()) {
        // Points into the picture itself, so the picture must outlive this object.
        bytes = picture->mask.data();
        columns = picture->columns();
        rows = picture->rows();
        return;
    }
    const Alpha& file = alphaOfFile(picture->path);
    columns = file.columns;
    rows = file.rows;
    // An unreadable file, which the log has named, shows nothing.
    bytes = file.bytes.empty() ? nullptr : file.bytes.data();
    // Null bytes alone would pass for a solid picture, so the opacity has to be zero as well.
    if (bytes == nullptr) opacity = 0;
}

int QuadAlpha::at(Vec2 point) const {
    if (!clip.contains(point)) return 0;
    const Vec2 from = point - corner;
    const float along = inverse[0] * from.x + inverse[1] * from.y;
    const float rising = inverse[2] * from.x + inverse[3] * from.y;
    // The far edges are excluded, so a point on the line between two adjoining quads belongs to
    // one of them.
    if (along < 0 || along >= 1 || rising < 0 || rising >= 1) return 0;
    if (bytes == nullptr) return opacity;
    // Shares rise from the bottom but picture rows run from the top, hence 1 - rising.
    const Vec2 share{source.x + along * source.width, source.y + (1 - rising) * source.height};
    const int column = std::clamp(static_cast<int>(std::floor(share.x * static_cast<float>(columns))), 0, columns - 1);
    // At rising 0, a whole picture of 8 rows gives row 8, which the clamp brings back to 7.
    const int row = std::clamp(static_cast<int>(std::floor(share.y * static_cast<float>(rows))), 0, rows - 1);
    // An alpha of 200 at opacity 128 gives 25600 / 255, cut to 100, which is too little to hide
    // anything.
    return bytes[static_cast<std::size_t>(row) * columns + column] * opacity / kOpaque;
}

Coverage::Coverage() {
    const Size frame = frameSize();
    columns = static_cast<int>(std::ceil(frame.width));
    rows = static_cast<int>(std::ceil(frame.height));
    Renderer renderer;
    // Must be set before the scene draws, as the list is filled by this callback.
    renderer.watchQuads([this](const DrawnQuad& quad) { drawn.push_back(quad); });
    renderer.beginFrame(frame);
    Engine::current().draw(renderer);
    renderer.endFrame();

    // Rounds up, so a window 1000 pixels wide has 32 columns of squares, the last one partly
    // outside.
    tileColumns = (columns + kTile - 1) / kTile;
    hidersByTile.resize(static_cast<std::size_t>(tileColumns) * ((rows + kTile - 1) / kTile));
    alphas.resize(drawn.size());
    // Goes in draw order, which leaves every square's list ascending. Both searches below depend
    // on that.
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        // A glow brightens what lies beneath and hides nothing.
        if (drawn[index].blend != Blend::Normal) continue;
        forEachTile(pixelsUnder(drawn[index]), tileColumns,
                    [&](std::size_t tile) { hidersByTile[tile].push_back(index); });
    }
}

bool Coverage::mayBeHiddenAfter(std::size_t quad) const {
    bool hidden = false;
    forEachTile(pixelsUnder(drawn[quad]), tileColumns, [&](std::size_t tile) {
        // The last entry is the highest, so it alone decides. In a square listing 3, 7 and 12,
        // quad 7 may be hidden and quad 12 may not. Alpha is not read, so a yes is only a maybe.
        hidden = hidden || (!hidersByTile[tile].empty() && hidersByTile[tile].back() > quad);
    });
    return hidden;
}

int Coverage::hiddenAfter(std::size_t quad, Pixel pixel) const {
    const auto& hiders = hidersByTile[(pixel.row / kTile) * tileColumns + pixel.column / kTile];
    // Walks from the top down and stops at the quad itself, so the first match is the uppermost
    // hider. The pixel must lie within the window, as the index is not checked.
    for (auto later = hiders.rbegin(); later != hiders.rend() && *later > quad; ++later) {
        std::optional<QuadAlpha>& alpha = alphas[*later];
        // Built on the first question and kept, so later pixels under the same quad reuse it.
        if (!alpha) alpha.emplace(drawn[*later]);
        if (alpha->at(pixel.middle()) >= kHides) return static_cast<int>(*later);
    }
    return -1;
}

Rect boundsOf(const DrawnQuad& quad) {
    // All four corners count, since a turned or mirrored quad may have any of them lowest.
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
    // Rounds outwards to whole pixels: 10.4 to 20.2 becomes 10 to 21.
    const float left = std::clamp(std::floor(box.x), 0.0F, static_cast<float>(columns));
    const float bottom = std::clamp(std::floor(box.y), 0.0F, static_cast<float>(rows));
    // The lower limit is left, so the width is never negative. A quad from 900 to 950 in a window
    // of 800 gets 800 on both sides, which is empty.
    const float right = std::clamp(std::ceil(box.right()), left, static_cast<float>(columns));
    const float upper = std::clamp(std::ceil(box.top()), bottom, static_cast<float>(rows));
    return {left, bottom, right - left, upper - bottom};
}

}  // namespace test_support
