/*
 * Finds its way through the game by looking at what is shown. frontScreen picks the topmost dialog
 * or panel, and the other functions choose their touches by it. The loops look afresh before each
 * touch, because a touch may bring up another screen, and they throw after kMostTouches rather
 * than go on forever.
 */
#include "tests/support/navigation.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/io/settings.h"
#include "engine/widgets/table_view.h"
#include "game/battle/fight_win_loose.h"
#include "game/campaign/uko_map.h"
#include "game/events/reward_collect_panel.h"
#include "game/events/show_goal.h"
#include "game/ui/level_up_show.h"
#include "game/ui/messege.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"

namespace test_support {

using namespace game;

namespace {

constexpr int kMostTouches = 60;
constexpr float kFrame = 0.05F;

bool messageInFront() {
    return inFront<Messege>() || inFront<ShowGoal>() || inFront<LevelUpShow>();
}

/// A row of a list may have a cross too, but that is no menu button.
bool isCloseButton(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    return button != nullptr && namesFile(button->getNormalImage()->getPicture(), "btn-cross-normal.png");
}

/// What a newcomer would touch now, or null.
Node* nextTouch(const Player& player) {
    // The order decides: a message is touched itself, before any pointer is looked for. After a
    // fight only the update button counts, so the result is null until it shows.
    Node* screen = frontScreen();
    if (messageInFront()) return screen;
    if (inFront<FightWinLoose>()) return player.find(Target("btn-update3.png").within(screen));
    for (const char* pointer : {"hand.png", "btn-right.png"}) {
        const std::vector<Node*> found = player.findAll(Target(pointer).within(screen));
        // Two pointers with the same picture throw; if both pictures are shown, hand.png wins. A
        // pointer is a child of what it points at, so its parent is touched.
        if (found.size() > 1) throw std::runtime_error("two hands point different ways. " + player.screen());
        if (!found.empty()) return found.front()->getParent();
    }
    return nullptr;
}

}  // namespace

Node* frontScreen() {
    // Searched from the last child, which lies on top. The campaign map is recognised by being
    // that very object, the others by class, and HUD children of other kinds are passed over.
    const std::vector<Node*> layers = hud()->getChildren();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (dynamic_cast<StorePanel*>(*layer) != nullptr || dynamic_cast<AlertView*>(*layer) != nullptr ||
            *layer == app().campaignMap.get()) {
            return *layer;
        }
    }
    return village();
}

Target closeButton() {
    return {"a close button", isCloseButton};
}

void followTheHand(Player& player, const std::function<bool()>& done) {
    constexpr float kLongestFight = 120;
    constexpr float kReadingTime = 2.5F;
    int picturedGoal = 0;
    for (int touches = 0; touches < kMostTouches; ++touches) {
        // Running out of time returns just as `done` does, without an error, so a caller who needs
        // the goal reached has to check it.
        if (!player.waitUntil([&] { return done() || nextTouch(player) != nullptr; }, kLongestFight, kFrame)) return;
        player.wait(kReadingTime, kFrame);
        // The screen may have changed during the reading time, so `done` is asked again and the
        // touch is looked up anew below.
        if (done()) return;
        const int goal = settings().getInt(kKeyGoalNo);
        // Takes a picture only when the goal number changes: goals 0, 1, 1, 2 give pictures of 1
        // and 2, as the count starts from 0.
        if (std::exchange(picturedGoal, goal) != goal) player.picture(fmt::format("tutorial-goal-{}", goal));
        player.tap(nextTouch(player));
    }
    throw std::runtime_error("the hand leads in a circle. " + player.screen());
}

void clearMessages(Player& player) {
    for (int touches = 0; touches < kMostTouches; ++touches) {
        if (inFront<AlertView>()) {
            player.tap("btn-alert-view.png");
        } else if (inFront<RewardCollectPanel>()) {
            player.waitFor("OK", 30, kFrame);
            player.tap("OK");
        } else if (messageInFront()) {
            player.tap(frontScreen());
        } else {
            return;
        }
    }
    throw std::runtime_error("the messages do not end. " + player.screen());
}

void goHome(Player& player) {
    for (int touches = 0; touches < kMostTouches; ++touches) {
        // Closing a panel can bring up a message, so messages are cleared before each look at the
        // screen.
        clearMessages(player);
        if (inFront<GameNode>()) return;
        player.tap(closeButton().within(frontScreen()));
    }
    throw std::runtime_error("there is no way home. " + player.screen());
}

void tapCard(Player& player, int tag) {
    // Matches the card that holds the button, not the button itself, though the tag is read from
    // the button.
    const auto isCard = [tag](const Node& node) {
        const Node* button = node.getChildByName("btnProductInfo");
        return button != nullptr && button->getTag() == tag;
    };
    player.tap(Target("card " + std::to_string(tag), isCard).within(player.find<TableView>()));
}

}  // namespace test_support
