#include "engine/render/plain_png.h"

#include <libdeflate.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
constexpr int kRgba = 6;
/// Reading a pixel as four bytes may pass the end of the last row by one.
constexpr std::size_t kSlack = 16;

enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

std::uint32_t bigEndian(const char* bytes) {
    std::uint32_t value = 0;
    for (int index = 0; index < 4; ++index) value = value << 8U | static_cast<unsigned char>(bytes[index]);
    return value;
}

/// Ancillary chunks whose meaning the general reader ignores when it gives RGBA.
bool changesNoPixel(std::string_view kind) {
    for (const std::string_view harmless : {"pHYs", "bKGD", "tEXt", "zTXt", "iTXt", "tIME"}) {
        if (kind == harmless) return true;
    }
    return false;
}

/// Of that size, 8 bits a channel, RGB or RGBA, the only compression and filtering, and no interlacing.
bool isPlainHeader(std::string_view header, int width, int height) {
    constexpr std::string_view kRgbForm("\x08\x02\0\0\0", 5);
    constexpr std::string_view kRgbaForm("\x08\x06\0\0\0", 5);
    const std::string_view form = header.substr(8);
    return std::cmp_equal(bigEndian(header.data()), width) && std::cmp_equal(bigEndian(&header[4]), height) &&
           (form == kRgbForm || form == kRgbaForm);
}

/// The compressed rows, and how many bytes each pixel has.
struct Stream {
    std::string_view pixels;
    /// Holds the pixels when they come in several chunks.
    std::string joined;
    int channels = 0;
};

/// Walks the chunks, checking each. Null when the file is not a plain PNG of that size.
std::unique_ptr<Stream> readChunks(std::string_view bytes, int width, int height) {
    constexpr std::size_t kHeaderBytes = 13;
    if (!bytes.starts_with(kSignature)) return nullptr;
    auto stream = std::make_unique<Stream>();
    std::vector<std::string_view> parts;
    for (std::size_t at = kSignature.size(); at + 12 <= bytes.size();) {
        const std::size_t length = bigEndian(&bytes[at]);
        if (length > bytes.size() - at - 12) return nullptr;
        const std::string_view kind = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        const auto* checked = reinterpret_cast<const unsigned char*>(&bytes[at + 4]);
        if (libdeflate_crc32(0, checked, length + 4) != bigEndian(&bytes[at + 8 + length])) return nullptr;
        at += length + 12;
        if (kind == "IHDR") {
            if (length != kHeaderBytes || !isPlainHeader(data, width, height)) return nullptr;
            stream->channels = data[9] == kRgba ? 4 : 3;
        } else if (kind == "IDAT") {
            parts.push_back(data);
        } else if (kind == "IEND") {
            break;
        } else if (!changesNoPixel(kind)) {
            return nullptr;
        }
    }
    if (stream->channels == 0 || parts.empty()) return nullptr;
    if (parts.size() == 1) {
        stream->pixels = parts.front();
    } else {
        for (const std::string_view part : parts) stream->joined += part;
        stream->pixels = stream->joined;
    }
    return stream;
}

#ifndef __SSE2__
int paethPredictor(int left, int above, int aboveLeft) {
    const int towardsLeft = std::abs(above - aboveLeft);
    const int towardsAbove = std::abs(left - aboveLeft);
    const int towardsBoth = std::abs(left + above - 2 * aboveLeft);
    const int second = towardsAbove <= towardsBoth ? above : aboveLeft;
    return towardsLeft <= towardsAbove && towardsLeft <= towardsBoth ? left : second;
}
#endif

/// Each pixel depends on the one before it, so a whole pixel is worked at once.
template <int kChannels>
void unfilterPaeth(std::uint8_t* row, const std::uint8_t* above, std::size_t bytes) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const auto load = [zero](const std::uint8_t* pixel) {
        std::int32_t value = 0;
        std::memcpy(&value, pixel, 4);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(value), zero);
    };
    const auto magnitude = [zero](__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(zero, value)); };
    const auto choose = [](__m128i mask, __m128i ifSet, __m128i otherwise) {
        return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, otherwise));
    };
    // The fourth byte of an RGB pixel belongs to the next one, and goes back as it came.
    const __m128i own = kChannels == 4 ? _mm_set1_epi16(-1) : _mm_set_epi16(0, 0, 0, 0, 0, -1, -1, -1);
    const __m128i lowBytes = _mm_set1_epi16(0xFF);
    __m128i left = zero;
    __m128i aboveLeft = zero;
    for (std::size_t at = 0; at < bytes; at += kChannels) {
        const __m128i up = load(above + at);
        const __m128i towardsLeft = _mm_sub_epi16(up, aboveLeft);
        const __m128i towardsAbove = _mm_sub_epi16(left, aboveLeft);
        const __m128i both = magnitude(_mm_add_epi16(towardsLeft, towardsAbove));
        const __m128i leftDistance = magnitude(towardsLeft);
        const __m128i aboveDistance = magnitude(towardsAbove);
        const __m128i least = _mm_min_epi16(both, _mm_min_epi16(leftDistance, aboveDistance));
        const __m128i predicted = choose(_mm_cmpeq_epi16(least, leftDistance), left,
                                         choose(_mm_cmpeq_epi16(least, aboveDistance), up, aboveLeft));
        left = _mm_and_si128(_mm_add_epi16(load(row + at), _mm_and_si128(predicted, own)), lowBytes);
        const auto packed = _mm_cvtsi128_si32(_mm_packus_epi16(left, left));
        std::memcpy(row + at, &packed, kChannels);
        aboveLeft = up;
    }
