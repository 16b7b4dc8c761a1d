/*
 * Checks the picture decoders against each other and against libpng and libjpeg, on the game's
 * built assets and on files made or damaged here. Parts splits a PNG so that a test can put it
 * together again with other chunks, and inStrips decodes ranges of rows on separate threads. The
 * room handed to the decoder decides whether the plain PNG reader can be tried or the general one
 * does the work. The last test goes the whole way through resources, sprite and loader, where
 * pixels come out premultiplied and a refusal shows as a line in the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "engine/render/image.h"
#include "engine/render/picture_codec.h"
#include "engine/render/picture_header.h"
#include "engine/render/picture_loader.h"
#include "engine/render/plain_png.h"
#include "engine/render/resources.h"
#include "engine/render/texels.h"
#include "engine/scene/sprite.h"
#include "tests/support/picture_files.h"
#include "tests/support/stage.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using test_support::bigEndian;
using test_support::pngChunk;

constexpr std::size_t kSignatureBytes = 8;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Puts the high byte first, as PNG stores its lengths and sizes: 00 00 04 70 gives 1136. Fewer
// than four bytes give a number made from what is there.
std::uint32_t readBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Without the cast a byte from 0x80 up could be sign-extended and set the higher bits of
    // value.
    for (const char byte : bytes.substr(0, 4)) value = value << 8U | static_cast<unsigned char>(byte);
    return value;
}

/// A PNG taken apart: the signature and the chunks before its pixels but its strips, and its pixels in one piece.
struct Parts {
    explicit Parts(std::string_view png) : head(png.substr(0, kSignatureBytes)) {
        for (std::size_t at = kSignatureBytes; at < png.size();) {
            // A chunk is a length, a kind of four letters, the data and a four-byte checksum, so
            // the data begins 8 bytes in and the next chunk length + 12 bytes on.
            const std::size_t length = readBigEndian(png.substr(at));
            const std::string_view kind = png.substr(at + 4, 4);
            // Has to come before the test of pixels below: once the first IDAT is added, pixels is
            // no longer empty, which keeps that chunk and those after it, such as IEND, out of
            // head.
            if (kind == "IDAT") pixels += png.substr(at + 8, length);
            if (kind == "stRP") strips = png.substr(at + 8, length);
            if (pixels.empty() && kind != "stRP") head += png.substr(at, length + 12);
            at += length + 12;
        }
    }

    std::string head;
    // The data of the stRP chunk: four bytes for the rows in a strip, then four for the start of
    // each strip. Empty when the file has no such chunk.
    std::string strips;
    std::string pixels;
};

struct Decoded {
    bool read = false;
    std::vector<std::uint8_t> rgba;
};

/// With no more room than the pixels, a PNG is read by the general reader.
Decoded decode(std::string_view png, bool roomy) {
    // The signature takes 8 bytes and the first chunk's length and kind 8 more, so the width
    // stands at 16 and the height at 20. Fewer than 16 bytes would make substr throw.
    const int width = static_cast<int>(readBigEndian(png.substr(16)));
    const int height = static_cast<int>(readBigEndian(png.substr(20)));
    const std::size_t pixels = std::size_t{4} * width * height;
    Decoded decoded{false, std::vector<std::uint8_t>(roomy ? decodingRoom(width, height) : pixels)};
    decoded.read = decodePicture(png, width, height, decoded.rgba);
    // The room may be larger than the picture, so the surplus is cut off to let results from both
    // kinds of room compare equal.
    decoded.rgba.resize(pixels);
    return decoded;
}

// Asks the plain reader alone and gives it the room it needs, so false means that it left the file
// to the general reader or found it damaged.
bool isPlain(std::string_view png) {
    const int width = static_cast<int>(readBigEndian(png.substr(16)));
    const int height = static_cast<int>(readBigEndian(png.substr(20)));
    std::vector<std::uint8_t> room(plainPngRoom(width, height));
    return decodePlainPng(png, width, height, room) == PlainPng::Read;
}

// They come in RGB and RGBA, and use all five filters.
TEST(PictureCodec, ReadsEveryPictureOfTheGameAsTheGeneralReaderDoes) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test_support::builtAssetsFolder())) {
        if (entry.path().extension() != ".png") continue;
        const std::string png = readFile(entry.path());
        // Without this, a file the plain reader turns down would go to the general reader both
        // times, and the comparison below would prove nothing.
        ASSERT_TRUE(isPlain(png)) << entry.path();
        const Decoded general = decode(png, false);
        ASSERT_TRUE(general.read) << entry.path();
        ASSERT_EQ(decode(png, true).rgba, general.rgba) << entry.path();
        ++pictures;
    }
    // Keeps the test from passing on an empty folder.
    EXPECT_GT(pictures, 100);
}

TEST(PictureCodec, LeavesWhatItDoesNotKnowToTheGeneralReaderAndRefusesDamage) {
    const std::string whole =
        readFile(std::filesystem::path(test_support::builtAssetsFolder()) / "Images/ResourceBar/coins.png");
    const Parts parts(whole);
    const std::string end = pngChunk("IEND", "");
    std::string damaged = parts.head + pngChunk("IDAT", parts.pixels) + end;
    // The data starts 8 bytes after the head, behind the chunk's length and kind, so this flips
    // one bit in the middle of the compressed pixels. The checksum was made before and no longer
    // fits.
    damaged[parts.head.size() + 8 + parts.pixels.size() / 2] ^= '\x10';

    // Here plain is what isPlain must answer, and read is whether the picture can be decoded at
    // all. The cuts at bytes 5 and 105 check that chunks are joined before they are inflated. A
    // gamma makes the plain reader step aside, though the general one still reads the file.
    const struct {
        std::string name;
        std::string png;
        bool plain;
        bool read;
    } cases[] = {
        {"in one chunk", parts.head + pngChunk("IDAT", parts.pixels) + end, true, true},
        {"in three chunks",
         parts.head + pngChunk("IDAT", parts.pixels.substr(0, 5)) + pngChunk("IDAT", parts.pixels.substr(5, 100)) +
             pngChunk("IDAT", parts.pixels.substr(105)) + end,
         true, true},
        {"with a gamma", parts.head + pngChunk("gAMA", bigEndian(50000)) + pngChunk("IDAT", parts.pixels) + end, false,
         true},
        {"damaged", damaged, false, false},
        {"cut short", whole.substr(0, parts.head.size() + parts.pixels.size() / 2), false, false},
    };
    const Decoded expected = decode(whole, false);
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(isPlain(example.png), example.plain);
        const Decoded decoded = decode(example.png, true);
        EXPECT_EQ(decoded.read, example.read);
        if (example.plain) {
            EXPECT_EQ(decoded.rgba, expected.rgba);
        }
    }
}

/// Each strip on its own thread, as the loader splits a large picture. Empty when a strip could not be read.
std::vector<std::uint8_t> inStrips(std::string_view bytes, int width, int height, const std::vector<Rows>& rows) {
    std::vector<std::uint8_t> rgba(std::size_t{4} * width * height);
    std::vector<std::future<bool>> decoded;
    for (const Rows strip : rows) {
        // The threads write to one buffer without a lock, which holds as long as the strips do not
        // overlap. The strip is captured by value because the loop variable may be gone before the
        // thread reads it.
        decoded.push_back(std::async(
            std::launch::async, [&, strip] { return decodePictureRows(bytes, width, height, strip, rgba.data()); }));
    }
    bool read = true;
    // Calling get first waits for each strip even after one has failed; with the operands swapped,
    // the rest would be skipped.
    for (auto& strip : decoded) read = strip.get() && read;
    return read ? rgba : std::vector<std::uint8_t>{};
}

// With edges inside the file's blocks of colour.
TEST(PictureCodec, DecodesAJpegInStripsAsInOnePieceAndRefusesDamage) {
    const std::string jpeg = readFile(std::filesystem::path(test_support::builtAssetsFolder()) /
                                      "Replace/Fight/TowerOblivion/bg-tower-oblivion-map.jpg");
    constexpr int kWidth = 1136;
    constexpr int kHeight = 3500;
    std::vector<std::uint8_t> whole(std::size_t{4} * kWidth * kHeight);
    ASSERT_TRUE(decodePicture(jpeg, kWidth, kHeight, whole));

    // Rows are a first row and a count: 100 + 7 + 1693 + 1700 = 3500, the whole height. Neither
    // 100 nor 107 is a multiple of 8, so both cuts fall inside a block of eight rows.
    EXPECT_TRUE(inStrips(jpeg, kWidth, kHeight, {{0, 100}, {100, 7}, {107, 1693}, {1800, 1700}}) == whole);

    std::vector<std::uint8_t> strips(whole.size());
    // Starting at 3400, 101 rows end one past the picture's 3500. The next two calls give a width
    // that is not the file's, and half a file.
    EXPECT_FALSE(decodePictureRows(jpeg, kWidth, kHeight, {3400, 101}, strips.data()));
    EXPECT_FALSE(decodePictureRows(jpeg, kWidth + 1, kHeight, {0, 10}, strips.data()));
    EXPECT_FALSE(decodePicture(jpeg.substr(0, jpeg.size() / 2), kWidth, kHeight, strips));
}

// The game's large PNGs say where their strips begin. A strip of the loader's may begin on one of the file's, or
// anywhere inside one.
TEST(PictureCodec, DecodesTheLargePngsInStripsAsInOnePiece) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test_support::builtAssetsFolder())) {
        // Other files become an empty string, in which Parts finds no strips, so the next line
        // skips them.
        const std::string png = entry.path().extension() == ".png" ? readFile(entry.path()) : "";
        if (Parts(png).strips.empty()) continue;
        const int width = static_cast<int>(readBigEndian(png.substr(16)));
        const int height = static_cast<int>(readBigEndian(png.substr(20)));
        const Decoded whole = decode(png, true);
        ASSERT_TRUE(whole.read) << entry.path();
        // Half the height, rounded down to a multiple of 16 so that the second range begins where
        // a 16-row strip does: 960 gives 480, and 1000 gives 496.
        const int half = height / 32 * 16;
        EXPECT_EQ(inStrips(png, width, height, {{0, half}, {half, height - half}}), whole.rgba) << entry.path();
        // Rows 7 and 40 lie inside 16-row strips, and the last range is a single row. The counts
        // add up to the height: 7 + 33 + (height - 41) + 1.
        EXPECT_EQ(inStrips(png, width, height, {{0, 7}, {7, 33}, {40, height - 41}, {height - 1, 1}}), whole.rgba)
            << entry.path();
        ++pictures;
    }
    EXPECT_GE(pictures, 10);
}

TEST(PictureCodec, RefusesAPngWhoseStripsAreNotWhereItSays) {
    const std::string whole =
        readFile(std::filesystem::path(test_support::builtAssetsFolder()) / "Replace/UKOMap/bg-map-auto-battle.png");
    constexpr int kWidth = 1704;
    constexpr int kHeight = 960;
    const Parts parts(whole);
    // With 16 rows a strip, 960 rows need 60 starts, which makes 4 + 240 = 244 bytes. The cases
    // below cut at these offsets, so the test stops if the layout differs.
    ASSERT_EQ(parts.strips.size(), 4 + 4 * (kHeight / 16));
    // Rebuilds the file around a given index. As parts.head leaves out the file's own stRP, the
    // new one is the only one.
    const auto withStrips = [&](std::string_view strips) {
        return parts.head + pngChunk("stRP", strips) + pngChunk("IDAT", parts.pixels) + pngChunk("IEND", "");
    };
    const std::string rows = parts.strips.substr(0, 4);
    const std::string starts = parts.strips.substr(4);
    const std::string_view second = std::string_view(starts).substr(4, 4);
    // Each case spoils the index in one way. With 32 rows a strip, for example, 30 starts would be
    // due and not 60, and a start moved on by one byte no longer points to where a strip begins.
    const struct {
        std::string name;
        std::string strips;
    } cases[] = {
        {"no rows a strip", bigEndian(0) + starts},
        {"more rows a strip than the picture", bigEndian(kHeight + 1) + starts},
        {"other rows a strip", bigEndian(32) + starts},
        {"a start too few", rows + starts.substr(4)},
        {"a start inside a strip",
         rows + starts.substr(0, 4) + bigEndian(readBigEndian(second) + 1) + starts.substr(8)},
        {"two starts swapped", rows + std::string(second) + starts.substr(0, 4) + starts.substr(8)},
        {"a start past the end", rows + starts.substr(0, starts.size() - 4) + bigEndian(parts.pixels.size())},
        {"cut short", parts.strips.substr(0, 6)},
    };
    std::vector<std::uint8_t> rgba(std::size_t{4} * kWidth * kHeight);
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        const std::string png = withStrips(example.strips);
        // Decoding by rows relies on the index and has to refuse, while decoding the whole picture
        // must still give the right pixels.
        EXPECT_FALSE(decodePictureRows(png, kWidth, kHeight, {0, kHeight}, rgba.data()));
        EXPECT_EQ(decode(png, true).rgba, decode(whole, false).rgba);
    }
    // With its true index the rebuilt file decodes, so the refusals above come from the index and
    // not from the rebuilding. The range after this one would end at row 961 of 960.
    EXPECT_TRUE(decodePictureRows(withStrips(parts.strips), kWidth, kHeight, {0, kHeight}, rgba.data()));
    EXPECT_FALSE(decodePictureRows(whole, kWidth, kHeight, {950, 11}, rgba.data()));
}

/// What the game's textures are given: premultiplied, in strips when the file says it can be.
std::vector<std::uint8_t> loaded(const Picture& picture) {
    PictureLoader loader;
    const std::vector<PictureUse> uses{{&picture, false}};
    // Waits until the picture is finished. The loader was given a pointer, so the picture has to
    // live until then.
    const TexturePixels pixels = loader.start(uses).front().whole.get();
    if (!pixels.rgba) return {};
    return {pixels.rgba.get(), pixels.rgba.get() + picture.rgbaBytes()};
}

std::vector<std::uint8_t> premultiplied(std::vector<std::uint8_t> rgba) {
    premultiply(rgba);
    return rgba;
}

using test_support::makeJpeg;
using test_support::makePng;
using test_support::PngFilter;
using test_support::PngForm;
using test_support::PngPlan;
using test_support::withDeclaredSize;

PngPlan rowZeroUnder(PngFilter filter, bool inStrips, PngForm form = PngForm::Rgba) {
    // The other rows go through every filter, but for those that begin a strip, which stand alone.
    return {.form = form,
            .filter =
                [filter](int row) {
                    // Row 0 has no row above it, and PNG counts the missing one as zeros, so Up,
                    // Average and Paeth meet an edge here.
                    if (row == 0) return filter;
                    // Sub looks only at its own row, so rows 16, 32 and so on can be decoded
                    // without the one above. The rest cycle through PNG's filter codes 0 to 4: row
                    // 17 gets 2.
                    return row % 16 == 0 ? test_support::kSubFilter : static_cast<PngFilter>(row % 5);
                },
            .inStrips = inStrips};
}

PngFilter everyFilter(int row) {
    return static_cast<PngFilter>(row % 5);
}

// As a refusal, this empty text means that the file must be drawn.
constexpr std::string_view kDrawn;

// Every valid file is drawn as libpng or libjpeg draws it, and any other is refused with one line that names it, which
// leaves the game to go on as if the picture were missing.
TEST(PictureCodec, DrawsEveryValidFileAsTheLibrariesDoAndRefusesTheOthersWithOneLine) {
    const std::string baseline = makeJpeg({});
    const std::string progressive = makeJpeg({.width = 1024, .height = 1024, .scansAColour = 8});
    // An index is a help and not a condition: files whose strips need the row above, or whose
    // index is one start short, are still drawn. Data past the declared size is refused, for an
    // interlaced file from the first extra byte. A side of kMostSide passes and one more does not.
    // One column leaves passes 2, 4 and 6 of the interlacing without pixels. The same progressive
    // JPEG is drawn as made and refused once it declares 3072 by 2049.
    const struct {
        std::string name;
        std::string file;
        std::string_view refusal;
    } cases[] = {
        {"row 0 under None", makePng(rowZeroUnder(test_support::kNoFilter, false)), kDrawn},
        {"row 0 under Sub", makePng(rowZeroUnder(test_support::kSubFilter, false)), kDrawn},
        {"row 0 under Up", makePng(rowZeroUnder(test_support::kUpFilter, false)), kDrawn},
        {"row 0 under Average", makePng(rowZeroUnder(test_support::kAverageFilter, false)), kDrawn},
        {"row 0 under Paeth", makePng(rowZeroUnder(test_support::kPaethFilter, false)), kDrawn},
        {"row 0 under None, in strips", makePng(rowZeroUnder(test_support::kNoFilter, true)), kDrawn},
        {"row 0 under Sub, in strips", makePng(rowZeroUnder(test_support::kSubFilter, true)), kDrawn},
        {"row 0 under Up, in strips", makePng(rowZeroUnder(test_support::kUpFilter, true)), kDrawn},
        {"row 0 under Average, in strips", makePng(rowZeroUnder(test_support::kAverageFilter, true)), kDrawn},
        {"row 0 under Paeth, in strips", makePng(rowZeroUnder(test_support::kPaethFilter, true)), kDrawn},
        {"RGB, row 0 under Paeth, in strips", makePng(rowZeroUnder(test_support::kPaethFilter, true, PngForm::Rgb)),
         kDrawn},
        {"strips whose first rows need the row above",
         makePng({.filter = [](int) { return test_support::kUpFilter; }, .inStrips = true}), kDrawn},
        {"an index one start short", makePng({.inStrips = true, .startsShort = 1}), kDrawn},
        {"pixels that inflate past the size", makePng({.excess = 1 << 20}), "Malformed picture"},
        {"pixels that inflate past the size, for libpng", makePng({.excess = 1 << 20, .gamma = true}),
         "Malformed picture"},
        {"a PNG for libpng", makePng({.gamma = true}), kDrawn},
        {"a 16-bit PNG with an index", makePng(rowZeroUnder(test_support::kPaethFilter, true, PngForm::Rgba16)),
         kDrawn},
        {"a palette PNG with an index", makePng(rowZeroUnder(test_support::kUpFilter, true, PngForm::Palette)), kDrawn},
        {"an interlaced PNG", makePng({.width = 37, .height = 21, .interlaced = true, .filter = everyFilter}), kDrawn},
        {"an interlaced palette PNG of one column",
         makePng({.width = 1, .height = 9, .form = PngForm::Palette, .interlaced = true}), kDrawn},
        {"an interlaced PNG that inflates past its size", makePng({.interlaced = true, .excess = 1}),
         "Malformed picture"},
        {"pixels in strips that inflate past the size", makePng({.inStrips = true, .excess = 1 << 20}),
         "Malformed picture"},
        {"a PNG of the longest side", makePng({.width = PictureHeader::kMostSide, .height = 2}), kDrawn},
        {"a PNG of a side too long", makePng({.width = PictureHeader::kMostSide + 1, .height = 2}),
         "Oversized picture"},
        {"a PNG that says it is huge", withDeclaredSize(makePng({}), 8192, 8192), "Oversized picture"},
        {"a baseline JPEG", baseline, kDrawn},
        {"a progressive JPEG", progressive, kDrawn},
        {"a JPEG cut short", baseline.substr(0, baseline.size() / 2), "Malformed picture"},
        {"a JPEG of more scans than an encoder writes", makeJpeg({.scansAColour = 40}), "Malformed picture"},
        {"a JPEG that says it is huge", withDeclaredSize(progressive, 8192, 8192), "Oversized picture"},
        {"a JPEG a few pixels too large", withDeclaredSize(progressive, 3072, 2049), "Oversized picture"},
    };
    test_support::Stage stage;
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        // JPEG files start with these two bytes. The answer picks the file's extension and the
        // library to compare with.
        const bool jpeg = example.file.starts_with("\xFF\xD8");
        const std::string path = stage.dataFolder().write(example.name + (jpeg ? ".jpg" : ".png"), example.file);
        // Has to be announced before anything reads the file and logs the line.
        if (!example.refusal.empty()) stage.log().expectError(std::string(example.refusal) + ": " + path);
        const std::shared_ptr<const Picture> picture = resources().picture(path);
        Sprite* sprite = stage.add(Sprite::create(path));
        (void)stage.capture();
        // The file is asked for twice, by resources and by the sprite, yet a refusal must be
        // logged just once. Matching on the path leaves out lines about other cases.
        const auto lines = std::ranges::count_if(
            stage.log().errors(), [&](const std::string& line) { return line.find(path) != std::string::npos; });
        EXPECT_EQ(lines, example.refusal.empty() ? 0 : 1);
        // A size too large already shows in the header, so the picture stays empty and the sprite
        // gets no size.
        if (example.refusal == "Oversized picture") {
            EXPECT_TRUE(picture->isEmpty() && sprite->getContentSize().width == 0);
        }
        if (example.refusal.empty()) {
            const auto expected =
                jpeg ? test_support::decodedByLibjpeg(example.file) : test_support::decodedByLibpng(example.file);
            EXPECT_TRUE(loaded(*picture) == premultiplied(expected));
        }
        sprite->removeFromParent();
    }
}

}  // namespace
}  // namespace engine
