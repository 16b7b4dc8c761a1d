#include "engine/render/plain_png.h"

#include <libdeflate.h>
// The stream reads its input through a pointer to constant bytes.
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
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

/// Ancillary chunks whose meaning the general reader ignores when it gives RGBA, and where the art lies.
bool changesNoPixel(std::string_view kind) {
    for (const std::string_view harmless : {"pHYs", "drAW", "bKGD", "tEXt", "zTXt", "iTXt", "tIME"}) {
        if (kind == harmless) return true;
    }
    return false;
}

/// What the header says, in the order of its bytes.
struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t depth = 0;
    std::uint8_t colour = 0;
    std::uint8_t compression = 0;
    std::uint8_t filtering = 0;
    std::uint8_t interlaced = 0;
};

constexpr std::size_t kHeaderBytes = 13;

Header headerOf(std::string_view data) {
    return {bigEndian(data.data()),
            bigEndian(&data[4]),
            static_cast<std::uint8_t>(data[8]),
            static_cast<std::uint8_t>(data[9]),
            static_cast<std::uint8_t>(data[10]),
            static_cast<std::uint8_t>(data[11]),
            static_cast<std::uint8_t>(data[12])};
}

bool isOfSize(const Header& header, int width, int height) {
    return width > 0 && height > 0 && std::cmp_equal(header.width, width) && std::cmp_equal(header.height, height);
}

/// 8 bits a channel, RGB or RGBA, the only compression and filtering, and no interlacing.
bool isPlainForm(const Header& header) {
    constexpr int kRgb = 2;
    return header.depth == 8 && (header.colour == kRgb || header.colour == kRgba) && header.compression == 0 &&
           header.filtering == 0 && header.interlaced == 0;
}

/// The bytes of the rows of a pass over a picture of that many bits a pixel, each row led by its filter.
std::size_t passBytes(std::size_t columns, std::size_t rows, std::size_t bits) {
    return columns == 0 ? 0 : rows * (1 + (columns * bits + 7) / 8);
}

/// What the pixels inflate to, as the header says: nothing for a colour that no PNG has.
std::size_t storedBytes(const Header& header) {
    constexpr std::array<int, 7> kChannelsOfColour{1, 0, 3, 1, 2, 0, 4};
    const int channels = header.colour < kChannelsOfColour.size() ? kChannelsOfColour.at(header.colour) : 0;
    const std::size_t bits = std::size_t{header.depth} * channels;
    if (bits == 0) return 0;
    if (header.interlaced == 0) return passBytes(header.width, header.height, bits);
    // The seven passes of interlacing: where each begins, and its steps, across and down.
    constexpr std::array<int, 7> kLeft{0, 4, 0, 2, 0, 1, 0};
    constexpr std::array<int, 7> kTop{0, 0, 4, 0, 2, 0, 1};
    constexpr std::array<int, 7> kAcross{8, 8, 4, 4, 2, 2, 1};
    constexpr std::array<int, 7> kDown{8, 8, 8, 4, 4, 2, 2};
    std::size_t bytes = 0;
    for (std::size_t pass = 0; pass < kLeft.size(); ++pass) {
        const auto count = [](std::size_t side, int first, int step) {
            return side > static_cast<std::size_t>(first) ? (side - first + step - 1) / step : 0;
        };
        bytes += passBytes(count(header.width, kLeft[pass], kAcross[pass]),
                           count(header.height, kTop[pass], kDown[pass]), bits);
    }
    return bytes;
}

/// The header and the compressed rows.
struct Stream {
    Header header;
    std::string_view pixels;
    /// Holds the pixels when they come in several chunks.
    std::string joined;
    /// Every chunk is one that the general reader ignores when it gives RGBA, or one this reader knows.
    bool plain = true;
    /// Said by an `stRP` chunk: every so many rows the stream starts afresh on a byte of its own, at these offsets.
    std::size_t stripRows = 0;
    std::vector<std::size_t> stripStarts;

    [[nodiscard]] int channels() const { return header.colour == kRgba ? 4 : 3; }
};

/// A malformed index leaves the picture to be read in one piece.
void readStripIndex(std::string_view data, Stream& stream) {
    if (data.size() < 8 || data.size() % 4 != 0) return;
    stream.stripRows = bigEndian(data.data());
    for (std::size_t at = 4; at < data.size(); at += 4) stream.stripStarts.push_back(bigEndian(&data[at]));
}