#else
    for (std::size_t at = 0; at < bytes; ++at) {
        const bool first = at < std::size_t{kChannels};
        const int left = first ? 0 : row[at - kChannels];
        const int aboveLeft = first ? 0 : above[at - kChannels];
        row[at] = static_cast<std::uint8_t>(row[at] + paethPredictor(left, above[at], aboveLeft));
    }
#endif
}

template <int kChannels>
bool unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t bytes) {
    switch (filter) {
        case kNone: return true;
        case kSub:
            for (std::size_t at = kChannels; at < bytes; ++at) row[at] += row[at - kChannels];
            return true;
        case kUp:
            for (std::size_t at = 0; at < bytes; ++at) row[at] += above[at];
            return true;
        case kAverage:
            for (std::size_t at = 0; at < kChannels; ++at) row[at] += above[at] / 2;
            for (std::size_t at = kChannels; at < bytes; ++at) {
                row[at] += static_cast<std::uint8_t>((row[at - kChannels] + above[at]) / 2);
            }
            return true;
        case kPaeth: unfilterPaeth<kChannels>(row, above, bytes); return true;
        default: return false;
    }
}

/// The rows lie from the start of `room`, each moved to its place once it is unfiltered.
bool unfilterRgba(std::uint8_t* room, int width, int height, const std::uint8_t* zeros) {
    const std::size_t rowBytes = std::size_t{4} * width;
    const std::uint8_t* above = zeros;
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
        std::uint8_t* stored = room + row * (rowBytes + 1);
        if (!unfilter<4>(stored[0], stored + 1, above, rowBytes)) return false;
        std::uint8_t* placed = room + row * rowBytes;
        std::memmove(placed, stored + 1, rowBytes);
        above = placed;
    }
    return true;
}

void addOpaqueAlpha(const std::uint8_t* rgb, std::uint8_t* rgba, int width) {
    for (int column = 0; column < width; ++column, rgb += 3, rgba += 4) {
        rgba[0] = rgb[0];
        rgba[1] = rgb[1];
        rgba[2] = rgb[2];
        rgba[3] = 0xFF;
    }
}

/// The rows lie at the end of `room`, each widened in its place one row late, since the next needs it unfiltered.
/// Widening never overtakes the rows still to be read.
bool unfilterRgb(std::uint8_t* room, std::size_t start, int width, int height, const std::uint8_t* zeros) {
    const std::size_t rowBytes = std::size_t{3} * width;
    const auto stored = [=](std::size_t row) { return room + start + row * (rowBytes + 1); };
    const std::uint8_t* above = zeros;
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
        if (!unfilter<3>(stored(row)[0], stored(row) + 1, above, rowBytes)) return false;
        if (row > 0) addOpaqueAlpha(stored(row - 1) + 1, room + (row - 1) * 4 * width, width);
        above = stored(row) + 1;
    }
    addOpaqueAlpha(stored(height - 1) + 1, room + (height - 1) * std::size_t{4} * width, width);
    return true;
}

}  // namespace

std::size_t plainPngRoom(int width, int height) {
    return static_cast<std::size_t>(height) * (std::size_t{4} * width + 1) + kSlack;
}

bool decodePlainPng(std::string_view bytes, int width, int height, std::span<std::uint8_t> room) {
    if (width <= 0 || height <= 0 || room.size() < plainPngRoom(width, height)) return false;
    const auto stream = readChunks(bytes, width, height);
    if (!stream) return false;
    const std::size_t storedBytes =
        static_cast<std::size_t>(height) * (static_cast<std::size_t>(stream->channels) * width + 1);
    const std::size_t start = stream->channels == 4 ? 0 : room.size() - kSlack - storedBytes;

    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    std::size_t inflated = 0;
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), stream->pixels.data(), stream->pixels.size(), &room[start],
                                   storedBytes, &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != storedBytes) {
        return false;
    }
    const std::vector<std::uint8_t> zeros(std::size_t{4} * width + kSlack);
    return stream->channels == 4 ? unfilterRgba(room.data(), width, height, zeros.data())
                                 : unfilterRgb(room.data(), start, width, height, zeros.data());
}

}  // namespace engine
