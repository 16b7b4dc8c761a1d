/*
 * Plays touches and wheel turns on a scroll view and on a table view, and checks where the content
 * comes to rest. The first fixture has a wide view scrolled to its middle, so it can move either
 * way. The second is itself the table's data source: the table calls back into it for rows, cells
 * and touches, and the tests read what those callbacks recorded. Time passes only through the
 * stage's steps and waits, so gliding and springing back have to be waited for before an offset is
 * read.
 */
#include <gmock/gmock.h>

#include "engine/widgets/menu.h"
#include "engine/widgets/table_view.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using Direction = ScrollView::Direction;

class Scrolling : public testing::Test {
protected:
    Scrolling() {
        // A view of 400 over 2000 can scroll from -1600 to 0, so -500 is clear of both ends. The
        // height exceeds the view's too, so the checks that y stays at -40 mean something.
        view->setContainerSize({2000, 300});
        view->setContentOffset({-500, -40});
    }
    float offset() const { return view->getContentOffset().x; }

    test_support::Stage stage;
    // Must be declared after the stage, which its initialiser uses.
    ScrollView* view = stage.add(ScrollView::create({400, 200}, Direction::Horizontal));
};

TEST_F(Scrolling, AFlingGlidesOnAlongItsAxisButAHeldFingerDoesNot) {
    stage.press({300, 100});
    stage.moveTo({200, 150}, 0.2F);
    // Holding still before letting go uses up the speed. Only the 100 of the drag itself remain,
    // and the 50 upwards are ignored.
    stage.wait(0.5F);
    stage.release();
    stage.wait(2);
    EXPECT_NEAR(offset(), -600, 0.1);

    stage.drag({300, 100}, {200, 100}, 0.1F);
    stage.wait(3);
    // The drag alone ends at -700, so anything below -800 was covered by gliding on.
    EXPECT_LT(offset(), -800);
    EXPECT_EQ(view->getContentOffset().y, -40);
}

TEST_F(Scrolling, SpringsBackFromBeyondItsLimitUnlessBouncingIsOff) {
    // The finger leaves the 400 wide view on its way, yet the view keeps following it.
    stage.drag({10, 100}, {900, 100});
    EXPECT_GT(offset(), 0);
    stage.wait(2);
    EXPECT_EQ(offset(), 0);

    view->setBounces(false);
    stage.drag({10, 100}, {900, 100});
    EXPECT_EQ(offset(), 0);
}

TEST_F(Scrolling, ADroppedTouchMovesNothing) {
    stage.press({300, 100});
    view->dropTouches();
    stage.moveTo({100, 100}, 0.2F);
    stage.release();
    stage.wait(1);
    EXPECT_EQ(offset(), -500);
}

TEST_F(Scrolling, MovesOverTimeAndZoomsAboutItsMiddle) {
    view->setContentOffset({-700, -40}, 1);
    stage.step(0.5F);
    // Halfway through the second, so halfway from -500 to -700.
    EXPECT_EQ(offset(), -600);
    stage.step(1);
    view->setZoom(0.5F, 1);
    stage.wait(2, 0.25F);
    // At -700 the middle of the view shows the content's 200 + 700 = 900, and it still must at
    // half zoom. The limit becomes 400 - 2000 * 0.5 = -600.
    EXPECT_NEAR(view->getContainer()->toLocal({200, 100}).x, 900, 0.01);
    EXPECT_EQ(view->getMinOffset().x, -600);
}

TEST_F(Scrolling, TheWheelPassesMenusAndTheViewsOwnContentButNotAModalPanel) {
    stage.add(Menu::create());
    view->add(Node::create())->listenToTouches({.swallows = true});
    stage.turnWheel({100, 100}, -1);
    stage.wait(1);
    // The length of one notch is measured, not assumed. The two turns back follow each other
    // without a pause and must add up: from -500 - notch to -500 + notch.
    const float notch = -500 - offset();
    EXPECT_GT(notch, 0);
    stage.turnWheel({100, 100}, 1);
    stage.turnWheel({100, 100}, 1);
    stage.wait(1);
    EXPECT_EQ(offset(), -500 + notch);

    stage.add(Node::create())->listenToTouches({.swallows = true});
    stage.turnWheel({100, 100}, -1);
    stage.wait(1);
    EXPECT_EQ(offset(), -500 + notch);
}

