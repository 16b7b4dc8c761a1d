#pragma once

#include "game/body/product_body.h"

namespace game {

class FighterAnimation;

/// A screen that directs the fighters on it. A node derives from this to hear when their passes end.
class FighterStage {
public:
    /// In the order in which a body looks for its stage. The result screen directs only its own children; the other
    /// two their grandchildren as well.
    enum class Kind { Fight, HubDisplay, ResultScreen };

    explicit FighterStage(Kind kind) : stageKind(kind) {}
    virtual ~FighterStage() = default;

    /// The body has finished a pass, and stands still until it is given a sequence or removed.
    virtual void setDragonAnimation(FighterAnimation* body) = 0;

    const Kind stageKind;
};

/// A body on a battle screen. It starts nothing by itself: after each pass it asks its stage.
class FighterAnimation : public ProductBody {
public:
    /// From the folder under Animal/, whatever the id.
    static FighterAnimation* create(int id, int level, bool walks);
    static FighterAnimation* create(int id, int level, bool walks, std::string folder);

    void callNextSequence() override;
};

}  // namespace game
