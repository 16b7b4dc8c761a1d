/*
 * Pure calculations for a fight: whether its opponents are bosses, how large bodies are drawn,
 * where both sides stand and how full a life bar looks. The opponents' places are derived from the
 * player's by mirroring, so a change to the slots moves both sides.
 */
#include "game/battle/fight_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/numbers.h"

namespace game {
namespace {

constexpr int kFirstBossBattle = 5;
constexpr int kMostBosses = 2;
constexpr int kLeastLifePercent = 10;

/// From the side's own edge of the window, and from the centre line of the ground.
constexpr std::array<Vec2, kTeamSize> kSlots{{{360, -100}, {360, 100}, {220, 220}, {140, 70}, {140, -70}, {220, -220}}};

}  // namespace

bool isBossBattle(FightMode mode, int battleId, int opponentCount) {
    return mode == FightMode::Campaign && battleId >= kFirstBossBattle && opponentCount <= kMostBosses;
}

float opponentSizeUp(int battleId, int opponentCount) {
    if (battleId < kFirstBossBattle) return 1;
    if (opponentCount == 1) return 1.5F;
    return opponentCount == 2 ? 1.3F : 1;
}

float getScalePercentage(int bodySizePercent) {
    if (bodySizePercent <= 100) return 1;
    if (bodySizePercent <= 200) return 0.85F;
    return bodySizePercent <= 300 ? 0.7F : 0.6F;
}

// In a 1000 by 600 window at scale 1 the centre line is 240, so index 0 stands at (360, 140) and
// its mirrored opponent at (640, 140). An index past the team falls back to the middle of the
// window.
Vec2 getOwnedDragonPositionForIndex(int index, Size window, float scale) {
    const float centreLine = std::trunc(window.height / 2 - 60 * scale);
    const Vec2 slot = index < kTeamSize ? kSlots[index] * scale : Vec2{window.width / 2, 0};
    return {slot.x, centreLine + slot.y};
}

Vec2 getOpponentDragonPositionForIndex(int index, int opponentCount, Size window, float scale) {
    const Vec2 facing = getOwnedDragonPositionForIndex(index, window, scale);
    return {window.width - facing.x, opponentCount == 1 ? window.height / 2 - 50 * scale : facing.y};
}

int lifePercent(int hp, int maxHp) {
    if (hp <= 0 || maxHp <= 0) return 0;
    // 150 of 200 gives 75, while 5 of 200 truncates to 2 and is raised to 10.
    return std::max(kLeastLifePercent, truncateToInt(static_cast<float>(hp) / static_cast<float>(maxHp) * 100));
}

}  // namespace game
