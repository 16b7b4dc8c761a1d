/*
 * Softens a glyph's coverage with a bell-shaped blur. One list of weights serves both directions:
 * each pass blurs the rows and transposes the result, so the second pass blurs the former columns
 * and restores the orientation.
 */
#include "engine/text/glyph_bitmap.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace engine {
namespace {

// The radius, which must be above 0, is two standard deviations: at radius 2 the raw weights are
// 0.14, 0.61, 1, 0.61 and 0.14. Scaled to a sum of 1, they keep solid ink at 255 and let no pixel
// pass it.
std::vector<float> bellCurve(float radius, int reach) {
    std::vector<float> weights;
    for (int offset = -reach; offset <= reach; ++offset) {
        const float deviations = 2 * static_cast<float>(offset) / radius;
        weights.push_back(std::exp(-deviations * deviations / 2));
    }
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.F);
    for (float& weight : weights) weight /= sum;
    return weights;
}

/// Blurs along the rows and turns them into columns, so that doing it twice blurs both ways.
void blurRowsAndTranspose(GlyphBitmap& bitmap, const std::vector<float>& weights) {
    const int taps = static_cast<int>(weights.size());
    const int length = bitmap.width + taps - 1;
    std::vector<std::uint8_t> turned(static_cast<std::size_t>(length) * bitmap.height);
    for (int row = 0; row < bitmap.height; ++row) {
        for (int x = 0; x < length; ++x) {
            float sum = 0;
            for (int tap = 0; tap < taps; ++tap) {
                // Taps count from 0 instead of `-reach`, which moves the ink by `reach`; `blur`
                // makes up for it in `left` and `top`.
                const int from = x - tap;
                if (from < 0 || from >= bitmap.width) continue;
                sum += weights[tap] * static_cast<float>(bitmap.coverage[row * bitmap.width + from]);
            }
            turned[x * bitmap.height + row] = static_cast<std::uint8_t>(std::lround(sum));
        }
    }
    bitmap.coverage = std::move(turned);
    bitmap.width = std::exchange(bitmap.height, length);
}

}  // namespace

void GlyphBitmap::blur(float radius) {
    if (radius <= 0 || coverage.empty()) return;
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<float> weights = bellCurve(radius, reach);
    blurRowsAndTranspose(*this, weights);
    blurRowsAndTranspose(*this, weights);
    left -= reach;
    top += reach;
}

}  // namespace engine
