#pragma once

#include "engine/scene/sprite.h"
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
    void makeItAvailable();
    void markItAsCollected();

private:
    Sprite* glow = nullptr;
    Sprite* shadow = nullptr;
    Sprite* mark = nullptr;
};

}  // namespace game
