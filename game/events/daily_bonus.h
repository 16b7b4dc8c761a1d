#pragma once

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/app/prelude.h"
#include "game/events/daily_bonus_data.h"

namespace game {

/// One day's cell on the calendar, placed by its lower-left corner.
class DailyBonus : public Node {
public:
    static DailyBonus* create(const DailyBonusData& reward);
    /// The reward's picture, which for a creature has its stars at the foot.
    static Sprite* createRewardPicture(const DailyBonusData& reward);

    bool init(const DailyBonusData& reward);
    /// Puts the countdown over the reward's picture, within its gold frame and above its amount or its stars.
    Label* showCountdown(Label* countdown);
    void makeItAvailable();
    void markItAsCollected();

private:
    Sprite* resourceCell = nullptr;
    /// The amount, or the stars of a creature, at the foot of the reward.
    Node* foot = nullptr;
    Sprite* glow = nullptr;
    Sprite* shadow = nullptr;
    Sprite* mark = nullptr;
};

}  // namespace game
