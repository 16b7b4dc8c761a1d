#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/render/texels.h"

namespace engine {
namespace {

// Every colour with every opacity, four pixels at a time and one by one, against the rounding of the formula itself.
TEST(Texels, PremultipliesEveryColourWithEveryOpacity) {
    std::vector<std::uint8_t> rgba;
    std::vector<std::uint8_t> expected;
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int colour = 0; colour < 256; ++colour) {
            const std::array<int, 4> pixel{colour, 255 - colour, colour / 3, alpha};
            for (const int channel : pixel) rgba.push_back(static_cast<std::uint8_t>(channel));
            for (int channel = 0; channel < 3; ++channel) {
                expected.push_back(static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255));
            }
            expected.push_back(static_cast<std::uint8_t>(alpha));
        }
    }
    // Three pixels short of a whole number of fours, so that the last go one by one.
    rgba.resize(rgba.size() - 12);
    expected.resize(rgba.size());
    EXPECT_FALSE(premultiply(rgba));
    EXPECT_TRUE(rgba == expected);
}

TEST(Texels, TellsWhetherEveryPixelIsOpaque) {
    const std::vector<std::uint8_t> opaque(4 * 9, 255);
    for (const std::size_t translucent : {std::size_t{0}, std::size_t{5}, std::size_t{8}}) {
        std::vector<std::uint8_t> rgba = opaque;
        rgba[4 * translucent + 3] = 254;
        EXPECT_FALSE(premultiply(rgba)) << translucent;
    }
    std::vector<std::uint8_t> rgba = opaque;
    EXPECT_TRUE(premultiply(rgba));
    EXPECT_EQ(rgba, opaque);
}

// The levels made behind the pixels are those that halving in place makes, one at a time.
TEST(Texels, MakesTheMipmapsThatHalvingInPlaceMakes) {
    constexpr int kWidth = 5;
    constexpr int kHeight = 3;
    constexpr std::size_t kPixelBytes = 4 * kWidth * kHeight;
    ASSERT_EQ(mipmapBytes(kWidth, kHeight), 4 * (2 * 1 + 1 * 1));
    std::vector<std::uint8_t> levels(kPixelBytes + mipmapBytes(kWidth, kHeight));
    for (std::size_t index = 0; index < kPixelBytes; ++index)
        levels[index] = static_cast<std::uint8_t>(index * 37 % 251);
    std::vector<std::uint8_t> inPlace(levels.begin(), levels.begin() + kPixelBytes);
    makeMipmaps(levels.data(), kWidth, kHeight);

    halve(inPlace.data(), inPlace.data(), kWidth, kHeight);
    EXPECT_TRUE(std::equal(inPlace.begin(), inPlace.begin() + 8, levels.begin() + kPixelBytes));
    halve(inPlace.data(), inPlace.data(), 2, 1);
    EXPECT_TRUE(std::equal(inPlace.begin(), inPlace.begin() + 4, levels.begin() + kPixelBytes + 8));
    EXPECT_EQ(levels[kPixelBytes], (levels[0] + levels[4] + levels[20] + levels[24] + 2) / 4);
}

}  // namespace
}  // namespace engine
