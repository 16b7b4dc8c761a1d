#pragma once

#include <optional>

#include "game/ui/store_panel.h"

namespace game {

/// The tutorial's speech box. Showing the box of the current goal moves the tutorial on, and the tap that closes it
/// points the hand at what the message asked for. It belongs on the HUD at `GameHud::kMessageZ`.
class ShowGoal : public StorePanel {
public:
    /// Null unless the goal is 1 to 7. The second number has no effect.
    static ShowGoal* create(int goal, int /*variant*/ = 0);
    static bool isGoalComplete();
    /// Moves the tutorial past that goal, as showing its box does, unless it already is.
    static void moveOnFrom(int goal);
    /// As a shop's panel closes, shows the box of the buying goal that its purchase met, or else of the one now due.
    static void showBuyingGoal(std::optional<int> met);

    bool init(int goal);

private:
    void loadMessage();
    void loadCharacter();
    void loadSpineCharacter();
    void onTouchEnded(const Touch& touch) override;

    int goalNumber = 0;
};

}  // namespace game
