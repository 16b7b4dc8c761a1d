#pragma once

#include <string>

#include "engine/scene/sprite.h"
#include "game/app/ids.h"
#include "game/app/prelude.h"

namespace game {

/// The reward flight: icons spring from a point, curve to a target and fade. It pays nothing and removes itself.
class ResourceClaimAnimation : public Sprite {
public:
    /// The HUD z at which flights are added.
    static constexpr int kZ = 100;

    /// `start` is in the parent's coordinates and `target` in the window's. Without scales, icons keep the UI scale.
    static ResourceClaimAnimation* create(AnyResourceId resource, int count, Vec2 start, Vec2 target,
                                          float fromScale = 0, float toScale = 0);

    bool init(AnyResourceId resource, int count, Vec2 start, Vec2 target, float fromScale, float toScale);

private:
    void launchIcon();
    [[nodiscard]] Action flightPath() const;
    void iconFaded();

    std::string iconPicture;
    int iconCount = 0;
    int launchedCount = 0;
    int iconsLeft = 0;
    Vec2 targetPoint;
    float startScale = 0;
    float endScale = 0;
};

}  // namespace game
