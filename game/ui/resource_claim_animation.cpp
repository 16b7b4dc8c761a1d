/*
 * Sends a stream of resource icons from the node's position to a target. A repeating timer
 * launches one icon per tick, and each icon runs its spin, flight and fade side by side. Launches
 * are counted up to stop the timer, and finished fades are counted down so that the last one
 * removes the node.
 */
#include "game/ui/resource_claim_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "game/ui/layout.h"

namespace game {
namespace {

constexpr int kMostIcons = 10;
constexpr float kLaunchInterval = 0.05F;
constexpr float kFlightSeconds = 0.9F;
constexpr std::string_view kLaunchTimer = "launch";

}  // namespace

ResourceClaimAnimation* ResourceClaimAnimation::create(AnyResourceId resource, int count, Vec2 start, Vec2 target,
                                                       float fromScale, float toScale) {
    return build<ResourceClaimAnimation>(resource, count, start, target, fromScale, toScale);
}

bool ResourceClaimAnimation::init(AnyResourceId resource, int count, Vec2 start, Vec2 target, float fromScale,
                                  float toScale) {
    iconPicture = resourceIcon(resource);
    // Zero or a negative count still launches one icon, and 500 launches ten. At least one is
    // needed, because the node is removed only when a fade brings iconsLeft down to exactly zero.
    iconCount = std::clamp(count, 1, kMostIcons);
    iconsLeft = iconCount;
    targetPoint = target;
    startScale = fromScale;
    endScale = toScale;
    setPosition(start);
    schedule(kLaunchTimer, kLaunchInterval, [this] { launchIcon(); });
    return true;
}

void ResourceClaimAnimation::launchIcon() {
    Sprite* icon =
        addSprite(this, iconPicture,
                  {.scale = uiScale(), .z = launchedCount, .rotation = static_cast<float>(launchedCount) * 180});
    icon->runAction(act::loop({act::rotateTo(0.5F, 180), act::rotateTo(0.5F, 360)}));
    icon->runAction(flightPath());
    // Both scales must be positive to take effect; otherwise the icon keeps the UI scale from its
    // placement.
    if (startScale > 0 && endScale > 0) {
        icon->setScale(startScale);
        icon->runAction(act::scaleTo(kFlightSeconds, endScale));
    }
    // The fade ends after 0.75 + 0.25 = 1 second, a tenth of a second after the 0.9 second flight.
    icon->runAction(act::sequence({act::delay(0.75F), act::fadeOut(0.25F), act::call([this] { iconFaded(); })}));

    // Counted last, since the z, the rotation and the side of the bulge above use the number of
    // icons launched before this one.
    if (++launchedCount == iconCount) unschedule(kLaunchTimer);
}

Action ResourceClaimAnimation::flightPath() const {
    const float across = std::trunc(static_cast<float>(randomSource().below(50)) * uiScale());
    const float up = std::trunc(static_cast<float>(randomSource().below(100)) * uiScale());
    // Every other icon bulges to the opposite side.
    const Vec2 bulge = Vec2{across, up} * (launchedCount % 2 == 0 ? -1.0F : 1.0F);
    // The target is converted at each launch, because the path runs in this node's space.
    return act::bezierTo(kFlightSeconds, {}, bulge, toLocal(targetPoint));
}

void ResourceClaimAnimation::iconFaded() {
    if (--iconsLeft == 0) removeFromParent();
}

}  // namespace game