/// Walks the chunks, checking each. False when the file is damaged, or has no header or pixels.
bool readChunks(std::string_view bytes, Stream& stream) {
    if (!bytes.starts_with(kSignature)) return false;
    std::vector<std::string_view> parts;
    bool headed = false;
    for (std::size_t at = kSignature.size(); at + 12 <= bytes.size();) {
        const std::size_t length = bigEndian(&bytes[at]);
        if (length > bytes.size() - at - 12) return false;
        const std::string_view kind = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        const auto* checked = reinterpret_cast<const unsigned char*>(&bytes[at + 4]);
        if (libdeflate_crc32(0, checked, length + 4) != bigEndian(&bytes[at + 8 + length])) return false;
        at += length + 12;
        if (kind == "IHDR") {
            if (length != kHeaderBytes) return false;
            stream.header = headerOf(data);
            headed = true;
        } else if (kind == "IDAT") {
            parts.push_back(data);
        } else if (kind == "IEND") {
            break;
        } else if (kind == "stRP") {
            readStripIndex(data, stream);
        } else if (!changesNoPixel(kind)) {
            stream.plain = false;
        }
    }
    if (!headed || parts.empty()) return false;
    if (parts.size() == 1) {
        stream.pixels = parts.front();
    } else {
        for (const std::string_view part : parts) stream.joined += part;
        stream.pixels = stream.joined;
    }
    return true;
}

/// Inflates the stream into a small room over and over, only to count what comes out.
bool inflatesWithin(std::string_view compressed, std::size_t most) {
    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK) return false;
    std::vector<Bytef> room(std::size_t{1} << 16U);
    inflater.next_in = reinterpret_cast<const Bytef*>(compressed.data());
    inflater.avail_in = static_cast<uInt>(std::min<std::size_t>(compressed.size(), UINT32_MAX));
    std::size_t inflated = 0;
    for (int status = Z_OK; status == Z_OK && inflated <= most;) {
        inflater.next_out = room.data();
        inflater.avail_out = static_cast<uInt>(room.size());
        status = inflate(&inflater, Z_NO_FLUSH);
        inflated += room.size() - inflater.avail_out;
    }
    inflateEnd(&inflater);
    return inflated <= most;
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

template <int kChannels>
void placeRow(const std::uint8_t* row, std::uint8_t* rgba, int width) {
    if constexpr (kChannels == 4) {
        std::memcpy(rgba, row, std::size_t{4} * width);
    } else {
        addOpaqueAlpha(row, rgba, width);
    }
}

/// The stream ends on a checksum of the rows, which the chunks' own checksums make needless to read again.
constexpr std::size_t kChecksum = 4;

/// The index must name a start for every strip, each after the one before and inside the stream.
bool indexFits(const Stream& stream, int height) {
    const std::vector<std::size_t>& starts = stream.stripStarts;
    constexpr std::size_t kZlibHeader = 2;
    if (stream.stripRows == 0 || stream.stripRows > static_cast<std::size_t>(height)) return false;
    const std::size_t strips = (static_cast<std::size_t>(height) + stream.stripRows - 1) / stream.stripRows;
    return starts.size() == strips && starts.front() >= kZlibHeader &&
           std::ranges::adjacent_find(starts, std::greater_equal{}) == starts.end() &&
           starts.back() + kChecksum < stream.pixels.size();
}

using Inflater = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;

Inflater makeInflater() {
    return {libdeflate_alloc_decompressor(), libdeflate_free_decompressor};
}

bool needsTheRowAbove(std::uint8_t filter) {
    return filter == kUp || filter == kAverage || filter == kPaeth;
}

/// Reads the strips of a stream that says where they begin, one at a time through a room of one strip, and keeps the
/// last row of each for the first row of the next.
template <int kChannels>
class StripReader {
public:
    StripReader(const Stream& stream, int width, int height)
        : stream(stream),
          width(width),
          height(height),
          rowBytes(std::size_t{kChannels} * width),
          strip(stream.stripRows * (rowBytes + 1) + kSlack),
          above(rowBytes + kSlack) {}

    /// Puts the rows of `wanted` that lie in strip `index` in their places among the RGBA rows at `rgba`. A strip
    /// whose first row needs the row above it, which the pipeline never writes, is read after all those before it.
    [[nodiscard]] bool read(std::size_t index, Rows wanted, std::uint8_t* rgba) {
        if (!inflater) return false;
        const std::size_t first = index * stream.stripRows;
        const std::size_t rows = std::min(stream.stripRows, static_cast<std::size_t>(height) - first);
        if (!inflate(index, rows * (rowBytes + 1))) return false;
        if (index != next && index > 0 && needsTheRowAbove(strip[0])) return readFromTheTop(index, wanted, rgba);
        // Above the picture's first row there are zeros.
        if (index == 0) std::ranges::fill(above, 0);
        for (std::size_t row = 0; row < rows; ++row) {
            std::uint8_t* stored = &strip[row * (rowBytes + 1)];
            const std::uint8_t* over = row == 0 ? above.data() : stored - rowBytes;
            if (!unfilter<kChannels>(stored[0], stored + 1, over, rowBytes)) return false;
            const auto picture = static_cast<int>(first + row);
            if (picture >= wanted.first && picture < wanted.first + wanted.count) {
                placeRow<kChannels>(stored + 1, rgba + std::size_t{4} * width * picture, width);
            }
        }
        std::memcpy(above.data(), &strip[(rows - 1) * (rowBytes + 1) + 1], rowBytes);
        next = index + 1;
        return true;
    }

private:
    bool readFromTheTop(std::size_t index, Rows wanted, std::uint8_t* rgba) {
        for (std::size_t before = 0; before <= index; ++before) {
            if (!read(before, wanted, rgba)) return false;
        }
        return true;
    }

