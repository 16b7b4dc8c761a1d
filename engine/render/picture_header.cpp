/*
 * Learns a picture's size, density, opacity and strip support by hopping through the file's chunks
 * or segments, without decoding pixels. The first bytes choose the PNG or the JPEG walk, and its
 * result passes only with positive sides within the limits. Both walks share one stream with the
 * small readers, and a read past the end puts that stream in a failed state, which ends the walk
 * with no header.
 */
#include "engine/render/picture_header.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace engine {
namespace {

constexpr float kDotsPerUnitInch = 72;
constexpr float kMetresPerInch = 0.0254F;

std::string readBytes(std::istream& file, std::size_t count) {
    // Bytes that a short file cannot supply stay zero, so callers rely on the stream's state and
    // not on the value.
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

std::uint32_t readBigEndian(std::istream& file, std::size_t count) {
    std::uint32_t value = 0;
    // Without the cast, a byte from 0x80 up could be sign-extended where char is signed and
    // overwrite the higher bits.
    for (const char byte : readBytes(file, count)) value = value << 8U | static_cast<unsigned char>(byte);
    return value;
}

/// A PNG counts dots by the metre, so whole dots an inch come back slightly off.
float densityOf(float dotsPerInch) {
    // 144 dots an inch are stored as 5669 a metre, which comes back as 143.99, rounds to 144 and
    // gives 2 pixels a unit. A density below 1, zero included, counts as one pixel a unit.
    return dotsPerInch >= 1 ? std::round(dotsPerInch) / kDotsPerUnitInch : 1;
}

/// Four numbers, kept within the picture; none where they leave nothing of it.
std::optional<Rect> readDrawnPart(std::istream& file, const PictureHeader& header) {
    std::array<float, 4> part{};
    for (float& number : part) number = static_cast<float>(readBigEndian(file, 4));
    const Rect whole{0, 0, static_cast<float>(header.width), static_cast<float>(header.height)};
    const Rect drawn = Rect{part[0], part[1], part[2], part[3]}.intersection(whole);
    // The stream is checked too, since a chunk cut short would otherwise pass off zeros as
    // numbers.
    if (!file || drawn.width <= 0 || drawn.height <= 0) return std::nullopt;
    return drawn;
}

/// Walks the chunks up to the pixels.
std::optional<PictureHeader> readPng(std::istream& file) {
    constexpr int kChecksumBytes = 4;
    constexpr int kUnitIsMetre = 1;
    constexpr int kHasAlphaChannel = 4;
    PictureHeader header;
    while (file) {
        // Held in a wide signed type, so that even the largest 32-bit length moves the walk
        // forward.
        const std::streamoff length = readBigEndian(file, 4);
        const std::string kind = readBytes(file, 4);
        if (kind == "IDAT") return header;
        // Taken before the body is read, because each case below consumes a different part of it
        // or nothing.
        const std::streampos next = file.tellg() + length + std::streamoff{kChecksumBytes};
        if (kind == "IHDR") {
            // A side too large for an int turns negative here and is refused by the caller.
            header.width = static_cast<int>(readBigEndian(file, 4));
            header.height = static_cast<int>(readBigEndian(file, 4));
            file.ignore(1);
            // The colour type follows the bit depth; types 4 and 6 have this bit. A palette
            // picture counts as opaque until a tRNS chunk says otherwise.
            header.opaque = (file.get() & kHasAlphaChannel) == 0;
        } else if (kind == "drAW") {
            header.drawn = readDrawnPart(file, header);
        } else if (kind == "stRP") {
            header.strips = Strips::Alone;
        } else if (kind == "tRNS") {
            header.opaque = false;
        } else if (kind == "pHYs") {
            const auto dotsPerMetre = static_cast<float>(readBigEndian(file, 4));
            // Skips the vertical density; only the horizontal one is used.
            file.ignore(4);
            if (file.get() == kUnitIsMetre) header.pixelsPerUnit = densityOf(dotsPerMetre * kMetresPerInch);
        }
        file.seekg(next);
    }
    return std::nullopt;
}

/// Walks the segments up to the one that starts a baseline, extended or progressive frame.
std::optional<PictureHeader> readJpeg(std::istream& file) {
    constexpr std::uint32_t kJfif = 0xFFE0;
    constexpr std::uint32_t kFirstFrameMarker = 0xFFC0;
    constexpr std::uint32_t kLastFrameMarker = 0xFFC2;
    constexpr int kJfifNameAndVersionBytes = 7;
    constexpr int kUnitIsInch = 1;
    PictureHeader header{.opaque = true, .strips = Strips::ReadingThoseBefore};
    while (file) {
        const std::uint32_t marker = readBigEndian(file, 2);
        const std::streampos start = file.tellg();
        const std::streamoff length = readBigEndian(file, 2);
        // The length counts its own two bytes, so a smaller one is malformed, or zero from a
        // failed read. With the length field at offset 4 and a length of 16, the next marker is at
        // 20.
        if (length < 2) break;
        if (marker == kJfif) {
            file.ignore(kJfifNameAndVersionBytes);
            if (file.get() == kUnitIsInch) header.pixelsPerUnit = densityOf(static_cast<float>(readBigEndian(file, 2)));
        } else if (marker >= kFirstFrameMarker && marker <= kLastFrameMarker) {
            file.ignore(1);
            header.height = static_cast<int>(readBigEndian(file, 2));
            header.width = static_cast<int>(readBigEndian(file, 2));
            return header;
        }
        file.seekg(start + length);
    }
    return std::nullopt;
}

std::optional<PictureHeader> readByKind(std::istream& file) {
    const std::string start = readBytes(file, 2);
    if (start == "\xFF\xD8") return readJpeg(file);
    // The two bytes already taken are joined to the next six, which leaves the stream at the first
    // chunk.
    if (start + readBytes(file, 6) == "\x89PNG\r\n\x1A\n") return readPng(file);
    return std::nullopt;
}

bool fitsTheGame(const PictureHeader& header) {
    // Both limits matter: 4096 x 1536 is exactly the most pixels, while 4096 x 1537 is refused
    // though each side is allowed.
    return header.width <= PictureHeader::kMostSide && header.height <= PictureHeader::kMostSide &&
           std::int64_t{header.width} * header.height <= PictureHeader::kMostPixels;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::read(std::string_view path) {
    std::ifstream file(files().fullPath(path), std::ios::binary);
    if (!file) {
        logError("Missing picture: {}", path);
        return std::nullopt;
    }
    const auto header = readByKind(file);
    // Also catches a PNG whose pixels came before any IHDR, since its sides are still 0.
    if (!header || header->width <= 0 || header->height <= 0) {
        logError("Malformed picture: {}", path);
    } else if (!fitsTheGame(*header)) {
        logError("Oversized picture: {} is {} x {}", path, header->width, header->height);
    } else {
        return header;
    }
    return std::nullopt;
}

}  // namespace engine
