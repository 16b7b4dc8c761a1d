/*
 * Drives menus, progress bars and text fields with simulated touches, keys and time on a 400 by
 * 200 stage. Each button from the fixture appends its mark to one shared string, so the letters
 * there tell which button answered a tap and in what order. Bars are judged by the pixels they
 * draw, the text field by the events it sends.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/render/image.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/text_field.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

class Widgets : public testing::Test {
protected:
    Button* button(char mark) {
        return Button::create(picture, picture)->onPress([this, mark](Button*) { presses += mark; });
    }

    test_support::Stage stage{{400, 200}};
    std::string picture = stage.makePicture("plate.png", 100, 40);
    std::string presses;
};

TEST_F(Widgets, AMenuFiresOnReleaseOverItsButton) {
    Button* ok = button('k');
    stage.add(Menu::create({ok}));
    stage.press({200, 100});
    EXPECT_NE(ok->getNormalImage()->getColor(), kWhite);
    // The plate is 100 wide around x = 200 and ends at 250, so this point lies outside. A touch
    // that starts out here must not fire by ending on the button either. At three times the size
    // the plate reaches 350, and the same point hits.
    stage.moveTo({300, 100});
    EXPECT_EQ(ok->getNormalImage()->getColor(), kWhite);
    stage.release();
    stage.drag({300, 100}, {200, 100});
    EXPECT_EQ(presses, "");

    ok->setScale(3);
    stage.tapAt({300, 100});
    EXPECT_EQ(presses, "k");
}

TEST_F(Widgets, AMenuSwallowsOnlyHitsOnShownAndEnabledButtons) {
    stage.add(Menu::create({button('-')}));
    Button* top = button('t');
    Node* panel = stage.add(Node::create());
    panel->add(Menu::create({top}));
    // Zero opacity still answers with t. A disabled button or a hidden panel lets the tap through
    // to the lower menu. An empty handler and the one that removes the panel swallow it without a
    // mark, and the last tap finds the lower menu alone.
    const auto tapAfter = [&](const std::function<void()>& change) {
        change();
        stage.tapAt({200, 100});
    };
    tapAfter([&] { top->setOpacity(0); });
    tapAfter([&] { top->setEnabled(false); });
    top->setEnabled(true);
    tapAfter([&] { panel->setVisible(false); });
    panel->setVisible(true);
    tapAfter([&] { top->onPress({}); });
    tapAfter([&] { top->onPress([&](Button*) { panel->removeFromParent(); }); });
    tapAfter([] {});
    EXPECT_EQ(presses, "t---");
}

TEST_F(Widgets, AMenuAlignsByScaledSizes) {
    Button* large = button('l');
    Button* small = button('s');
    small->setScale(0.5F);
    Menu* menu = Menu::create({large, small});
    // Widths 100 and 50 with a gap of 10 make 160, so the row starts at -80 and the centres fall
    // at -30 and 55.
    menu->alignInRow(10);
    EXPECT_EQ(large->getPosition(), (Vec2{-30, 0}));
    EXPECT_EQ(small->getPosition(), (Vec2{55, 0}));
    menu->alignInColumn(10);
    EXPECT_EQ(large->getPosition(), (Vec2{0, 15}));
    EXPECT_EQ(small->getPosition(), (Vec2{0, -25}));
}

TEST_F(Widgets, AProgressBarCropsFromItsSide) {
    constexpr std::uint32_t kFilled = 0xFFFFFFFF;
    auto* left = stage.add(ProgressBar::create(picture), {.at = Vec2{50, 100}});
    auto* right = stage.add(ProgressBar::create(picture, ProgressBar::From::Right), {.at = Vec2{250, 100}});
    left->runAction(act::progressTo(1, 60));
    right->runAction(act::progressFromTo(1, 60, 0));
    // Halfway, both bars stand at 30 percent: the left one fills x 0 to 30, the right one 270 to
    // 300.
    stage.step(0.5F);
    const Image screen = stage.capture();
    EXPECT_EQ(screen.pixelAt({28, 100}), kFilled);
    EXPECT_NE(screen.pixelAt({32, 100}), kFilled);
    EXPECT_NE(screen.pixelAt({268, 100}), kFilled);
    EXPECT_EQ(screen.pixelAt({272, 100}), kFilled);

    left->setPercent(250);
    EXPECT_EQ(left->getPercent(), 100);
    left->setPercent(std::nanf(""));
    EXPECT_EQ(left->getPercent(), 0);
}

TEST_F(Widgets, ATextFieldEditsWholeCharactersAndLosesTheKeyboardOnce) {
    std::vector<std::string> seen;
    auto* field = stage.add(TextField::create("Name", "fonts/PoetsenOne-Regular.ttf", 25), {.at = Vec2{60, 30}});
    field->onEvent([&](TextField* sender, TextField::Event event) {
        if (event != TextField::Event::GotKeyboard) {
            seen.push_back(event == TextField::Event::LostKeyboard ? "lost" : sender->getText());
        }
    });
    stage.add(Menu::create({button('k')}));

    stage.type("unheard");
    stage.tap("Name");
    stage.pressKey(Key::Backspace);
    // The line break is dropped and the rest arrives as one change. The backspace after it must
    // take both bytes of the ë.
    stage.type("Zo\në");
    EXPECT_FALSE(stage.sees("Name"));
    stage.pressKey(Key::Backspace);
    stage.pressKey(Key::Enter);
    stage.pressKey(Key::Enter);
    stage.tap(field);
    stage.tap("plate.png");
    EXPECT_THAT(seen, testing::ElementsAre("Zoë", "Zo", "lost", "lost"));
    EXPECT_EQ(presses, "k");

    stage.tap(field);
    // A field removed while it has the keyboard hears no more typing and reports no loss.
    field->removeFromParent();
    stage.step();
    stage.type("gone");
    EXPECT_EQ(seen.size(), 4U);
}

}  // namespace
}  // namespace engine
