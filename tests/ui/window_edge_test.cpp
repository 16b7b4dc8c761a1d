/*
 * Checks that cutByTheWindow() names what the window's edge cuts through, and that
 * Stage::picture() fails for a screen with such a cut. The tests place labels, scroll views and a
 * button on a Stage at points inside, across and beyond the edge.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/text/label.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/scroll_view.h"
#include "tests/support/stage.h"
#include "tests/support/window_edge.h"

namespace test_support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// In a 1280 x 720 window; a label of this text is about 120 x 40.
constexpr std::string_view kText = "Auto Battle";

Label* addLabel(Node* parent, Vec2 at, std::string_view text = kText) {
    return parent->add(Label::create(text, "", 30), {.at = at});
}

TEST(WindowEdge, CutsWhatIsPartlyOutsideAndNotWhatIsInsideGoneHiddenOrFaded) {
    struct Case {
        const char* where;
        Vec2 at;
        bool visible;
        int opacity;
        bool cut;
        /// Wider than the window, with the text in its middle.
        bool boxed = false;
    };
    // The text reaches out from the middle: at x 20 it spans about -40 to 80 and at y 715 about
    // 695 to 735, so both are cut. At x 1500 it begins near 1440, past the window's 1280.
    const Case cases[] = {
        {"inside", {640, 360}, true, kOpaque, false},
        {"across the left edge", {20, 360}, true, kOpaque, true},
        {"across the top edge", {640, 715}, true, kOpaque, true},
        {"wholly outside", {1500, 360}, true, kOpaque, false},
        {"hidden", {20, 360}, false, kOpaque, false},
        {"faded out", {20, 360}, true, 0, false},
        {"in a box that runs past both edges", {640, 360}, true, kOpaque, false, true},
    };
    for (const Case& one : cases) {
        // A new stage for each row, so that a label from an earlier row can't be reported again.
        Stage stage;
        Label* label = addLabel(stage.scene(), one.at);
        label->place({.opacity = one.opacity, .visible = one.visible});
        // The box spans -160 to 1440, but the text drawn in its middle is inside. Only the text
        // may count.
        if (one.boxed) label->box({1600, 60})->align(Align::Center);
        EXPECT_EQ(!cutByTheWindow().empty(), one.cut) << one.where;
    }
}

TEST(WindowEdge, AScrollViewInsideTheWindowHoldsWhatRunsPastTheEdge) {
    Stage stage;
    auto* inside = stage.add(ScrollView::create({400, 200}, ScrollView::Direction::Horizontal), {.at = Vec2{800, 100}});
    auto* across =
        stage.add(ScrollView::create({400, 200}, ScrollView::Direction::Horizontal), {.at = Vec2{1000, 400}});
    // One view ends at x 1200, so its own clipping stops the label before the window can. The
    // other runs from 1000 to 1400 and is itself crossed by the edge at 1280, so its label counts
    // as cut.
    inside->setContainerSize({2000, 200});
    across->setContainerSize({2000, 200});
    addLabel(inside, {460, 100}, "held");
    addLabel(across, {280, 100}, "not held");
    EXPECT_THAT(cutByTheWindow(), ElementsAre(HasSubstr("\"not held\"")));
}

TEST(WindowEdge, APictureOfACutScreenFailsWithTheScreenAndTheButtonsPicture) {
    Stage stage;
    const std::string picture = stage.makePicture("wide.png", 300, 60);
    stage.add(Menu::create({Button::create(picture, picture)}))->place({.at = Vec2{1200, 100}});
    // The macro passes only if the picture call fails with this text, so the failure expected here
    // doesn't fail the test.
    EXPECT_NONFATAL_FAILURE(stage.picture("edge-cut"), "cuts the screen \"edge-cut\" at 1280x720: \"" + picture);

    // The cut button has to go first; the next picture call is unguarded and would fail the test
    // if anything were still reported.
    stage.scene()->removeAllChildren();
    addLabel(stage.scene(), {640, 360});
    stage.picture("edge-fits");
}

}  // namespace
}  // namespace test_support
