/*
 * Draws small scenes on an offscreen stage and checks the picture that comes out, pixel by pixel,
 * or the renderer's own counts of draw calls and quads. A test builds nodes on a Stage, often from
 * pictures it has just written into the stage's data folder, and then captures the screen. Screen
 * points count from the bottom left, while rows and rectangles inside a picture count from the
 * top, so many expected values hold a flip between the two. Where a test rewrites a picture file,
 * the order of writing and capturing matters, because a picture already loaded keeps its old
 * pixels.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/renderer.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/particle_emitter.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "tests/engine/pixels.h"
#include "tests/support/picture_files.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using test_support::bigEndian;
using test_support::colorAt;
using test_support::countPixels;
using test_support::IsAbout;
using test_support::pngChunk;
using test_support::Stage;

// Unless a test says otherwise, this is both the stage's size and the captured image's, so one
// unit is one pixel and areas can be checked as exact pixel counts.
constexpr Size kWindow{200, 100};

// Draws the stage once more with a renderer of its own, so the counts cover exactly one frame.
// Nothing is captured, and the pixels are not looked at.
RenderStats statsOf(const Stage& stage) {
    Renderer renderer;
    renderer.beginFrame(frameSize());
    stage.getEngine().draw(renderer);
    renderer.endFrame();
    return renderer.stats();
}

/// `pixel(x, y)` gives RGBA with red in the highest byte, counting rows from the top.
template <class Pixel>
std::string drawPicture(const Stage& stage, int side, Pixel pixel) {
    Image image{side, side, 1, {}};
    for (int index = 0; index < side * side; ++index) {
        const std::uint32_t rgba = pixel(index % side, index / side);
        for (const int shift : {24, 16, 8, 0}) image.rgba.push_back(static_cast<std::uint8_t>(rgba >> shift));
    }
    // Every call writes the same name, so a second drawn picture on one stage would overwrite the
    // first.
    std::string path = stage.dataFolder().path() + "drawn.png";
    EXPECT_TRUE(image.savePng(path));
    return path;
}

TEST(Rendering, BlendsByTheAlphaOfThePictureAndTheOpacityOfTheNode) {
    Stage stage(kWindow);
    stage.add(ColorLayer::create({0, 100, 200}, kOpaque));
    // Red 200 at alpha 128, about a half. Over the backdrop this gives 200 / 2 = 100 red, and half
    // of the backdrop's 100 and 200 remains: (100, 50, 100).
    const std::string halfRed = drawPicture(stage, 20, [](int, int) { return 0xC8000080; });
    const std::string white = stage.makePicture("white.png", 20, 20);
    stage.add(Sprite::create(halfRed), {.at = Vec2{10, 50}});
    // Additive blending still weighs the picture by its alpha but takes nothing from the backdrop,
    // so 100 red is added to an untouched (0, 100, 200).
    stage.add(Sprite::create(halfRed), {.at = Vec2{40, 50}})->setBlend(Blend::Additive);
    // Opacity 51 is a fifth of 255. White tinted red gives 51 red, and four fifths of the backdrop
    // stay: 80 and 160.
    stage.add(Sprite::create(white), {.at = Vec2{70, 50}, .color = kRed, .opacity = 51});
    stage.add(ColorLayer::create(kBlack, 128, {20, 100}), {.at = Vec2{100, 0}});

    const Image screen = stage.capture();
    EXPECT_THAT(colorAt(screen, 10, 50), IsAbout(100, 50, 100));
    EXPECT_THAT(colorAt(screen, 40, 50), IsAbout(100, 100, 200));
    EXPECT_THAT(colorAt(screen, 70, 50), IsAbout(51, 80, 160));
    EXPECT_THAT(colorAt(screen, 110, 50), IsAbout(0, 50, 100));
}

TEST(Rendering, RectanglesCountFromTheTopLeftAndFlipsMirrorThem) {
    Stage stage(kWindow);
    // The top left quarter is red, the top right one green and the whole lower half blue, so any
    // mix-up of axes or of the origin shows as a wrong colour.
    const std::string path = drawPicture(stage, 40, [](int x, int y) {
        if (y >= 20) return 0x0000FFFFU;
        return x < 20 ? 0xFF0000FFU : 0x00FF00FFU;
    });
    // The top half of the picture, drawn from x 0 to 40. The next sprite shows the same half
    // mirrored, from 50 to 90, so its left part is green.
    stage.add(Sprite::create(path, {0, 0, 40, 20}), {.at = Vec2{20, 50}});
    stage.add(Sprite::create(path, {0, 0, 40, 20}), {.at = Vec2{70, 50}})->setFlippedX(true);
    // Stands from y 30 to 70. Mirrored vertically, the blue lower half comes to lie on top, which
    // is why it is looked for at y 60.
    stage.add(Sprite::create(path), {.at = Vec2{120, 50}})->setFlippedY(true);
    // An empty rectangle is taken at its word and draws nothing. It does not stand for the whole
    // picture.
    stage.add(Sprite::create(path, {}), {.at = Vec2{170, 50}});

    const Image screen = stage.capture();
    EXPECT_EQ(colorAt(screen, 10, 50), kRed);
    EXPECT_EQ(colorAt(screen, 60, 50), kGreen);
    EXPECT_EQ(colorAt(screen, 110, 60), kBlue);
    EXPECT_EQ(colorAt(screen, 170, 50), kBlack);
}

TEST(Rendering, ClipsUnderAScaledParentAlsoWhenLetterboxed) {
    Stage stage(kWindow);
    Node* parent = stage.add(Node::create(), {.at = Vec2{20, 10}, .scale = 2});
    // The window's corner lands at 20 + 2 * 5 = 30 and 10 + 2 * 5 = 20 on the stage, and its 20 by
    // 10 units cover 40 by 20 pixels.
    Node* window = parent->add(Node::create(), {.at = Vec2{5, 5}});
    window->setContentSize({20, 10});
    window->setClipsChildren(true);
    window->add(ColorLayer::create(kRed, kOpaque), {.at = Vec2{-50, -50}});
    // Added outside the clipping node and far wider than the stage. It shows that the clip ends
    // with its node, and below, that nothing spills into the bars of a letterboxed frame.
    stage.add(ColorLayer::create(kGreen, kOpaque, {500, 5}), {.at = Vec2{-100, 0}});

    const Image screen = stage.capture();
    EXPECT_EQ(countPixels(screen, kRed), 40 * 20);
    EXPECT_EQ(colorAt(screen, 30, 20), kRed);
    EXPECT_EQ(countPixels(screen, kGreen), 200 * 5);

    // The stage fits 500 by 200 at scale 2, limited by the height. It is then 400 wide, which
    // leaves a bar of 50 at either side, so the red corner at (30, 20) moves to (50 + 60, 40).
    const Image doubled = OffscreenSurface({500, 200}).capture(stage.getEngine());
    EXPECT_EQ(countPixels(doubled, kRed), 80 * 40);
    EXPECT_EQ(colorAt(doubled, 50 + 60, 40), kRed);
    EXPECT_EQ(countPixels(doubled, kGreen), 400 * 10);
}

TEST(Rendering, AShaderFromAFileGreysOneSpriteAndABrokenOneFallsBack) {
    Stage stage(kWindow);
    // Has to be announced before the capture, since the broken shader is expected to log an error.
    stage.log().expectError("Malformed shader");
    const std::string red = stage.makePicture("red.png", 20, 20, kRed);
    stage.add(Sprite::create(red), {.at = Vec2{10, 50}})->setShader("Images/Shaders/grey.fsh");
    // Has no shader and is added between the two that do, so a shader leaking from one sprite to
    // the next would show here.
    stage.add(Sprite::create(red), {.at = Vec2{40, 50}});
    stage.add(Sprite::create(red), {.at = Vec2{70, 50}})->setShader(stage.dataFolder().write("bad.fsh", "void main("));

    const Image screen = stage.capture();
    // Pure red turns into a grey of about 0.3 * 255 = 76 in all three channels.
    EXPECT_THAT(colorAt(screen, 10, 50), IsAbout(76, 76, 76));
    EXPECT_EQ(colorAt(screen, 40, 50), kRed);
    EXPECT_EQ(colorAt(screen, 70, 50), kRed);
}

TEST(Rendering, FineDetailAveragesOutWhenShrunk) {
    Stage stage(kWindow);
    const std::string stripes = drawPicture(stage, 200, [](int x, int) { return x % 2 == 0 ? 0xFFFFFFFFU : 0xFFU; });
    // 200 * 0.23 = 46 pixels wide, from 77 to 123, so the columns 80 to 119 lie well inside. Each
    // screen pixel covers more than four stripes. Picking single texels would give black, white or
    // a moiré instead of the even mean of 128.
    stage.add(Sprite::create(stripes), {.at = Vec2{100, 50}, .scale = 0.23F});
    const Image screen = stage.capture();
    for (int x = 80; x < 120; ++x) EXPECT_THAT(colorAt(screen, x, 50), IsAbout(128, 128, 128));
}

TEST(Rendering, BadPicturesAreLoggedOnceAndDrawNothing) {
    Stage stage(kWindow);
    stage.log().allowErrors("picture");
    const std::string whole = files().read(stage.makePicture("whole.png", 64, 64)).value();
    std::string huge = whole;
    // In a PNG the signature, the first chunk's length and its name take 16 bytes, so this is the
    // highest byte of the width. The picture now claims more than two billion columns and must be
    // refused, not allocated.
    huge[16] = '\x7F';
    const std::vector<std::string> paths{
        "absent.png",
        stage.dataFolder().write("text.png", "not a picture"),
        stage.dataFolder().write("huge.png", huge),
        stage.dataFolder().write("cut.png", whole.substr(0, whole.find("IDAT") + 8)),
        stage.dataFolder().write("cut.jpg", "\xFF\xD8\xFF\xE0"),
    };
    // The second round makes new sprites from the same paths. They must draw nothing again, yet
    // add no errors: ten sprites, five log entries.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& path : paths) stage.add(Sprite::create(path), {.at = kWindow.center()});
        EXPECT_EQ(countPixels(stage.capture(), kBlack), 200 * 100);
    }
    EXPECT_EQ(stage.log().errors().size(), paths.size());
}

TEST(Rendering, APictureOfTwoPixelsAUnitIsMeasuredInUnits) {
    Stage stage(kWindow);
    // 5669 dots a metre, and the chunk's checksum.
    const std::string density("\0\0\0\x09pHYs\0\0\x16\x25\0\0\x16\x25\x01\x49\x52\x24\xF0", 21);
    std::string bytes = files().read(stage.makePicture("plain.png", 40, 20, kRed)).value();
    // A chunk starts with its four-byte length, before the name, so the new chunk goes in four
    // bytes ahead of "IDAT". The PNG format wants the density before the pixel data.
    const std::string path = stage.dataFolder().write("dense.png", bytes.insert(bytes.find("IDAT") - 4, density));

    EXPECT_EQ(stage.add(Sprite::create(path), {.at = kWindow.center()})->getContentSize(), (Size{20, 10}));
    EXPECT_EQ(countPixels(stage.capture(), kRed), 20 * 10);
    const Image image = Image::load(path).value();
    // Asked in units as well: (19.9, 9.9) falls in the last pixel of the 40 by 20, while x = 20 is
    // already outside and gives 0.
    EXPECT_EQ(image.pixelAt({19.9F, 9.9F}), 0xFF0000FF);
    EXPECT_EQ(image.pixelAt({20, 5}), 0);
}

// As the content build says of a picture with a transparent margin. Said of no part of the picture, it is all of it.
TEST(Rendering, ASpriteKnowsWhereItsPictureDrawsItsArt) {
    Stage stage(kWindow);
    const std::string plain = files().read(stage.makePicture("plain.png", 40, 20, kRed)).value();
    // Takes x, y, width and height in pixels from the picture's top left. The file is named after
    // x, so the parts used here get different files, and "4.png" can be opened again further down.
    const auto drawnRectOf = [&](std::array<std::uint32_t, 4> part) {
        std::string numbers;
        for (const std::uint32_t number : part) numbers += bigEndian(number);
        std::string bytes = plain;
        bytes.insert(bytes.find("IDAT") - 4, pngChunk("drAW", numbers));
        const std::string path = stage.dataFolder().write(std::to_string(part[0]) + ".png", bytes);
        return stage.add(Sprite::create(path))->getDrawnRect();
    };
    // The result counts from the bottom: 20 - 2 - 12 = 6.
    EXPECT_EQ(drawnRectOf({4, 2, 30, 12}), (Rect{4, 6, 30, 12}));
    // A part that reaches over the edge is cut to the picture, here to 10 by 10 in the lower right
    // corner. One wholly outside, as in the next line, counts as if nothing had been said.
    EXPECT_EQ(drawnRectOf({30, 10, 50, 50}), (Rect{30, 0, 10, 10}));
    EXPECT_EQ(drawnRectOf({50, 0, 5, 5}), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(stage.add(Sprite::create(stage.makePicture("whole.png", 40, 20, kRed)))->getDrawnRect(),
              (Rect{0, 0, 40, 20}));

    auto* sprite = stage.add(Sprite::create(stage.dataFolder().path() + "4.png"));
    sprite->setFlippedX(true);
    // Mirrored, the margin of 40 - 4 - 30 = 6 at the right comes to the left.
    EXPECT_EQ(sprite->getDrawnRect(), (Rect{6, 6, 30, 12}));
    sprite->setPictureRect({10, 0, 20, 10});
    // The sprite now shows columns 10 to 30 and rows 0 to 10. The art, columns 4 to 34 and rows 2
    // to 14, fills that width but leaves the two top rows free, so 20 by 8 remain at the bottom,
    // mirrored or not.
    EXPECT_EQ(sprite->getDrawnRect(), (Rect{0, 0, 20, 8}));
}

TEST(Rendering, TexturesThatAreNoLongerDrawnMakeRoomAndComeBackFromTheirFiles) {
    Stage stage(kWindow);
    constexpr int kSide = 2048;
    // All bytes are zero, so the picture is transparent and never hides the small sprites, though
    // its pixels alone take 2048 * 2048 * 4 bytes, or 16 MiB.
    ASSERT_TRUE((Image{kSide, kSide, 1, std::vector<std::uint8_t>(kSide * kSide * 4)}.savePng(
        stage.dataFolder().path() + "large.png")));
    const std::string large = files().read(stage.dataFolder().path() + "large.png").value();
    Sprite* resting = stage.add(Sprite::create(stage.makePicture("resting.png", 10, 10, kRed)));
    stage.add(Sprite::create(stage.makePicture("busy.png", 10, 10, kRed)), {.at = Vec2{50, 0}});
    // Loads both small pictures while their files are still red. Without this capture the first
    // drawing would already find the green files.
    std::ignore = stage.capture();
    // A texture that is dropped shows it by coming back green.
    stage.makePicture("resting.png", 10, 10, kGreen);
    stage.makePicture("busy.png", 10, 10, kGreen);

    resting->setVisible(false);
    // Each index gets a file of its own, so the large pictures count as different ones. The
    // capture draws the picture while its sprite is visible.
    const auto showLarge = [&](Sprite* sprite, int index) {
        sprite->resetPicture(stage.dataFolder().write(std::to_string(index) + ".png", large));
        std::ignore = stage.capture();
    };
    // Pictures that no node holds any more go first, so a hidden one outlives them.
    Sprite* backdrop = stage.add(Sprite::create());
    // The one sprite lets go of its last picture with every new one, so five of the six large
    // pictures are held by no node at the end.
    for (int index = 0; index < 6; ++index) showLarge(backdrop, index);
    backdrop->removeFromParent();
    resting->setVisible(true);
    EXPECT_EQ(colorAt(stage.capture(), 2, 2), kRed);

    // Once what is hidden outgrows the budget by itself, the newest goes, as a panel under another goes before the
    // village under them all.
    resting->setVisible(false);
    std::vector<Sprite*> panels;
    for (int index = 6; index < 12; ++index) {
        // At 0.01 a panel is about 20 pixels wide, so two of them can later stand side by side
        // without overlapping.
        panels.push_back(stage.add(Sprite::create(), {.scale = 0.01F}));
        showLarge(panels.back(), index);
        panels.back()->setVisible(false);
    }
    const std::string greenLarge = files().read(stage.makePicture("green-large.png", kSide, kSide, kGreen)).value();
    // Rewritten only after all six were drawn. A panel whose texture was kept stays transparent
    // and shows black, as panels[0] with file 6 does. One whose texture was dropped is read again
    // and turns green, as panels[4] with file 10 does.
    for (const int index : {6, 10}) stage.dataFolder().write(std::to_string(index) + ".png", greenLarge);
    resting->setVisible(true);
    panels[0]->setVisible(true);
    panels[0]->setPosition({150, 50});
    panels[4]->setVisible(true);
    panels[4]->setPosition({180, 50});
    const Image screen = stage.capture();
    EXPECT_EQ(colorAt(screen, 2, 2), kRed);
    EXPECT_EQ(colorAt(screen, 50, 2), kRed);
    EXPECT_EQ(colorAt(screen, 150, 50), kBlack);
    EXPECT_EQ(colorAt(screen, 180, 50), kGreen);
}

// A large JPEG is decoded in strips, and each goes to the texture as it comes.
TEST(Rendering, ALargePictureShowsWholeAcrossTheEdgesOfItsStrips) {
    Stage stage(kWindow);
    const std::string path = "Replace/Fight/TowerOblivion/bg-tower-oblivion-map.jpg";
    const Image expected = Image::load(path).value();
    ASSERT_EQ(expected.width, 1136);
    ASSERT_EQ(expected.height, 3500);
    // Its rows from 830, where the window's top edge is; the first strip of four ends at 880.
    constexpr int kTop = 830;
    // The sprite is placed by its middle, so x = 1136 / 2 puts its left edge at 0. Its top edge is
    // at 100 + 830, which brings row 830 just below the window's upper edge and the strip's end at
    // row 880 to mid-window.
    stage.add(Sprite::create(path), {.at = Vec2{568, kWindow.height + kTop - 1750}});
    const Image screen = stage.capture();
    int wrong = 0;
    for (int row = kTop; row < kTop + 100; ++row) {
        for (int column = 0; column < 200; ++column) {
            const std::uint8_t* pixel = &expected.rgba.at((std::size_t{1136} * row + column) * 4);
            // Rows go down while screen points go up: row 830 is at y 99 and row 929 at y 0.
            const Color shown = colorAt(screen, column, kTop + 99 - row);
            if (shown != Color{pixel[0], pixel[1], pixel[2]}) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Batching, ReorderingNeverChangesWhatLiesOnTop) {
    Stage stage(kWindow);
    const std::array colors{kRed, kGreen, kBlue, kYellow};
    std::vector<std::string> pictures;
    for (const Color color : colors) {
        pictures.push_back(stage.makePicture(std::to_string(pictures.size()) + ".png", 10, 10, color));
    }
    constexpr int kSprites = 900;
    // What the screen should be, by column and then by row from the bottom. Later sprites
    // overwrite earlier ones, as drawing strictly in order would.
    std::vector<std::vector<Color>> expected(200, std::vector<Color>(100, kBlack));
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        // With corners up to 189 and 89, a ten-pixel sprite ends inside the 200 by 100 cells.
        // Whole numbers and the bottom left anchor keep its edges on pixel borders, so colours can
        // be compared exactly.
        const int x = randomSource().below(190);
        const int y = randomSource().below(90);
        const int kind = randomSource().below(4);
        const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
        stage.add(Sprite::create(pictures[kind]), {.at = corner, .anchor = kAnchorBottomLeft});
        for (int cell = 0; cell < 100; ++cell) expected[x + cell % 10][y + cell / 10] = colors[kind];
    }

    const Image screen = stage.capture();
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 100; ++y) ASSERT_EQ(colorAt(screen, x, y), expected[x][y]) << x << ", " << y;
    }
    // Being right is not enough: fewer than 300 draw calls for 900 sprites shows that sprites were
    // indeed gathered across the order they were added in.
    EXPECT_LT(statsOf(stage).drawCalls, kSprites / 3);
}

TEST(Batching, CardsSideBySideShareTheirDrawCallsAndThoseOffScreenCostNone) {
    Stage stage;
    const std::string frame = stage.makePicture("frame.png", 100, 100);
    const std::string badge = stage.makePicture("badge.png", 30, 30);
    for (int index = 0; index < 12; ++index) {
        // The cards are 100 wide and 128 apart, so none overlaps another and like parts can be
        // drawn together. The tenth ends at 1266; the last two start at 1294 and 1422, beyond the
        // frame.
        Node* card = stage.add(Sprite::create(frame), {.at = Vec2{64 + 128 * static_cast<float>(index), 300}});
        card->add(Sprite::create(badge), {.at = Vec2{50, 50}});
        card->add(Label::create("7", "", 20)->outline(kBlack, 2), {.at = Vec2{50, 50}});
    }
    const RenderStats stats = statsOf(stage);
    // One call each for the frames, the badges and the text, however many cards there are. A card
    // has four quads: frame, badge, and the digit with its outline.
    EXPECT_EQ(stats.drawCalls, 3);
    EXPECT_EQ(stats.quads, 10 * 4);
    EXPECT_EQ(stats.culledQuads, 2 * 4);
}

TEST(Batching, OnlyAnOpaqueBackdropThatFillsTheFrameDropsWhatIsBehindIt) {
    Stage stage(kWindow);
    stage.add(ColorLayer::create(kRed, kOpaque, {10, 10}));
    // From here on each cover fails in one way: see-through pixels, an opacity one short of full,
    // a column left free at the side, corners left free by the turn. Nothing may be dropped, so
    // all five quads stay.
    stage.add(Sprite::create(drawPicture(stage, 200, [](int, int) { return 0U; })), {.at = kWindow.center()});
    stage.add(ColorLayer::create(kBlue, kOpaque - 1));
    stage.add(ColorLayer::create(kBlue, kOpaque), {.at = Vec2{1, 0}});
    stage.add(ColorLayer::create(kBlue, kOpaque), {.rotation = 20});
    EXPECT_EQ(statsOf(stage).quads, 5);

    stage.add(ColorLayer::create(kBlue, kOpaque));
    EXPECT_EQ(statsOf(stage).quads, 1);
}

TEST(Particles, ObeyTheEmittersScaleAndLeaveWithIt) {
    Stage stage(kWindow);
    const ParticleSettings settings{.count = 10,
                                    .duration = 0.5F,
                                    .rate = 20,
                                    .life = {1, 0},
                                    .startSize = {10, 0},
                                    .endSize = {10, 0},
                                    .startColor = {{1, 0, 0, 1}},
                                    .endColor = {{1, 0, 0, 1}}};
    // Held weakly because the emitter is to remove itself. The reference then turns false, where a
    // plain pointer would dangle.
    const Weak emitter = stage.add(build<ParticleEmitter>(settings), {.at = kWindow.center(), .scale = 2});
    emitter->setRemovesItself(true);
    stage.step(0.25F);
    // 20 a second for 0.25 seconds. After 0.75 seconds it is 10, since emission ends with the
    // duration at 0.5, and even the oldest has not yet lived its full second.
    EXPECT_EQ(emitter->getParticleCount(), 5);
    stage.step(0.5F);
    EXPECT_EQ(emitter->getParticleCount(), 10);
    // The particles stay on one spot, so all ten cover a single square of 10 * 2 pixels a side.
    EXPECT_EQ(countPixels(stage.capture(), kRed), 20 * 20);
    // 1.85 seconds in all, past the 0.5 + 1 at which the last particle can still be alive.
    stage.wait(1.1F);
    EXPECT_FALSE(emitter);
}

}  // namespace
}  // namespace engine
