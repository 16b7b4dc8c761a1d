/*
 * Makes small PNG and JPEG files in memory from a plan, and decodes files back to RGBA through
 * libpng and libjpeg. A PNG is put together by hand: pixels are computed from their column and
 * row, filtered row by row within each pass, deflated with zlib and wrapped in chunks. A JPEG goes
 * through libjpeg's own compressor instead. Pixels depend on nothing but position and form, so the
 * same plan gives the same picture. The declared size can be changed afterwards without touching
 * the picture data.
 */
#include "tests/support/picture_files.h"

// The JPEG library's header needs these before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace test_support {
namespace {

// Both the byte length of a strip and the first number in the `stRP` chunk come from this, so the
// two agree.
constexpr int kStripRows = 16;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

// The three distances are those of left + above - aboveLeft from each neighbour, with the common
// terms cancelled. With left 10, above 20 and aboveLeft 12 they are 8, 2 and 6, so above is
// chosen. Ties go to left first and then to above; a decoder breaks them in the same order, so
// changing it would spoil the picture.
std::uint8_t paeth(int left, int above, int aboveLeft) {
    const int towardsLeft = std::abs(above - aboveLeft);
    const int towardsAbove = std::abs(left - aboveLeft);
    const int towardsBoth = std::abs(left + above - 2 * aboveLeft);
    if (towardsLeft <= towardsAbove && towardsLeft <= towardsBoth) return left;
    return towardsAbove <= towardsBoth ? above : aboveLeft;
}

/// What a filter stores for one row, given the row above.
std::string filtered(PngFilter filter, const std::vector<std::uint8_t>& row, const std::vector<std::uint8_t>& above,
                     int channels) {
    // The filter's number leads its row, so a stored row is one byte longer than its pixels.
    std::string stored(1, static_cast<char>(filter));
    for (std::size_t at = 0; at < row.size(); ++at) {
        // The neighbour is the same byte of the pixel before, not the byte before. The first pixel
        // has none and takes zeros.
        const int left = at >= static_cast<std::size_t>(channels) ? row[at - channels] : 0;
        const int aboveLeft = at >= static_cast<std::size_t>(channels) ? above[at - channels] : 0;
        const int predicted = filter == kSubFilter       ? left
                              : filter == kUpFilter      ? above[at]
                              : filter == kAverageFilter ? (left + above[at]) / 2
                              : filter == kPaethFilter   ? paeth(left, above[at], aboveLeft)
                                                         : 0;
        // The difference wraps at 256, and a decoder's addition wraps back: 5 predicted as 250 is
        // stored as 11, and 250 + 11 = 261 gives 5 again.
        stored += static_cast<char>(row[at] - predicted);
    }
    return stored;
}

// The colour type and bit depth as the PNG header spells them, and the bytes of a whole pixel,
// which set both the filter's reach to the left and the length of a row.
struct Form {
    char colour;
    char depth;
    int pixelBytes;
};

Form formOf(PngForm form) {
    switch (form) {
        case PngForm::Rgb: return {2, 8, 3};
        case PngForm::Rgba16: return {6, 16, 8};
        case PngForm::Palette: return {3, 8, 1};
        case PngForm::Rgba: break;
    }
    return {6, 8, 4};
}

/// Of many colours, and translucent ones too where there is alpha; in a palette of 256 colours, the index.
void addPixel(PngForm form, int column, int row, std::vector<std::uint8_t>& bytes) {
    // The first three values may pass 255 and wrap when they are cast. Alpha stays between 66 and
    // 255, since the remainder is at most 63.
    const std::array<int, 4> values{column * 7 + row * 3, column * row + 11, (column ^ row) * 5,
                                    255 - (column + row) % 64 * 3};
    const int channels = form == PngForm::Palette ? 1 : form == PngForm::Rgb ? 3 : 4;
    for (int channel = 0; channel < channels; ++channel) {
        bytes.push_back(static_cast<std::uint8_t>(values.at(channel)));
        // Samples of 16 bits put the high byte first, so this is the low one. A value of 11 gives
        // the bytes 11 and 143.
        if (form == PngForm::Rgba16) bytes.push_back(static_cast<std::uint8_t>(values.at(channel) * 13));
    }
}

std::string palette() {
    std::string colours;
    for (int index = 0; index < 256; ++index) {
        // There are 256 entries of three bytes, so whatever index a pixel wraps to has a colour.
        // The blue wraps too: entry 100 gets 300 - 256 = 44.
        colours += {static_cast<char>(index), static_cast<char>(255 - index), static_cast<char>(index * 3)};
    }
    return colours;
}

/// The rows from (left, top) on, every so many pixels across and down, each filtered as the plan says.
std::string filteredRows(const PngPlan& plan, int left, int top, int across, int down) {
    const Form form = formOf(plan.form);
    std::string stored;
    std::vector<std::uint8_t> above;
    // `counted` numbers the rows within this pass, and the plan's filter is asked by that number
    // rather than by the row of the picture.
    for (int row = top, counted = 0; row < plan.height; row += down, ++counted) {
        std::vector<std::uint8_t> pixels;
        for (int column = left; column < plan.width; column += across) addPixel(plan.form, column, row, pixels);
        // A pass that begins beyond the right edge stores nothing, not even filter bytes. In a
        // picture 4 pixels wide, the pass that starts at column 4 is such a one.
        if (pixels.empty()) break;
        // Before the first row of a pass this makes a row of zeros, which is what PNG predicts
        // from there. Later rows have the same length, so it then changes nothing.
        above.resize(pixels.size());
        stored += filtered(plan.filter(counted), pixels, above, form.pixelBytes);
        // Prediction works from the raw pixels, not from the filtered bytes.
        above = pixels;
    }
    return stored;
}

/// The seven passes of interlacing: where each begins, and its steps across and down.
std::string storedRows(const PngPlan& plan) {
    if (!plan.interlaced) return filteredRows(plan, 0, 0, 1, 1);
    constexpr std::array<std::array<int, 4>, 7> kPasses{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::string stored;
    for (const auto [left, top, across, down] : kPasses) stored += filteredRows(plan, left, top, across, down);
    return stored;
}

/// Deflates the stored rows; the stream starts afresh on a byte of its own every `strip` bytes when asked.
std::string deflated(std::string_view stored, std::size_t strip, std::vector<std::uint32_t>& starts) {
    z_stream packer{};
    deflateInit(&packer, Z_BEST_COMPRESSION);
    // `deflateBound` allows for one uninterrupted stream, and each full flush adds a few bytes,
    // hence the extra 64 for each strip. `strip` must be above zero, as it divides here and drives
    // the loop.
    std::string out(deflateBound(&packer, stored.size()) + 64 * (stored.size() / strip + 1), '\0');
    packer.next_out = reinterpret_cast<Bytef*>(out.data());
    packer.avail_out = out.size();
    for (std::size_t at = 0; at < stored.size(); at += strip) {
        // The first strip's data begins after the two bytes of the zlib header, which are not yet
        // written at this point. The later ones begin where the last flush ended.
        starts.push_back(at == 0 ? 2 : packer.total_out);
        const std::size_t bytes = std::min(strip, stored.size() - at);
        packer.next_in = reinterpret_cast<const Bytef*>(&stored[at]);
        packer.avail_in = bytes;
        // A full flush ends on a whole byte and forgets the earlier data, so the next strip can be
        // inflated without it. The last piece must finish the stream instead, which also writes
        // its checksum.
        deflate(&packer, at + bytes < stored.size() ? Z_FULL_FLUSH : Z_FINISH);
    }
    out.resize(packer.total_out);
    deflateEnd(&packer);
    return out;
}

}  // namespace

std::string bigEndian(std::uint32_t value, int bytes) {
    std::string out;
    // The cast keeps the low eight bits of what is shifted down: 300 in two bytes gives 1 and then
    // 44.
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
    return out;
}

std::string pngChunk(std::string_view kind, std::string_view data) {
    std::string body = std::string(kind) + std::string(data);
    // The checksum covers the kind and the data, while the length counts the data alone.
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return bigEndian(data.size()) + body + bigEndian(crc);
}

std::string makePng(const PngPlan& plan) {
    const Form form = formOf(plan.form);
    // The excess joins the rows before deflating, so it lies inside the compressed stream and not
    // after it.
    const std::string stored = storedRows(plan) + std::string(plan.excess, '\0');
    // The 1 is the filter byte. A row of 40 RGBA pixels takes 161 bytes, and a strip of 16 rows
    // 2576. This counts rows of full width, as in a picture that is not interlaced.
    const std::size_t stripBytes = kStripRows * (1 + std::size_t{1} * plan.width * form.pixelBytes);
    std::vector<std::uint32_t> starts;
    const std::string stream = deflated(stored, plan.inStrips ? stripBytes : stored.size(), starts);
    std::string index = bigEndian(kStripRows);
    // Adding on the left keeps the unsigned count from wrapping when more starts are left out than
    // exist. At 40 rows there are three starts, and leaving out one lists two.
    for (std::size_t strip = 0; strip + plan.startsShort < starts.size(); ++strip) index += bigEndian(starts[strip]);
    const std::string header = bigEndian(plan.width) + bigEndian(plan.height) +
                               std::string{form.depth, form.colour, 0, 0, static_cast<char>(plan.interlaced)};
    constexpr std::uint32_t kPlainGamma = 45455;
    return std::string(kPngSignature) + pngChunk("IHDR", header) +
           (plan.form == PngForm::Palette ? pngChunk("PLTE", palette()) : "") +
           (plan.gamma ? pngChunk("gAMA", bigEndian(kPlainGamma)) : "") +
           (plan.inStrips ? pngChunk("stRP", index) : "") + pngChunk("IDAT", stream) + pngChunk("IEND", "");
}

std::string makeJpeg(const JpegPlan& plan) {
    constexpr int kCoefficients = 64;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // libjpeg's standard handler prints an error and ends the process, so the calls below report
    // no failure to check.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;  // NOLINT(google-runtime-int): the library's type.
    // Given a null buffer, the library allocates one itself and sets the pointer and size when
    // compression finishes. It is ours to free.
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = plan.width;
    info.image_height = plan.height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // The defaults sample brightness twice as densely each way as the two colour components. Equal
    // factors keep all three at full resolution, and this must follow `jpeg_set_defaults`, which
    // would overwrite it.
    if (plan.fullColour) info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    std::vector<jpeg_scan_info> scans;
    if (plan.scansAColour > 0) {
        // Only the averages may share one scan among the colours; progressive JPEG wants the other
        // coefficients in a scan for each colour.
        scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
        for (int colour = 0; colour < 3; ++colour) {
            for (int scan = 0; scan < plan.scansAColour; ++scan) {
                // Coefficients 1 to 63 are split without gap or overlap: two scans take 1 to 31
                // and 32 to 63. Above 63 scans some would be empty, with `first` beyond `last`.
                const int first = 1 + (kCoefficients - 1) * scan / plan.scansAColour;
                const int last = (kCoefficients - 1) * (scan + 1) / plan.scansAColour;
                scans.push_back({1, {colour, 0, 0, 0}, first, last, 0, 0});
            }
        }
        // The pointer is taken once the list has stopped growing, and the list must live until
        // compression ends.
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(std::size_t{3} * plan.width);
    while (info.next_scanline < info.image_height) {
        const auto y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < plan.width; ++x) {
            row[3 * x] = static_cast<std::uint8_t>(x * 5 + y);
            row[3 * x + 1] = static_cast<std::uint8_t>(x * y / 7);
            row[3 * x + 2] = static_cast<std::uint8_t>((x ^ y) * 3);
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);  // NOLINT(cppcoreguidelines-no-malloc): the library's.
    return jpeg;
}

std::string withDeclaredSize(std::string_view picture, int width, int height) {
    std::string changed(picture);
    if (picture.starts_with(kPngSignature)) {
        // The width follows the 8 bytes of signature and the 4 each of the chunk's length and
        // kind.
        constexpr std::size_t kWidthAt = 16;
        changed.replace(kWidthAt, 8, bigEndian(width) + bigEndian(height));
        // The checksum is made again over the kind and the 13 bytes of header, after the new size
        // is in place. Otherwise a reader would refuse the file for its checksum and never weigh
        // the size.
        const std::string_view header = std::string_view(changed).substr(kWidthAt - 4, 17);
        changed.replace(kWidthAt + 13, 4, bigEndian(crc32(0, reinterpret_cast<const Bytef*>(header.data()), 17)));
        return changed;
    }
    // The frame's segment: its marker, length and precision come before the height and width.
    const std::size_t at = std::min(changed.find("\xFF\xC0"), changed.find("\xFF\xC2"));
    // `find` gives the largest value when a marker is absent, so the smaller of the two is `npos`
    // only when neither marker is there.
    if (at == std::string::npos) throw std::invalid_argument("Neither a PNG nor a JPEG with a frame");
    changed.replace(at + 5, 4, bigEndian(height, 2) + bigEndian(width, 2));
    return changed;
}

std::vector<std::uint8_t> decodedByLibpng(std::string_view png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> rgba;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) != 0) {
        // The format is set between the two reads, because the buffer's size is reckoned from it.
        image.format = PNG_FORMAT_RGBA;
        rgba.resize(PNG_IMAGE_SIZE(image));
        // A failure at either stage gives an empty result, never half a picture.
        if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) rgba.clear();
    }
    png_image_free(&image);
    return rgba;
}

std::vector<std::uint8_t> decodedByLibjpeg(std::string_view jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    jpeg_read_header(&info, TRUE);
    // Reading the header sets a default colour space, so ours comes after it. The output's size is
    // known only once decompression has started.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    std::vector<std::uint8_t> rgba(std::size_t{4} * info.output_width * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &rgba[std::size_t{4} * info.output_width * info.output_scanline];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return rgba;
}

}  // namespace test_support
