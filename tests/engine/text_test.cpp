/*
 * Checks text from its measuring to its pixels: sizes, wrapping, alignment and fitting come from
 * labels or straight from the layout, while outlines, sharpness and glyph drawing are compared on
 * captured screens. Expected sizes are not written down as numbers but taken from other texts in
 * the same font, so they hold whatever the font's measures are. The tests that only measure still
 * keep a Stage alive, although they never use it by name.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "engine/scene/color_layer.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "tests/engine/pixels.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using test_support::countPixels;
using test_support::Stage;

constexpr std::string_view kFont = "fonts/PoetsenOne-Regular.ttf";
constexpr float kSize = 20;

Size sizeOf(std::string_view text) {
    return Label::create(text, kFont, kSize)->getContentSize();
}

/// The letters of each line, without blanks, with a bar between the lines.
std::string linesOf(std::string_view text, float width) {
    // Only the width limits the lines; the height of 0 cuts nothing off.
    const TextLayout layout = layOutText(text, *resources().font(kFont), {.fontSize = kSize, .box = {width, 0}});
    std::string lines;
    for (std::size_t index = 0; index < layout.letters.size(); ++index) {
        // Heights count upwards, so a pen lower than the one before has begun a new line.
        if (index > 0 && layout.letters[index].pen.y < layout.letters[index - 1].pen.y) lines += '|';
        lines += static_cast<char>(layout.letters[index].code);
    }
    return lines;
}

TEST(Text, IsMeasuredAsSoonAsItIsSet) {
    const Stage stage;
    EXPECT_GT(sizeOf("a ").width, sizeOf("a").width);
    // Kerning draws the two letters together, so the pair is narrower than its parts.
    EXPECT_LT(sizeOf("AV").width, sizeOf("A").width + sizeOf("V").width - 0.1F);
    EXPECT_EQ(sizeOf("ab\nc"), (Size{sizeOf("ab").width, 2 * sizeOf("c").height}));
    EXPECT_NEAR(sizeOf("é").width, sizeOf("e").width, 0.5);
    // Broken UTF-8 turns into replacement characters without swallowing what follows. The cut-off
    // sequence of two bytes becomes one, the z survives, and the stray last byte becomes another.
    EXPECT_EQ(sizeOf("\xE2\x82z\xFF"), sizeOf("\uFFFDz\uFFFD"));

    Label* label = Label::create("", kFont, kSize);
    EXPECT_EQ(label->getContentSize(), Size{});
    label->setText("ab");
    EXPECT_EQ(label->getContentSize(), sizeOf("ab"));
    EXPECT_EQ(label->box({5, 7})->getContentSize(), (Size{5, 7}));
}

TEST(Text, WrapsBetweenWordsAndBreaksOnlyThoseThatCannotFit) {
    const Stage stage;
    // A width that fits exactly is enough, and the blank after "two" does not count against it.
    // One unit less and the words part.
    EXPECT_EQ(linesOf("one two three", sizeOf("one two").width), "onetwo|three");
    EXPECT_EQ(linesOf("one two three", sizeOf("one two").width - 1), "one|two|three");
    // A word too long for any line first gets a line of its own and is only then broken, three
    // letters and two.
    EXPECT_EQ(linesOf("o mmmmm", sizeOf("mmm").width), "o|mmm|mm");
    // Narrower than any letter, yet each line takes at least one, and the double blank makes no
    // empty line.
    EXPECT_EQ(linesOf("a  b\nc", 1), "a|b|c");
}

TEST(Text, AlignsInItsBoxAndOverflowsASmallOne) {
    const Stage stage;
    Font& font = *resources().font(kFont);
    const auto penIn = [&font](Size box, Align horizontal, VerticalAlign vertical) {
        return layOutText("H", font, {kSize, 0, box, horizontal, vertical}).letters.at(0).pen;
    };
    const Size letter = sizeOf("H");
    // An empty box leaves the text where it falls by itself, which is the reference for the
    // heights below.
    const Vec2 natural = penIn({}, Align::Left, VerticalAlign::Top);
    EXPECT_NEAR(penIn({100, 60}, Align::Right, VerticalAlign::Top).x, 100 - letter.width, 0.01);
    EXPECT_NEAR(penIn({100, 60}, Align::Left, VerticalAlign::Top).y, natural.y + 60 - letter.height, 0.01);
    EXPECT_NEAR(penIn({100, 60}, Align::Left, VerticalAlign::Bottom).y, natural.y, 0.01);
    // The box is lower than the letter, so the difference is negative and the text sticks out
    // equally above and below.
    EXPECT_NEAR(penIn({100, 4}, Align::Center, VerticalAlign::Center).y, natural.y + (4 - letter.height) / 2, 0.01);

    const auto linesIn = [&font](Size box, Align horizontal, VerticalAlign vertical) {
        return layOutText("H", font, {kSize, 0, box, horizontal, vertical}).lines;
    };
    EXPECT_EQ(linesIn({100, 60}, Align::Right, VerticalAlign::Top),
              (Rect{100 - letter.width, 60 - letter.height, letter.width, letter.height}));
    EXPECT_EQ(linesIn({4, 4}, Align::Center, VerticalAlign::Center),
              (Rect{(4 - letter.width) / 2, (4 - letter.height) / 2, letter.width, letter.height}));
}

TEST(Text, ShrinksToItsRoomWhateverTheTextBecomes) {
    const Stage stage;
    // Half of what the long text needs, so it has to shrink to about half its size, while "1" fits
    // as it is.
    const float room = sizeOf("2147 M").width / 2;
    Label* label = Label::create("1", kFont, kSize)->box({300, 40})->align(Align::Right)->fitWidth(room);
    EXPECT_EQ(label->getTextRect().width, sizeOf("1").width);

    label->setText("2147 M");
    EXPECT_NEAR(label->getTextRect().width, room, 0.5);
    EXPECT_NEAR(label->getTextRect().right(), 300, 0.01);
    // The shrinking shows only in the text's rectangle. The font size stays as asked for, so a
    // shorter text later gets its full size back.
    EXPECT_EQ(label->getFontSize(), kSize);
    EXPECT_EQ(label->getContentSize(), (Size{300, 40}));

    label->setText("1");
    EXPECT_EQ(label->getTextRect().width, sizeOf("1").width);

    // A box as narrow as the room would otherwise break the number between its digits.
    label->box({room, 40})->setText("123456789");
    EXPECT_NEAR(label->getTextRect().width, room, 0.5);
    // Less than one full-size line high: the number was shrunk on a single line, not wrapped.
    EXPECT_LT(label->getTextRect().height, sizeOf("1").height);
}

TEST(Text, KeepsItsOutlineColourWhenRecoloured) {
    Stage stage({200, 100});
    stage.add(ColorLayer::create(kBlue, kOpaque));
    Label* label = stage.add(Label::create("Ho", kFont, 60)->color(kBlack), {.at = Vec2{100, 50}});
    const int ink = countPixels(stage.capture(), kBlack);
    ASSERT_GT(ink, 500);

    label->outline(kRed, 3)->setColor(kWhite);
    const Image screen = stage.capture();
    // The outline lies around the letters without eating into them, so about as many pixels are
    // white now as were black before. The blue backdrop keeps both counts free of anything but the
    // label.
    EXPECT_NEAR(countPixels(screen, kWhite), ink, 20);
    EXPECT_GT(countPixels(screen, kRed), 500);
    EXPECT_EQ(countPixels(screen, kBlack), 0);
}

TEST(Text, ComesToRestAsSharpAsIfItWereMadeAtThatSize) {
    Stage stage({200, 100});
    Label* label = stage.add(Label::create("Sharp", kFont, 48), {.at = Vec2{100.3F, 50.2F}});
    const Image direct = stage.capture();
    label->setFontSize(12);
    // 12 * 4 is the 48 of the direct label, so both cover the same place on the screen.
    label->setScale(4);
    // The first frame after the change still differs. The second finds the scale unchanged and
    // must match to the last byte.
    EXPECT_NE(stage.capture().rgba, direct.rgba);
    EXPECT_EQ(stage.capture().rgba, direct.rgba);
}

TEST(Text, TheAtlasStaysBounded) {
    Stage stage;
    Label* label = stage.add(Label::create("VICTORY", kFont, 40), {.at = frameSize().center()});
    Renderer renderer;
    const auto draw = [&] {
        renderer.beginFrame(frameSize());
        stage.getEngine().draw(renderer);
        renderer.endFrame();
    };
    // The scale grows with every frame, from 0.005 to 2.995, so the text never rests. If each step
    // got glyphs of its own, the atlas would run past the single page checked below.
    for (int frame = 1; frame < 600; ++frame) {
        label->setScale(static_cast<float>(frame) / 200);
        draw();
    }
    EXPECT_EQ(resources().glyphs().pageCount(), 1);

    // Unlike a scale, each font size brings new glyphs. The page limit must hold, and all seven
    // letters must still be drawn when room has to be made.
    for (int size = 20; size < 80; ++size) {
        label->setFontSize(static_cast<float>(size));
        draw();
        ASSERT_EQ(renderer.stats().quads, 7);
        ASSERT_LE(resources().glyphs().pageCount(), GlyphAtlas::kMaxPages);
    }
}

// A new text's glyphs are drawn together on several threads, each with a face of its own.
TEST(Text, LooksTheSameWhetherItsGlyphsAreDrawnTogetherOrOneByOne) {
    constexpr std::string_view kText = "Glimmering dunes, 1234567890!";
    const auto picture = [&](bool oneByOne) {
        Stage stage({500, 100});
        Label* label = stage.add(Label::create("", kFont, 31.3F)->outline(kBlack, 2)->shadow(kBlue, {2, -2}, 3),
                                 {.at = Vec2{10.3F, 50.2F}, .anchor = Vec2{0, 0.5F}});
        // Each new letter needs too few new glyphs to be drawn together.
        for (std::size_t length = 1; oneByOne && length < kText.size(); ++length) {
            label->setText(kText.substr(0, length));
            static_cast<void>(stage.capture());
        }
        label->setText(kText);
        return stage.capture();
    };
    const Image together = picture(false);
    // Guards the comparison: two empty screens would be equal as well.
    EXPECT_GT(countPixels(together, kBlack), 1000);
    EXPECT_EQ(together.rgba, picture(true).rgba);
}

TEST(Text, ABadFontIsLoggedOnceAndReplaced) {
    Stage stage;
    stage.log().allowErrors("font");
    const std::string broken = stage.dataFolder().write("broken.ttf", "not a font");
    // The broken font is asked for twice but logged once, which with the absent one makes two
    // errors. The width shows that a replacement font really measured the five letters.
    for (const std::string& path : {broken, broken, std::string("absent.ttf")}) {
        EXPECT_GT(Label::create("Hello", path, kSize)->getContentSize().width, kSize);
    }
    EXPECT_EQ(stage.log().errors().size(), 2);
}

}  // namespace
}  // namespace engine
