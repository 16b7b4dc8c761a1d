/*
 * Prepares RGBA bytes for a texture, in place. premultiply comes first and only once, since a
 * second pass would darken the colours again; makeMipmaps then averages each level into the next
 * through halve. mipmapBytes walks the same sizes as makeMipmaps, so the two must change together.
 */
#include "engine/render/texels.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/base/color.h"

namespace engine {

namespace {

std::uint8_t premultiplied(int colour, int alpha) {
    return static_cast<std::uint8_t>((colour * alpha + kOpaque / 2) / kOpaque);
}

#ifdef __SSE2__
/// Four pixels at once. For a product up to 255 * 255, (x + 128 + ((x + 128) >> 8)) >> 8 is (x + 127) / 255; the
/// opacity is multiplied by 255, which leaves it as it is.
bool premultiplyFour(std::uint8_t* pixels) {
    // The comparison yields one bit per byte, and these four belong to the opacities. When all are
    // 255 the pixels need no change and nothing is written.
    constexpr int kAlphaBits = 0x8888;
    __m128i four;
    std::memcpy(&four, pixels, sizeof four);
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(four, _mm_set1_epi8(-1))) & kAlphaBits) == kAlphaBits) return true;
    const __m128i zero = _mm_setzero_si128();
    // The arguments run from the highest lane down, so the zeros fall on the opacity lanes, which
    // the next constant fills with 255.
    const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphas = _mm_set_epi16(kOpaque, 0, 0, 0, kOpaque, 0, 0, 0);
    const __m128i half = _mm_set1_epi16(kOpaque / 2 + 1);
    const auto multiply = [&](__m128i two) {
        // Copies each pixel's opacity, its fourth lane, over all four of its lanes.
        const __m128i spread = _mm_shufflehi_epi16(_mm_shufflelo_epi16(two, 0xFF), 0xFF);
        const __m128i factor = _mm_or_si128(_mm_and_si128(spread, colours), alphas);
        // The largest sum, 65025 + 128 + 254, still fits in 16 unsigned bits, so nothing wraps.
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(two, factor), half);
        return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
    };
    four = _mm_packus_epi16(multiply(_mm_unpacklo_epi8(four, zero)), multiply(_mm_unpackhi_epi8(four, zero)));
    std::memcpy(pixels, &four, sizeof four);
    return false;
}
#endif

/// The side of the level below one of that side.
int halfOf(int side) {
    return std::max(side / 2, 1);
}

}  // namespace

bool premultiply(std::span<std::uint8_t> rgba) {
    bool opaque = true;
    std::size_t first = 0;
#ifdef __SSE2__
    for (constexpr std::size_t kFour = 16; first + kFour <= rgba.size(); first += kFour) {
        // The call stands before the &&, or the first translucent block would stop all later ones
        // from being multiplied.
        opaque = premultiplyFour(&rgba[first]) && opaque;
    }
#endif
    // Takes the pixels left after the blocks of four, or all of them without SSE2. The size must
    // be a multiple of 4.
    for (; first < rgba.size(); first += 4) {
        std::uint8_t* pixel = &rgba[first];
        const int alpha = pixel[3];
        if (alpha == kOpaque) continue;
        opaque = false;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = premultiplied(pixel[channel], alpha);
    }
    return opaque;
}

void halve(const std::uint8_t* from, std::uint8_t* to, int width, int height) {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{width} * 4;
    // On a side of one pixel the neighbour is the pixel itself, so nothing outside the picture is
    // read.
    const std::ptrdiff_t right = width > 1 ? 4 : 0;
    const std::ptrdiff_t below = height > 1 ? rowBytes : 0;
    // Writing never overtakes reading, so the two may be one.
    std::uint8_t* out = to;
    // An odd side loses its last row or column: a width of 5 gives 2, and column 4 is not read.
    for (std::ptrdiff_t row = 0; row < halfOf(height); ++row) {
        for (std::ptrdiff_t column = 0; column < halfOf(width); ++column) {
            const std::uint8_t* first = from + row * 2 * rowBytes + column * 2 * 4;
            for (const std::uint8_t* in = first; in < first + 4; ++in) {
                *out++ = static_cast<std::uint8_t>((in[0] + in[right] + in[below] + in[below + right] + 2) / 4);
            }
        }
    }
}

// For 4 by 2 the levels are 2 by 1 and 1 by 1, so 8 + 4 = 12 bytes; a single pixel needs none.
std::size_t mipmapBytes(int width, int height) {
    std::size_t bytes = 0;
    for (; width > 1 || height > 1; width = halfOf(width), height = halfOf(height)) {
        bytes += std::size_t{4} * halfOf(width) * halfOf(height);
    }
    return bytes;
}

void makeMipmaps(std::uint8_t* rgba, int width, int height) {
    for (; width > 1 || height > 1; width = halfOf(width), height = halfOf(height)) {
        // Each level starts right where the one above ends and is the source of the next.
        std::uint8_t* below = rgba + std::size_t{4} * width * height;
        halve(rgba, below, width, height);
        rgba = below;
    }
}

}  // namespace engine
