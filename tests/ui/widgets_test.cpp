/*
 * Drives dialogs, list buttons, the action bar, resource displays, creature cards and reward
 * animations with the touches and waits of a Veteran, then checks callbacks, texts, bounds and
 * which nodes remain. Listener is the panel that receives the callbacks and records them for the
 * dialog and action bar tests. The player has to exist before any widget is built, because the
 * panels and bars go onto the HUD of its running game.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/widgets/scroll_view.h"
#include "game/data/rows/db_product_info.h"
#include "game/data/rows/db_user_info.h"
#include "game/ui/alert_view.h"
#include "game/ui/level_up_show.h"
#include "game/ui/resource_claim_animation.h"
#include "game/ui/scrollable_button.h"
#include "game/ui/store_panel.h"
#include "game/ui/zeku_menu.h"
#include "game/village/game_hud.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using test_support::Veteran;
using testing::ElementsAre;
using testing::Pair;

/// An empty modal panel that notes what it is told.
struct Listener : StorePanel, AlertViewDelegate, ButtonCallBackDelegate {
    // The pointer returned is valid only while the panel stays on the HUD. A test that removes the
    // panel and reads it afterwards has to keep a Held to it.
    static Listener* open() {
        auto* panel = make<Listener>();
        panel->initWithTouch();
        return hud()->add(panel, {.z = GameHud::kPanelZ});
    }

    void alertViewCallBack(int tag, int button) override { answers.emplace_back(tag, button); }
    void menuCallBack(Node* sender) override { actions.push_back(sender->getName()); }

    // Pairs of dialog tag and button index, in order of arrival. The index counts from zero, so
    // "NO" in {"YES", "NO"} is 1.
    std::vector<std::pair<int, int>> answers;
    std::vector<std::string> actions;
};

TEST(Dialog, TheTopmostTakesEveryTouchAndReportsItsButton) {
    Veteran player;
    Listener* panel = Listener::open();
    AlertView::ask("Sell?", "It will be gone for good.", {"YES", "NO"}, panel, 7);
    player.picture("ui-dialog");
    AlertView::inform("Wait", "Read this first.");

    // The question lies under the second dialog, so this tap reaches nobody. Once OK has closed
    // the upper one, the same tap answers the question with tag 7 and button 1.
    player.tap("NO");
    EXPECT_TRUE(panel->answers.empty());
    player.tap("OK");
    player.tap("NO");
    EXPECT_THAT(panel->answers, ElementsAre(Pair(7, 1)));
    EXPECT_EQ(player.find<AlertView>(), nullptr);
}

TEST(Dialog, ReportsNothingThroughItsCrossOrToAPanelThatHasClosed) {
    Veteran player;
    // The Held keeps the panel object alive after removeFromParent(), so that its answers can
    // still be read at the end.
    const Held<Listener> panel = hold(Listener::open());
    AlertView::ask("Sell?", "", {"YES"}, panel.get(), 7)->addCrossButton();
    tapClose(player);
    // This dialog outlives the panel it should report to: YES must still close it, but without
    // delivering an answer.
    AlertView::ask("Sell?", "", {"YES"}, panel.get(), 7);
    panel->removeFromParent();
    player.tap("YES");

    EXPECT_TRUE(panel->answers.empty());
    EXPECT_EQ(player.find<AlertView>(), nullptr);
}

// Puts two buttons into a horizontally scrolling list, both adding to one press counter. The
// player is a member, so the game is running before the constructor body opens the Listener and
// fills the list.
class ButtonInAList : public testing::Test {
protected:
    /// The list's lower edge, at y 300, cuts the buttons in half.
    ButtonInAList() {
        list = Listener::open()->add(ScrollView::create({600, 200}, ScrollView::Direction::Horizontal),
                                     {.at = Vec2{100, 300}});
        // Wider than the 600 of the view, which gives the list room to scroll when a button is
        // dragged.
        list->setContainerSize({2000, 200});
        first = addAt(100);
        addAt(400);
    }

    ScrollableButton* addAt(float x) {
        return list->add(ScrollableButton::create(kImagesButtonPath + "btn-alert-view.png"), {.at = Vec2{x, 0}})
            ->setCallback([this](Node*) { ++presses; });
    }

    // Window points: the list's x of 100 plus the button's own 100 or 400, and 10 above the list's
    // lower edge at y 300, which is on the visible half of the button.
    static constexpr Vec2 kOnFirst{200, 310};
    static constexpr Vec2 kOnSecond{500, 310};
    Veteran player;
    ScrollView* list = nullptr;
    ScrollableButton* first = nullptr;
    int presses = 0;
};

TEST_F(ButtonInAList, FiresOnATapButNotOnADragOrWhereItIsClipped) {
    player.tapAt(kOnFirst);
    EXPECT_EQ(presses, 1);

    // At y 290 the point is still on the button's picture but below the list's edge, where the
    // button is clipped.
    player.tapAt(kOnFirst - Vec2{0, 20});
    player.drag(kOnFirst, kOnFirst - Vec2{40, 0}, 2);
    player.drag(kOnFirst, kOnFirst - Vec2{15 * uiScale(), 0}, 0);
    EXPECT_EQ(presses, 1);
    // A held button is tinted grey, so white shows that the drags also ended the hold.
    EXPECT_EQ(first->getImage()->getColor(), kWhite);
}

TEST_F(ButtonInAList, RemovedWhileHeldItLeavesTheOthersWorking) {
    // Keeps the removed button from being destroyed while the press on it is still open; the
    // release then arrives for a button that has left the list. The single press counted comes
    // from the second button.
    const Held<ScrollableButton> kept = hold(first);
    player.press(kOnFirst);
    EXPECT_EQ(first->getImage()->getColor(), kGrey);
    first->removeFromParent();
    player.release();
    player.tapAt(kOnSecond);
    EXPECT_EQ(presses, 1);
}

TEST(ActionBar, ReplacesTheOneBeforeAndNamesThePressedAction) {
    Veteran player;
    auto* listener = hud()->add(make<Listener>());
    ZEKUMenu::create({ZEKUButtonItem::create(kImagesButtonPath + "btn-reset", "move")});
    ZEKUMenu::create({ZEKUButtonItem::create(kImagesButtonPath + "btn-reset", "reset"),
                      ZEKUButtonItem::create(kImagesButtonPath + "btn-set", "set")})
        ->setDelegate(listener);
    // Only the label at index 1 changes. The item was created as "set" and would read OK; it now
    // reads DONE, yet the listener still gets "set". In the same way "reset" is the button that
    // reads CANCEL.
    ZEKUMenu::sharedManager()->setButtonName(1, "done");
    EXPECT_FALSE(player.sees("MOVE") || player.sees("OK"));

    player.tap("CANCEL");
    player.tap("DONE");
    EXPECT_THAT(listener->actions, ElementsAre("reset", "set"));
    GameHud::resetScoreBar();
    EXPECT_EQ(ZEKUMenu::sharedManager(), nullptr);
}

TEST(ResourceBars, EveryBarFollowsTheWallet) {
    Veteran player;
    Listener::open()->add(StorePanel::loadResourceScorBar(ResourceId::Coins), {.at = Vec2{300, 300}});
    test_support::setAmount(ResourceId::Coins, 1'234'567);
    // One is the bar in the HUD, the other the one just added to the panel; both must follow the
    // change of amount.
    EXPECT_EQ(player.count("1234 K"), 2);
}

TEST(CreatureCard, ItsCreatureKeepsItsShareOfTheCardAtEverySize) {
    // The share of the first card that its creature takes, in a window of that size.
    const auto shareIn = [](PanelId panel, engine::Size window) {
        // A new player for each call, because the window's size is fixed when the game starts.
        Veteran player(2, {.window = window});
        openPanel(panel);
        player.wait(1);
        const Node* creature = player.findAll("Icon").at(0);
        // Dividing by the width of the card's own button cancels the scaling of the window, so
        // shares from different windows can be compared.
        return creature->getWorldBounds().width /
               creature->getParent()->getChildByName("btnProductInfo")->getWorldBounds().width;
    };
    for (const auto& [screen, panel] :
         {std::pair{"collection", PanelId::Collection}, {"team selection", PanelId::Team}}) {
        SCOPED_TRACE(screen);
        // The share at 1280 x 720 is the reference; the other windows may differ from it by a
        // hundredth of the card's width.
        const float share = shareIn(panel, {1280, 720});
        for (const engine::Size window : {engine::Size{1920, 1200}, engine::Size{1024, 600}}) {
            EXPECT_NEAR(shareIn(panel, window), share, 0.01) << window.width << "x" << window.height;
        }
    }
}

TEST(CreatureCard, ALongStarRowKeepsToItsBackingInALargeWindow) {
    Veteran player(2, {.window = {1920, 1200}});
    const auto& species = DBProductInfo::getAllProductInfo();
    const auto sixStars = std::ranges::find_if(species, [](const DBProductInfo& info) { return info.star == 6; });
    // Stops here if the data has no six-star species, since the iterator is dereferenced next.
    ASSERT_NE(sixStars, species.end());
    const Node* card = StorePanel::loadProductInfo(*sixStars, true);
    const Rect stars = card->getChildByName("starNode")->getBounds();
    // The backing is recognised by the end of its picture's path. It and the star row are children
    // of the same card, so their bounds can be compared directly.
    const auto isBacking = [](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite != nullptr && sprite->getPicture().ends_with("product-star-back.png");
    };
    const std::vector<Node*> pieces = card->getChildren();
    const Rect backing = (*std::ranges::find_if(pieces, isBacking))->getBounds();
    EXPECT_GE(stars.x, backing.x);
    EXPECT_LE(stars.right(), backing.right());
}

TEST(ResourceChip, NeedsExactlyOnePair) {
    Veteran player;
    // Refused are a missing number, a third number, an amount that isn't a number and a second
    // pair. An id of -1 is no obstacle, as the last check shows.
    for (const char* text : {"", "1", "1,2,3", "1,x", "1,500;2,20"}) {
        EXPECT_EQ(StorePanel::loadResourceData(text, true), nullptr) << text;
    }
    EXPECT_THAT(StorePanel::loadResourceData("-1,12345", true)->child<Label>("lblResource")->getText(), "12 K");
}

TEST(RewardFlight, LaunchesAtMostTenIconsAndLeavesEvenOnSlowFrames) {
    Veteran player;
    // A Weak turns false once its node is gone, which is how the end of the test sees that both
    // flights have left. The 25 units here still give only ten icons.
    const Weak<Node> flight = hud()->add(ResourceClaimAnimation::create(ResourceId::Food, 25, {600, 300}, {1200, 680}));
    player.wait(0.7F);
    EXPECT_EQ(flight->getChildren().size(), 10U);

    const Weak<Node> slow = hud()->add(ResourceClaimAnimation::create(ResourceId::Experience, 10, {600, 300}, {}));
    player.wait(10, 0.6F);
    EXPECT_FALSE(flight || slow);
}

TEST(LevelUpShow, ShowsTheNewLevelUntilATouch) {
    Veteran player;
    test_support::reachLevel(4);
    // A whole expSpan on top of level 4 is enough to reach level 5.
    app().user->addExperience(app().user->expSpan);
    player.wait(1);
    EXPECT_THAT(player.texts(player.find<LevelUpShow>()), ElementsAre("5"));
    player.picture("ui-level-up");

    // The show leaves on a drag as well; the touch needn't be a tap on something.
    player.drag({100, 100}, {500, 400});
    EXPECT_EQ(player.find<LevelUpShow>(), nullptr);
}

}  // namespace
}  // namespace game