    /// A strip but the last ends on an empty block that is not the final one, so it is read with a final one after.
    bool inflate(std::size_t index, std::size_t storedBytes) {
        constexpr std::array<std::uint8_t, 2> kFinalEmptyBlock{0x03, 0x00};
        const std::vector<std::size_t>& starts = stream.stripStarts;
        const bool last = index + 1 == starts.size();
        const std::size_t end = last ? stream.pixels.size() - kChecksum : starts[index + 1];
        const std::string_view own = stream.pixels.substr(starts[index], end - starts[index]);
        compressed.assign(own.begin(), own.end());
        if (!last) compressed.insert(compressed.end(), kFinalEmptyBlock.begin(), kFinalEmptyBlock.end());
        std::size_t read = 0;
        std::size_t written = 0;
        return libdeflate_deflate_decompress_ex(inflater.get(), compressed.data(), compressed.size(), strip.data(),
                                                storedBytes, &read, &written) == LIBDEFLATE_SUCCESS &&
               read == compressed.size() && written == storedBytes;
    }

    const Stream& stream;
    const int width;
    const int height;
    const std::size_t rowBytes;
    Inflater inflater = makeInflater();
    std::vector<std::uint8_t> compressed;
    std::vector<std::uint8_t> strip;
    /// The last row of the strip before `next`, unfiltered.
    std::vector<std::uint8_t> above;
    std::size_t next = 0;
};

template <int kChannels>
bool readStrips(const Stream& stream, int width, int height, Rows rows, std::uint8_t* rgba) {
    StripReader<kChannels> reader(stream, width, height);
    const auto first = static_cast<std::size_t>(rows.first) / stream.stripRows;
    const auto last = static_cast<std::size_t>(rows.first + rows.count - 1) / stream.stripRows;
    for (std::size_t index = first; index <= last; ++index) {
        if (!reader.read(index, rows, rgba)) return false;
    }
    return true;
}

/// Of a plain PNG of that size whose index fits its stream.
bool readsInStrips(std::string_view bytes, int width, int height, Stream& stream) {
    return readChunks(bytes, stream) && stream.plain && isPlainForm(stream.header) &&
           isOfSize(stream.header, width, height) && indexFits(stream, height);
}

}  // namespace

std::size_t plainPngRoom(int width, int height) {
    return static_cast<std::size_t>(height) * (std::size_t{4} * width + 1) + kSlack;
}

PlainPng decodePlainPng(std::string_view bytes, int width, int height, std::span<std::uint8_t> room) {
    Stream stream;
    if (!readChunks(bytes, stream) || !isOfSize(stream.header, width, height)) return PlainPng::Damaged;
    const std::size_t stored = storedBytes(stream.header);
    if (!stream.plain || !isPlainForm(stream.header) || room.size() < plainPngRoom(width, height)) {
        // The general reader would inflate all that comes, however much more than the picture it is.
        return inflatesWithin(stream.pixels, stored) ? PlainPng::Other : PlainPng::Damaged;
    }
    const std::size_t start = stream.channels() == 4 ? 0 : room.size() - kSlack - stored;
    const Inflater inflater = makeInflater();
    std::size_t inflated = 0;
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), stream.pixels.data(), stream.pixels.size(), &room[start], stored,
                                   &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != stored) {
        return PlainPng::Damaged;
    }
    const std::vector<std::uint8_t> zeros(std::size_t{4} * width + kSlack);
    const bool unfiltered = stream.channels() == 4 ? unfilterRgba(room.data(), width, height, zeros.data())
                                                   : unfilterRgb(room.data(), start, width, height, zeros.data());
    return unfiltered ? PlainPng::Read : PlainPng::Damaged;
}

bool decodesPlainPngInStrips(std::string_view bytes, int width, int height) {
    Stream stream;
    return readsInStrips(bytes, width, height, stream);
}

bool decodePlainPngRows(std::string_view bytes, int width, int height, Rows rows, std::uint8_t* rgba) {
    if (rows.first < 0 || rows.count <= 0 || rows.first + rows.count > height) return false;
    Stream stream;
    if (!readsInStrips(bytes, width, height, stream)) return false;
    return stream.channels() == 4 ? readStrips<4>(stream, width, height, rows, rgba)
                                  : readStrips<3>(stream, width, height, rows, rgba);
}

}  // namespace engine
