#pragma once

#include <memory>
#include <optional>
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
    /// Stores what the finished fight did that outlasts it: the Heroic Track boss's remaining health. The result
    /// screen's claim does so in the commit of the reward, so that the wounds are never kept without their pay.
    void storeOutcome() const;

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

    // A turn, in fight_dragon_auto_turns.cpp. `side` is the side that acts, and `n` counts its targets.
    void setNextFighterForFight();
    void startFight(FighterId actor);
    [[nodiscard]] Side actingSide() const { return currentMove.actor.side; }
    [[nodiscard]] const std::vector<FighterId>& participants(Side side) const;
    [[nodiscard]] FighterObjects& actorOf(Side side) const { return arena[participants(side).front()]; }
    [[nodiscard]] const std::vector<FighterId>& targetsOf(Side side) const { return participants(otherSide(side)); }
    void approach(Side side);
    void strike(Side side);
    void resolveAction(Side side);
    void completeHit(Side side);
    void completeSkill(Side side);
    void updateSelectedHealth(Side side);
    void updateHealth(Side side, std::size_t n) const;
    void healDragons(Side side) const;
    void updateTroopsSkill(Side side) const;
    void reset(Side side);

    // Looks and sounds, in fight_dragon_auto_effects.cpp.
    /// Reads the bodies and sounds that this fight may need, each of which would hold up the frame that it starts in.
    void preloadEffects() const;
    void loadComentry(const std::string& text);
    void setMinusLabel(int damage, FighterId over, double elementFactor) const;
    void setHealLabel(int healed, FighterId over) const;
    void addStrikeEffects(Side side);
    void addPowerAnimation(FighterId on, int effectId);
    /// Removes an effect that has ended. True when it was one of the current strike's.
    bool ifAnyPowerAnimationMatchWithThis(FighterAnimation* effect);
    void loadSkillAttack();
    void addGrabSkillAnimation(const FighterObjects& actor);
    void finishSkillAttack();
    void loadEliminatedAnimation(FighterId fallen);
    void deathForHit(Side side);
    void deathForSkill(Side side, std::size_t n);
    void removeTarget(Side side, std::size_t n);

    // The steps as the player's side takes them...
    void ownedFight() { approach(Side::Own); }
    void ownedAnimation() { strike(Side::Own); }
    void addOwnPowerAnimationToOpponent(std::size_t n, int id) { addPowerAnimation(opponentParticipants[n], id); }
    void ownedHitComplete() { resolveAction(Side::Own); }
    void updateSelectedOpponentDragonsHealth() { updateSelectedHealth(Side::Own); }
    void updateOpponentHealthForOwnAttack(std::size_t n) { updateHealth(Side::Own, n); }
    void healOwnDragonsForOwnAttack() { healDragons(Side::Own); }
    void updateTroopsSkillForOwnAttack() { updateTroopsSkill(Side::Own); }
    void deathOpponentForOwnSkill(std::size_t n) { deathForSkill(Side::Own, n); }
    void removeOpponentForOwnedHit(std::size_t n) { arena[opponentParticipants[n]].hide(); }
    void resetOwned() { reset(Side::Own); }

    // ...and as the opponents do.
    void opponentFight() { approach(Side::Opponent); }
    void opponentAnimation() { strike(Side::Opponent); }
    void addOpponentPowerAnimationToOwn(std::size_t n, int id) { addPowerAnimation(ownParticipants[n], id); }
    void opponentHitComplete() { resolveAction(Side::Opponent); }
    void updateSelectedOwnDragonsHealth() { updateSelectedHealth(Side::Opponent); }
    void updateOwnHealthForOpponentAttack(std::size_t n) { updateHealth(Side::Opponent, n); }
    void healOpponentDragonsForOpponentAttack() { healDragons(Side::Opponent); }
    void updateTroopsSkillForOpponentAttack() { updateTroopsSkill(Side::Opponent); }
    void deathOwnForOpponentSkill(std::size_t n) { deathForSkill(Side::Opponent, n); }
    void removeOwnedForOpponentHit(std::size_t n) { arena[ownParticipants[n]].hide(); }
    void resetOpponent() { reset(Side::Opponent); }

    /// Who takes part in the current action: on its own side the actor and whom it heals, on the other the targets.
    std::vector<FighterId> ownParticipants;
    std::vector<FighterId> opponentParticipants;
    /// One for each target.
    std::vector<FightAttributes> damagePairs;
    /// The effects whose end resolves the current action. Those of earlier actions only play out.
    std::vector<Weak<FighterAnimation>> powerEffects;
    Weak<Label> commentaryLabel;
    /// The Heroic Track boss's health as the fight ended, until the claim stores it.
    std::optional<int> bossHealthLeft;
};

}  // namespace game
