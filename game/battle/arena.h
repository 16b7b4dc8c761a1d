#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/battle/fight_attributes.h"
#include "game/battle/fighter_objects.h"
#include "game/battle/turn_list.h"

namespace game {

/// Two sides of fighters on a stage, with the steps that the fight and the hub's display act out in the same way.
/// Each step serves either side.
class Arena {
public:
    using Fighters = std::vector<std::unique_ptr<FighterObjects>>;

    static constexpr int kFighterZ = 3;
    /// How far a target is pushed back, and how close its attacker comes, in layout points.
    static constexpr float kReach = 80;

    explicit Arena(Node& stageNode) : stage(stageNode) {}

    /// Puts a fighter on the stage, idling, as the next of its side.
    FighterObjects& enlist(std::unique_ptr<FighterObjects> fighter);
    void dismiss(Side side);

    /// The fallen stay in their list.
    [[nodiscard]] const Fighters& fighters(Side side) const {
        return side == Side::Own ? ownFighters : opponentFighters;
    }
    [[nodiscard]] FighterObjects& operator[](FighterId id) const { return *fighters(id.side)[id.index]; }
    /// The player's side first.
    [[nodiscard]] std::vector<FighterId> everyone() const;
    [[nodiscard]] Team team(Side side) const;

    // The rules, applied to these fighters.

    void loadAllFighterList();
    /// Empty when nobody lives.
    std::optional<FighterId> nextActor();
    [[nodiscard]] int fullLaps() const { return turnList.fullLaps(); }
    [[nodiscard]] Move chooseMove(FighterId actor, SkillType skill) const;
    [[nodiscard]] FightAttributes damagePair(FighterId actor, FighterId target) const;

    // Acting them out.

    /// The actor of a normal hit runs up to its target, which steps back, and then does `onArrival`.
    void approach(const Move& move, Action onArrival) const;
    /// Both go home after the hit; then the actor does `onReturn`.
    void withdraw(const Move& move, Action onReturn) const;
    /// Sends a fighter whose body has ended a pass back to idling. True when that pass was its attack.
    bool endPass(const FighterAnimation* body) const;
    /// The label drifts from the fighter towards its edge of the stage, and removes itself.
    void floatNumber(Label* label, FighterId over) const;
    /// Starts an effect of the folder Other/ that far below a fighter. The stage removes it when it ends.
    void addEffect(int effectId, int ageLevel, FighterId over, float below) const;
    static void preloadDeathEffects(int ageLevel);
    void loadDeadAnimation(FighterId fallen, FighterId victor, int ageLevel) const;
    void loadEliminatedAnimation(FighterId fallen) const;

private:
    Fighters& listOf(Side side) { return side == Side::Own ? ownFighters : opponentFighters; }

    Node& stage;
    Fighters ownFighters;
    Fighters opponentFighters;
    TurnList turnList;
};

}  // namespace game
