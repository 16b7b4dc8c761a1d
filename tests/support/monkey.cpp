/*
 * Plays the game at random through a Player. Each event is one roll in act, after which play notes
 * the class of the screen in front; at regular intervals and at the end, findWayHome has to reach
 * the village again. The random choices here draw from the one generator, so adding, removing or
 * reordering a draw changes what a seed does from there on.
 */
#include "tests/support/monkey.h"

#include <array>
#include <stdexcept>
#include <typeinfo>

#include "engine/widgets/text_field.h"
#include "game/battle/fight_dragon_auto.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_node.h"
#include "tests/support/navigation.h"
#include "tests/support/scene_search.h"

namespace test_support {

using namespace game;

namespace {

constexpr int kEventsBetweenChecks = 250;
/// Enough to sit out the longest fight.
constexpr int kMostStepsHome = 3000;
/// Enough to see that a screen keeps it.
constexpr int kStepsOnAKeepingScreen = 20;

bool takesPresses(const Node& node) {
    return dynamic_cast<const Button*>(&node) != nullptr || dynamic_cast<const ScrollableButton*>(&node) != nullptr ||
           dynamic_cast<const TextField*>(&node) != nullptr;
}

std::string classOf(const Node& node) {
    // The reference gives the object's actual class, in the compiler's own spelling, so compare it
    // with other typeid names rather than with plain text.
    return typeid(node).name();
}

/// The platform's own boxes lie over everything, and in the village the HUD's buttons count too.
const Node* whatIsInFront() {
    const Engine& engine = Engine::current();
    if (!engine.getOverlay()->getChildren().empty()) return engine.getOverlay();
    // In the village this is the whole scene, which findWayHome takes as the sign that it has
    // arrived.
    return inFront<GameNode>() ? engine.getScene() : frontScreen();
}

}  // namespace

void Monkey::play(int events) {
    for (int event = 1; event <= events; ++event) {
        act();
        seen.insert(classOf(*frontScreen()));
        if (event % kEventsBetweenChecks == 0) findWayHome();
    }
    findWayHome();
}

void Monkey::act() {
    const int roll = chance.below(1000);
    // Nothing can be pressed in a fight, so it is watched in long frames.
    if (inFront<FightDragon_Auto>() && roll < 700) return player.wait(3, 0.5F);
    // The bounds add up: 560 rolls in 1000 tap a button, the next 100 tap anywhere, the next 80
    // drag, and so on down to 999, the one roll that kills. With kills off, that roll leaves the
    // game instead. In a fight, rolls below 700 were spent above, so the ladder starts at
    // dragging.
    if (roll < 560) return tapAButton();
    if (roll < 660) return player.tapAt(anywhere());
    if (roll < 740) return drag();
    if (roll < 770) return player.turnWheel(anywhere(), chance.between(-8, 8));
    if (roll < 800) return type();
    if (roll < 980) return player.wait(chance.between(0, 1.5F), 0.25F);
    if (roll < 993) return jumpClock();
    if (roll < 999 || !kills) return player.leaveFor(chance.below(kDay));
    player.relaunchAfterKill();
}

Vec2 Monkey::anywhere() {
    const float x = chance.between(0, frameSize().width);
    return {x, chance.between(0, frameSize().height)};
}

void Monkey::tapAButton() {
    std::vector<Node*> buttons = player.findAll(Target("a button", takesPresses).within(whatIsInFront()));
    // Most of the village is out of sight, and would seldom be visited by dragging alone.
    if (!inFront<GameNode>()) std::erase_if(buttons, [](const Node* button) { return !isOnScreen(*button); });
    if (buttons.empty()) return player.tapAt(anywhere());
    const Node* button = buttons[chance.below(static_cast<int>(buttons.size()))];
    // Only with the village in front can a button still be out of sight here. The aim is taken
    // after scrolling, since scrolling moves the button.
    if (!isOnScreen(*button)) scrollMatchIntoView(button);
    player.tapAt(aimPoint(*button));
}

void Monkey::drag() {
    const Vec2 from = anywhere();
    player.press(from);
    player.moveTo(anywhere(), chance.between(0, 0.1F));
    // One drag in twenty leaves the game while the finger is still down.
    if (chance.below(20) == 0) player.leaveFor(1);
    player.release();
}

void Monkey::type() {
    constexpr std::array kTexts{"a", "Zoë", "'; --", "\"$#", "2821", "龍龍龍龍龍龍", "%s{}", " "};
    constexpr std::array kKeys{Key::Back, Key::Enter, Key::Backspace};
    player.type(kTexts[chance.below(kTexts.size())]);
    if (chance.below(2) == 0) player.pressKey(kKeys[chance.below(kKeys.size())]);
}

void Monkey::jumpClock() {
    constexpr std::array kLongest{kMinute, kHour, 9 * kHour, 2 * kDay, 400 * kDay};
    // Drawing the bound first gives short and long jumps equal chances; a single draw below 400
    // days would hardly ever give less than an hour. One jump in three goes back.
    const int seconds = chance.below(kLongest[chance.below(kLongest.size())]);
    player.moveClock(chance.below(3) == 0 ? -seconds : seconds);
    player.step();
}

void Monkey::findWayHome() {
    for (int step = 0; step < (mayBeKept ? kStepsOnAKeepingScreen : kMostStepsHome); ++step) {
        if (whatIsInFront() == Engine::current().getScene()) return;
        // Looking only within what is in front keeps it from pressing the cross of a screen that
        // lies beneath.
        Node* close = reachableMatch(closeButton().within(whatIsInFront()));
        if (close != nullptr) {
            player.tapAt(aimPoint(*close));
        } else {
            // Some screens have no cross within reach, so any button is tried; many steps make up
            // for the wrong guesses.
            tapAButton();
        }
        player.wait(1, 0.5F);
    }
    // Being kept is no failure here, so play goes on with the same screen in front.
    if (mayBeKept) return;
    throw std::runtime_error("no way out of " + classOf(*frontScreen()) + ": " + player.screen());
}

}  // namespace test_support
