#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/fighter_attributes.h"
#include "game/battle/fighter_bars.h"
#include "game/battle/turn_rules.h"
#include "game/body/fighter_animation.h"
#include "game/data/product_data.h"
#include "game/data/rows/db_skill_info.h"

namespace game {

/// The sequences of a creature's body that a fight uses.
enum class FightSequence { Approach = 0, Idle = 1, Attack = 4, Hit = 5 };

/// One fighter in a battle: its numbers, its body and its bars. It decides nothing; the fight does.
class FighterObjects {
public:
    /// With the creature's stored stats, or with those stats grown to a level.
    static std::unique_ptr<FighterObjects> create(const ProductData& creature, bool ownSide);
    static std::unique_ptr<FighterObjects> create(const ProductData& creature, int level, bool ownSide);

    FighterObjects(ProductData fightsAs, std::optional<int> grownTo, bool forPlayer);
    FighterObjects(const FighterObjects&) = delete;
    FighterObjects& operator=(const FighterObjects&) = delete;

    [[nodiscard]] Side side() const { return ownSide ? Side::Own : Side::Opponent; }
    [[nodiscard]] Vitals vitals() const { return {hp, maxHp, stats.speed}; }
    /// False when the next action is the class's skill.
    [[nodiscard]] bool normalHit() const { return skillEnergy < kSkillEnergy; }

    /// Takes no more than the fighter has, and answers how much that was.
    int takeDamage(int damage);
    /// Answers how much it gave back.
    int heal();
    /// Gains energy for having acted, or else for having been hit.
    void updateSkill(bool acted);

    void setFightAnimation(FightSequence sequence);
    void setHome(Vec2 position);
    /// Idles at its home, at once.
    void goHome();
    void scaleBy(float factor);
    /// The bars follow, above the bodies (`FighterBars::kAboveBodies`).
    void setZ(int z) const;
    void hide() const;
    /// Call once the container is in its place on the stage. A fighter can do without bars.
    void loadProgressBar();
    void updateProgressBar() const;
    /// These look for the fighter's slot in the open fight simulator. Nothing uses them at present.
    void setOwnedSingleSlot() { findSimSlot(true); }
    void setOpponentSingleSlot() { findSimSlot(false); }

    /// A copy, so that nothing done to the collection can pull it from under a fight.
    const ProductData creature;
    const bool ownSide;
    const FighterAttributes stats;
    /// As shown on the badge.
    int level = 0;
    int hp = 0;
    int maxHp = 0;
    int skillEnergy = kStartingEnergy;
    /// Those of the species' skills that the catalogue knows.
    std::vector<DBSkillInfo> skills;

    /// Holds the body, and carries its size and which way it faces. This is what moves on the stage.
    Held<Node> container;
    FighterAnimation* body = nullptr;
    Vec2 home;
    FightSequence currentSequence = FightSequence::Approach;
    std::optional<FighterBars> bars;
    Weak<Node> simSlot;

private:
    void loadSKillInfo();
    void loadFighter();
    void findSimSlot(bool amongOwned);
};

}  // namespace game
