#pragma once

#include "engine/scene/handle.h"
#include "engine/text/label.h"
#include "engine/widgets/progress_bar.h"
#include "game/app/ids.h"
#include "game/app/prelude.h"

namespace game {

class FighterObjects;

/// A fighter's life bar, with its level badge, and its skill bar. They belong to the stage rather than to the fighter,
/// and stay at its home while it runs about.
class FighterBars {
public:
    /// The bars stand this many steps above their fighter's body, and so above every body that shares its step or
    /// stands a few above: a side fields no more, and each of its fighters at rest stands a step above the one before.
    /// A neighbour's body never hides them, and the bodies keep their own order.
    static constexpr int kAboveBodies = kTeamSize;

    /// Builds them under the fighter's feet, on the stage that it stands on.
    explicit FighterBars(const FighterObjects& fighter);

    void showLife(int hp, int maxHp) const;
    /// A full bar blinks.
    void updateSkillBar(int energy) const;
    /// Keeps the bars above the body, which now stands at that step.
    void followBody(int bodyZ) const;
    void hide() const;

    Weak<Sprite> lifeBar;
    Weak<ProgressBar> lifeFill;
    Weak<Label> hpLabel;
    Weak<Sprite> skillBar;
    Weak<ProgressBar> skillFill;
    Weak<Sprite> skillGlow;

private:
    void loadLifeBar(const FighterObjects& fighter);
    void loadLevelBadge(const FighterObjects& fighter) const;
    void loadSkillBar(const FighterObjects& fighter);
};

}  // namespace game