/// Rows of 50 in a view that is 200 high, under a parent at half scale. Each row has a button that deletes a row.
class Table : public testing::Test, public TableDataSource {
protected:
    int numberOfCells(TableView*) override { return rows; }
    Size cellSize(TableView*) override { return {300, 50}; }
    void fillCell(TableView*, Node* cell, int index) override {
        // A cell that arrives without children is new, one with children is used again. Whatever
        // it held is removed, because its button still carries the old row's index.
        freshCells += cell->getChildren().empty() ? 1 : 0;
        cell->removeAllChildren();
        Button* button = Button::create(picture, picture)->onPress([this, index](Button*) {
            // Reloads the table while the handler of a button inside it is still running, so the
            // table must bear having its cells refilled at that moment.
            pressed.push_back(index);
            reload(rows - 1);
        });
        button->setName("row " + std::to_string(index));
        cell->add(Menu::create({button}), {.at = Vec2{20, 25}});
    }
    void cellTouched(TableView*, Node*, int index) override { touched.push_back(index); }
    void reload(int count) {
        rows = count;
        table->reloadData();
    }
    float topOf(int index) const { return table->cellAt(index)->getWorldBounds().top(); }

    test_support::Stage stage;
    std::string picture = stage.makePicture("button.png", 40, 40);
    int rows = 100;
    int freshCells = 0;
    std::vector<int> pressed;
    std::vector<int> touched;
    // Declared last, so that the members the callbacks use exist before the table gets `this`. On
    // the stage it covers y 100 to 200, and a row is 25 high.
    TableView* table = stage.add(Node::create(), {.at = Vec2{0, 100}, .scale = 0.5F})
                           ->add(TableView::create(this, {300, 200}, Direction::Vertical));
};

TEST_F(Table, FollowsTheFingerUnderAScaledParentAndHidesWhatIsOutOfView) {
    EXPECT_EQ(topOf(0), 200);
    EXPECT_EQ(table->cellAt(4), nullptr);
    stage.press({100, 120});
    stage.moveTo({100, 160});
    stage.wait(1);
    stage.release();
    EXPECT_EQ(table->cellAt(0), nullptr);
    // The finger's 40 on the stage are 80 in the table. Row 1 had its top at 175 and is now at
    // 215, partly above the view's edge at 200.
    EXPECT_NEAR(topOf(1), 215, 0.01);

    // Hits the button of row 1 where it sticks out above the view, so nothing may happen. The
    // second tap lands on row 2, between 165 and 190, clear of its button.
    stage.tapAt({10, 205});
    stage.tapAt({100, 180});
    EXPECT_THAT(pressed, testing::IsEmpty());
    EXPECT_THAT(touched, testing::ElementsAre(2));
}

TEST_F(Table, RecyclesCellsAndReloadsFromInsideOneKeepingItsPlace) {
    stage.reach("row 60");
    const float before = topOf(60);
    stage.tap("row 60");
    EXPECT_THAT(pressed, testing::ElementsAre(60));
    EXPECT_EQ(topOf(60), before);
    // Four rows fill the view and a fifth can show in part, so five cells do for the whole way to
    // row 60.
    EXPECT_LE(freshCells, 5);

    reload(10);
    // The old place lies beyond ten rows, so the table moves to its new end: the last row sits at
    // the bottom, from 100 to 125.
    EXPECT_EQ(topOf(9), 125);
    reload(0);
    // Dragging an empty table must not leave an offset behind that pushes the next rows out of
    // place. Two rows do not fill the view and start at its top.
    stage.drag({100, 120}, {100, 190});
    reload(2);
    stage.wait(2);
    EXPECT_EQ(topOf(0), 200);
}

}  // namespace
}  // namespace engine
