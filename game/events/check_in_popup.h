#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/button.h"
#include "game/app/prelude.h"
#include "game/events/daily_bonus_data.h"

namespace game {

/// The window that drops in with a day's bonus and its Claim button. It keeps taps from the calendar until it has left.
class CheckInPopup : public Node {
public:
    static CheckInPopup* create(const DailyBonusData& reward, std::function<void()> onClaim);
    /// The green button of both the calendar and this window.
    static Button* createGreenButton(std::string_view caption, float size);

    bool init(const DailyBonusData& reward, std::function<void()> onClaim);
    /// Reveals the card of a creature that was won, and leaves after it.
    void showCreature(int productId);
    void leave();

private:
    void showRewardAnimation(Node* card);
    /// Where the window comes from and goes to, far above the screen.
    [[nodiscard]] static Vec2 offScreen();

    Sprite* window = nullptr;
    Sprite* rewardPicture = nullptr;
};

}  // namespace game
