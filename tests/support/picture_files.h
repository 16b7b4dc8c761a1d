#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// Small PNG and JPEG files made in the test, in forms that the game's own pictures never take, and what libpng and
// libjpeg make of them.

enum PngFilter : std::uint8_t { kNoFilter, kSubFilter, kUpFilter, kAverageFilter, kPaethFilter };

/// The game's own are 8-bit RGB and RGBA; libpng reads the others.
enum class PngForm { Rgba, Rgb, Rgba16, Palette };

struct PngPlan {
    int width = 40;
    int height = 40;
    PngForm form = PngForm::Rgba;
    /// In the seven passes, each with its own rows.
    bool interlaced = false;
    /// Of each row, counted in its pass.
    std::function<PngFilter(int row)> filter = [](int) { return kNoFilter; };
    /// Every 16 rows the stream starts afresh, and an `stRP` chunk says where.
    bool inStrips = false;
    /// Starts left out at the end of that chunk.
    int startsShort = 0;
    /// Zeros that the stream inflates to beyond the rows.
    std::size_t excess = 0;
    /// A chunk of gamma, which leaves the file to libpng.
    bool gamma = false;
};

/// The value in that many bytes, highest first, as PNG and JPEG files keep numbers.
[[nodiscard]] std::string bigEndian(std::uint32_t value, int bytes = 4);
/// A PNG chunk of that kind: its length, kind, data and checksum.
[[nodiscard]] std::string pngChunk(std::string_view kind, std::string_view data);

/// Pixels of many colours, and translucent ones too with four channels.
[[nodiscard]] std::string makePng(const PngPlan& plan);

struct JpegPlan {
    int width = 48;
    int height = 48;
    /// Progressive when above zero: a scan of the colours' averages, and then the other coefficients of each colour
    /// in that many scans.
    int scansAColour = 0;
    /// The colours at full resolution, as the game's own are, rather than at half.
    bool fullColour = false;
};

[[nodiscard]] std::string makeJpeg(const JpegPlan& plan);

/// The same file, with the size in its header changed, and nothing else.
[[nodiscard]] std::string withDeclaredSize(std::string_view picture, int width, int height);

/// RGBA, top row first, not premultiplied.
[[nodiscard]] std::vector<std::uint8_t> decodedByLibpng(std::string_view png);
[[nodiscard]] std::vector<std::uint8_t> decodedByLibjpeg(std::string_view jpeg);

}  // namespace test_support
