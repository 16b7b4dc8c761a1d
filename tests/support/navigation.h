#pragma once

#include <functional>

#include "tests/support/player.h"

/// Finding the way by what is on screen.
namespace test_support {

/// What the player has in front of them: the topmost dialog or panel, or else the village.
[[nodiscard]] engine::Node* frontScreen();

template <class Screen>
[[nodiscard]] bool inFront() {
    return dynamic_cast<Screen*>(frontScreen()) != nullptr;
}

[[nodiscard]] Target closeButton();

/// Plays as a newcomer does, who taps messages away, claims a victory and otherwise only follows the hand. It ends
/// at `done`, or when nothing has pointed anywhere for longer than a fight lasts.
void followTheHand(Player& player, const std::function<bool()>& done);

/// Taps away dialogs and messages, and collects any new creatures.
void clearMessages(Player& player);
/// The same, and closes every panel.
void goHome(Player& player);

/// In the topmost list: scrolls to the creature card whose button has that tag, and taps it.
void tapCard(Player& player, int tag);

}  // namespace test_support
