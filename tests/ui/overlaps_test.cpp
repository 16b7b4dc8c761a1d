/*
 * Checks the search for overlaps on small screens built for the purpose, and once on the real
 * village. Most tests are tables of cases: each case builds a fresh Stage, so that no node of an
 * earlier one is left to be judged, lays out pictures of known size, and compares what
 * overlapsOnScreen reports. The coordinates are chosen a few points to either side of a limit, so
 * a change to a size here can turn a case into its opposite.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/skeleton/skeleton.h"
#include "engine/text/label.h"
#include "engine/widgets/menu.h"
#include "game/village/game_hud.h"
#include "tests/support/overlaps.h"
#include "tests/support/scenarios.h"
#include "tests/support/stage.h"

namespace test_support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// In a 1280 x 720 window.
Button* addButton(Stage& stage, Node* layer, Vec2 at, std::string_view name) {
    const std::string picture = stage.makePicture("button.png", 200, 60);
    Button* button = Button::create(picture, picture);
    // Each button gets a menu of its own, placed by its origin at the layer's origin, so that the
    // button's position is also its position in the layer.
    layer->add(Menu::create({button}), {.at = Vec2{}, .name = name})->setPlacedByOrigin(true);
    button->place({.at = at, .name = name});
    return button;
}

/// The screen as it stands has that one fault, or none when it is null.
void expectOnly(const char* fault, const char* what) {
    // A fault must be the only one reported: ElementsAre with one matcher also fails when a second
    // line turns up.
    if (fault == nullptr) {
        EXPECT_THAT(overlapsOnScreen(), IsEmpty()) << what;
    } else {
        EXPECT_THAT(overlapsOnScreen(), ElementsAre(HasSubstr(fault))) << what;
    }
}

TEST(Overlaps, ButtonsOfOneLayerMayNotLieOnEachOtherButOnAnotherLayer) {
    struct Case {
        const char* what;
        Vec2 second;
        bool sameLayer;
        bool fault;
    };
    // Buttons are 200 x 60, so the first covers 540 to 740 across and 330 to 390 up. At y 420 the
    // second begins exactly at 390 and only touches. At (700, 380) it covers 600 to 800 and 350 to
    // 410, and they share 140 x 40. The same centre is allowed, as a new face.
    const Case cases[] = {
        {"apart", {640, 500}, true, false},
        {"touching", {640, 360 + 60}, true, false},
        {"overlapping", {700, 380}, true, true},
        {"laid on it as its new face", {640, 360}, true, false},
        {"overlapping, in the layer above", {700, 380}, false, false},
    };
    for (const Case& one : cases) {
        Stage stage;
        Node* layer = stage.add(Node::create());
        addButton(stage, layer, {640, 360}, "first");
        addButton(stage, one.sameLayer ? layer : stage.add(Node::create()), one.second, "second");
        EXPECT_EQ(!overlapsOnScreen().empty(), one.fault) << one.what;
    }
}

TEST(Overlaps, ATextKeepsToItsTileAndOffTheEdgeOfAControl) {
    struct Case {
        const char* what;
        const char* text;
        /// On the tile, or on its own beside the button.
        bool onTheTile;
        // Measured in the tile when the text is on it, otherwise in the layer. (50, 25) is the
        // middle of the tile; "1234" is 67 wide, so at x 35 it begins at 1.5, on the rim of 5.
        Vec2 at;
        const char* fault;
        // The default keeps the button away from the tile. At y 143 its top is at 173, 2 points
        // under the tile's lower edge at 175, and counts as touching; at 135 the gap is 10 and
        // passes.
        Vec2 button{640, 360};
    };
    // The tile spans 150 to 250 across and 175 to 225 up, and its rim is 5 wide.
    const Case cases[] = {
        {"fits its tile", "1234", true, {50, 25}, nullptr},
        {"wider than its tile", "00 : 00 : 00", true, {50, 25}, "runs past"},
        {"on its tile's rim", "1234", true, {35, 25}, "runs past"},
        {"laid within a button", "Claim", false, {640, 360}, nullptr},
        {"across a button's edge", "Claim in 1:00:00", false, {640, 395}, "crosses the edge of"},
        {"with a button a hair under its tile", "1234", true, {50, 25}, "touches", {200, 143}},
        {"with a button well under its tile", "1234", true, {50, 25}, nullptr, {200, 135}},
    };
    for (const Case& one : cases) {
        Stage stage;
        Node* layer = stage.add(Node::create());
        addButton(stage, layer, one.button, "button");
        auto* tile = layer->add(Sprite::create(stage.makePicture("tile.png", 100, 50)), {.at = Vec2{200, 200}});
        Node* parent = one.onTheTile ? static_cast<Node*>(tile) : layer;
        parent->add(Label::create(one.text, "", 30), {.at = one.at, .anchor = Vec2{0.5F, 0.5F}});
        expectOnly(one.fault, one.what);
    }
}

/// A creature's body of one part, 80 x 16 and turned by 30 degrees, in the middle of the window.
void addBody(Stage& stage, Node* layer) {
    stage.makePicture("body.png", 80, 16, kRed);
    const auto& folder = stage.dataFolder();
    // The pivot (40, 8) is the middle of the 80 x 16 region, so the body turns about its own
    // centre. The atlas refers to the picture by its bare name, and all three files are written to
    // the same folder.
    const std::string figure = folder.write("body.json", R"({"width": 80, "bones": [{"name": "torso",
        "region": "torso", "pivot": [40, 8]}]})");
    const std::string atlas = folder.write("body.atlas", "body.png\ntorso 0 0 80 16\n");
    layer->add(Skeleton::create(figure, atlas), {.at = Vec2{640, 360}})->setRotation(30);
}

TEST(Overlaps, ATextIsJudgedByWhatIsDrawnOnItsGlyphsAndBeneathThem) {
    struct Case {
        const char* what;
        const char* text;
        // Less the rim of 6 on both sides, 84 leaves 72 for a text of 67, which fits with 2.5 to
        // spare at each end; 76 leaves 64, too little.
        int badgeWidth;
        /// Transparent pixels around the badge's drawing.
        int margin;
        // The glow reaches further than the glyphs, and on the badge of 84 its soft edge may lie
        // on the rim without being a fault.
        bool glows;
        bool underABody;
        const char* fault;
    };
    // The badge is 60 high at the middle of the window, and its rim 6 wide. "1234" is 67 wide, "12345678" 133.
    const Case cases[] = {
        {"over its own badge", "1234", 140, 0, false, false, nullptr},
        {"within its badge's box but past its drawing", "12345678", 140, 10, false, false, "runs past"},
        {"with its glow's soft edge on the badge's rim", "1234", 84, 0, true, false, nullptr},
        {"with its glyphs on the badge's rim", "1234", 76, 0, false, false, "runs past"},
        {"under a creature's body", "1234", 140, 0, false, true, "lies on"},
    };
    for (const Case& one : cases) {
        Stage stage;
        Node* layer = stage.add(Node::create());
        // With a margin of 10 the badge of 140 is drawn only 120 wide, so a text of 133 lies
        // within the box but past the drawing.
        auto* badge = layer->add(Sprite::create(stage.makePicture("badge.png", one.badgeWidth, 60, kBlue, one.margin)),
                                 {.at = Vec2{640, 360}});
        Label* text = Label::create(one.text, "", 30);
        if (one.glows) text->glow(kWhite);
        badge->add(text, {.at = Vec2{one.badgeWidth / 2.0F, 30}, .anchor = Vec2{0.5F, 0.5F}});
        // Added after the badge, so that the body is drawn over the text.
        if (one.underABody) addBody(stage, layer);
        expectOnly(one.fault, one.what);
    }
}

TEST(Overlaps, APictureNamesTheScreenTheSizeAndBothNodesWithTheirCorners) {
    Stage stage;
    Node* layer = stage.add(Node::create());
    addButton(stage, layer, {640, 360}, "first");
    addButton(stage, layer, {700, 380}, "second");
    // Taking a picture also judges the screen, and reports an overlap as a test failure; the macro
    // passes only if exactly that failure occurs. The corners follow from the centres: 700 - 100 =
    // 600 and 380 - 30 = 350.
    EXPECT_NONFATAL_FAILURE(stage.picture("overlap"),
                            "On the screen \"overlap\" at 1280x720: \"second\" from (600, "
                            "350) to (800, 410) lies on \"first\" from (540, 330) to (740, "
                            "390)");
}

TEST(Overlaps, APanelOverTheVillageIsNoOverlap) {
    Veteran player(12);
    // Opens the panel directly, without the press on a building, and judges the screen a second
    // later.
    game::openPanel(game::PanelId::Tavern);
    player.wait(1);
    EXPECT_THAT(overlapsOnScreen(), IsEmpty());
}

}  // namespace
}  // namespace test_support
