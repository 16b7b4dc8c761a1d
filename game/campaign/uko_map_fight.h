#pragma once

#include "game/battle/arena.h"

namespace game {

/// The endless fight on the campaign hub's stage: up to three of the player's creatures against one opponent of the
/// current battle, with normal hits only. Nothing is won or lost; a side that has fallen is replaced.
///
/// Its origin is the middle of its frame. Creating it rewrites the opponent rows of the save.
class UKOMapFight : public Node, public FighterStage {
public:
    static UKOMapFight* create();

    UKOMapFight() : FighterStage(Kind::HubDisplay) {}

    bool init();
    void setDragonAnimation(FighterAnimation* body) override;

    Arena arena{*this};

private:
    static void loadBattleData();
    void setTouchEnable(const Sprite* frame);
    void startMapAutoBattle();
    void loadAllFighter();
    void refreshFighters(Side side);
    [[nodiscard]] Vec2 getDragonPosition(FighterId fighter) const;
    void refreshStartFight();

    void setNextFighterForFight();
    void startFight(FighterId actor);
    void strike() const;
    void hitComplete();
    void setMinusLabel(int damage, FighterId over) const;
    void showDeath() const;
    void reset();

    Move currentMove;
};

}  // namespace game
