#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/arena.h"
#include "game/data/map_data.h"
#include "game/ui/store_panel.h"

namespace game {

/// The fight scene: two teams take turns, without the player, until one has nobody left to hit. It reads the fight
/// inputs of `GameApp`, and ends by opening the result screen, which removes it.
///
/// Nothing happens per frame. A turn is a chain of callbacks: choice, approach, strike, resolution (when the strike's
/// first animation ends) and reset. Every step serves either side.
class FightDragon_Auto : public StorePanel, public FighterStage {
public:
    static FightDragon_Auto* create();

    FightDragon_Auto() : FighterStage(Kind::Fight) {}

    bool init();
    void removeFromParentAndCleanup(bool cleanup) override;
    void setDragonAnimation(FighterAnimation* body) override;
    /// A lost Heroic fight draws a new reward at each call.
    [[nodiscard]] std::string resourcesRewardAmount(bool win) const;

    // No fight uses these at present.

    void loadReloadAnimation(FighterId fighter, FighterId facing) const;
    void hideComentry() const;
    void doneCallBack(Node* sender = nullptr);

    /// The fight's map, with its battle selected. A Heroic fight selects none, and its map's kind is the fight mode.
    std::unique_ptr<MapData> mapData;
    Arena arena{*this};
    /// The action under way, or the last one.
    Move currentMove;
    bool hitResolved = false;
    bool fightOver = false;

private:
    // The beginning and the end.
    void loadAll();
    void loadAllFighter();
    [[nodiscard]] Vec2 homeOf(FighterId fighter) const;
    void loadHeroicOpponent();
    void loadProgressbar() const;
    [[nodiscard]] int opponentCount() const;
    [[nodiscard]] bool isBossBattle() const;
    void callWinLoose(bool win);
    void loadWinLoose(bool win);

    // A turn, in fight_dragon_auto_turns.cpp.
    void setNextFighterForFight();
    void startFight(FighterId actor);
    void approachForHit();
    void approachForSkill();
    void strike();
    void hitComplete();
    void completeHit();
    void completeSkill();
    void updateHealth(FighterId target) const;
    void healDragons() const;
    void updateTroopsSkill() const;
    void reset();

    // Looks and sounds, in fight_dragon_auto_effects.cpp.
    /// Reads the bodies and sounds that this fight may need, each of which would hold up the frame that it starts in.
    void preloadEffects() const;
    void loadComentry(const std::string& text);
    void setMinusLabel(int damage, FighterId over, double elementFactor) const;
    void setHealLabel(int healed, FighterId over) const;
    void addStrikeEffects();
    void addPowerAnimation(FighterId on, int effectId);
    void loadSkillAttack();
    void addGrabSkillAnimation(const FighterObjects& actor);
    void finishSkillAttack();
    void loadEliminatedAnimation(FighterId fallen);
    void deathForHit(FighterId fallen);
    void deathForSkill(FighterId fallen);

    /// The effects whose end resolves the current action. Those of earlier actions only play out.
    std::vector<Weak<FighterAnimation>> powerEffects;
    Weak<Label> commentaryLabel;
};

}  // namespace game
