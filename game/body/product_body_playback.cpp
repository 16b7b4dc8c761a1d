// Playing a body's sequences, and walking.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/scene/sprite.h"
#include "game/app/any_of.h"
#include "game/body/body_blueprint.h"
#include "game/body/product_body.h"

namespace game {
namespace {

/// Stretches every frame.
constexpr float kSpeedFactor = 1.2F;
// The wait that stands in for one pass when the blueprint is unusable. It keeps the cycle of
// sequences turning although no track runs that could end it.
constexpr float kEmptyPassSeconds = 0.5F;

/// What a wandering body picks from.
constexpr std::array allowedSequences{0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 3, 3};
/// In this sequence a body may stray further from home, for so many repeats.
constexpr int kRoamingSequence = 1;
// The count starts at 0 on the first pass, so passes 0 to 16 have the wide reach and the 18th in a
// row loses it.
constexpr int kRoamingRepeats = 16;
constexpr float kRoamingReach = 3;

// Turns a share into a whole opacity, dropping fractions. Shares below 0 or above 1 end at the
// limits instead of leaving the range.
int opacityOf(const ProductAnimationFrame& key) {
    return std::clamp(truncateToInt(key.opacity * kOpaque), 0, kOpaque);
}

/// One property's way through a part's keyframes.
struct Track {
    // One changing step is enough to mark the whole track, which later decides whether it is kept.
    void add(Action step, bool stepChanges) {
        steps.push_back(std::move(step));
        changes = changes || stepChanges;
    }

    std::vector<Action> steps;
    bool changes = false;
};

}  // namespace

// Begins one pass: it stops what runs, poses the parts, starts their tracks and, if the sequence
// covers ground, the walk. The last track to end leads through `callNextSequence` back to here, so
// the body keeps playing until it is stopped.
void ProductBody::startNewAnimation(int sequence) {
    if (sequence < 0 || sequence >= ProductAnimation::kMaxSequences) sequence = 0;
    // Must come before `currentSequence` is overwritten, since it compares the two. The sum is
    // made in `long long`, so that a full counter stays at its limit instead of overflowing.
    repeatCount = sequence == currentSequence ? saturate(repeatCount + 1LL) : 0;
    currentSequence = sequence;
    // Tracks of the old pass would otherwise still report their end and be counted in the new one.
    // The body's own actions are stopped too, as the walk runs on the body and not on a part.
    for (Sprite* part : partSprites) part->stopAllActions();
    stopAllActions();

    if (!blueprint->usable) {
        partSprites.front()->runAfter(kEmptyPassSeconds, [this] { callNextSequence(); });
        return;
    }
    // `currentSequence` stays what was asked for, since a fight goes by it to tell which pass has ended.
    const int shown = blueprint->animation.lengthOf(sequence) ? sequence : 0;
    // A sequence without a length is replaced by sequence 0 for the tracks and the walk alike.
    startTracks(shown);
    const auto length = blueprint->animation.lengthOf(shown).value_or(ProductAnimation::Length{});
    if (walkEnabled && length.distance > 0) walk(length.distance, length.frames);
}

// Builds a sequence's tracks when it first plays and reuses them from the cache later. They keep
// the positions and durations worked out at that time, so a changed scale or frame rate does not
// reach tracks that are already cached.
void ProductBody::startTracks(int sequence) {
    std::vector<Tracks>& tracks = tracksBySequence[sequence];
    for (int part = static_cast<int>(tracks.size()); part < partCount; ++part) {
        tracks.push_back(buildTracks(sequence, part));
    }
    // Both counts belong to one pass. A leftover from the pass before would let the sequence end
    // too early or not at all.
    startedTrackCount = 0;
    finishedTrackCount = 0;
    for (int part = 0; part < partCount; ++part) {
        const auto keys = blueprint->animation.keyframes(sequence, part);
        // The turn steps are relative, so each pass has to start from the first key's exact
        // rotation. Properties whose track was left out also get their value only here.
        pose(part, keys.empty() ? restPose(part) : keys.front());
        for (const Action& track : tracks[static_cast<std::size_t>(part)]) {
            partSprites[static_cast<std::size_t>(part)]->runAction(track);
            ++startedTrackCount;
        }
    }
}

// Turns a part's keyframes into at most four parallel tracks, each ending with a call that reports
// it finished. A part without keyframes still gets a move track that holds only this call, so it
// counts as finished without holding up the others.
ProductBody::Tracks ProductBody::buildTracks(int sequence, int part) {
    const auto keys = blueprint->animation.keyframes(sequence, part);
    const int lastFrame = blueprint->animation.lengthOf(sequence).value_or(ProductAnimation::Length{}).frames;
    Track move, scale, rotate, fade;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // The last step leads back to the first pose, in the frames that are left.
        const bool isLast = index + 1 == keys.size();
        const ProductAnimationFrame& from = keys[index];
        const ProductAnimationFrame& to = isLast ? keys.front() : keys[index + 1];
        // With keys at frames 0 and 10 in a sequence of 30, the steps last 10 and 20 frames. Keys
        // that are out of order, or lie beyond the end, give 0 rather than a negative time.
        const long long frames = std::max(0LL + (isLast ? lastFrame : to.frame) - from.frame, 0LL);
        // A lone key leads to itself, so there is nothing to spend time on.
        const float seconds = keys.size() == 1 ? 0 : secondsFor(static_cast<float>(frames));
        const float turn = turnBetween(from, to);

        move.add(act::moveTo(seconds, positionOf(part, to)), to.x != from.x || to.y != from.y);
        scale.add(act::scaleTo(seconds, to.scaleX, to.scaleY), to.scaleX != from.scaleX || to.scaleY != from.scaleY);
        rotate.add(act::rotateBy(seconds, turn), turn != 0);
        // Compared after conversion, so a difference too small to alter the whole opacity does not
        // keep a track alive.
        fade.add(act::fadeTo(seconds, opacityOf(to)), opacityOf(to) != opacityOf(from));
    }

    // Most tracks hold one value throughout, and are left out. All last equally long, so any one times the part.
    if (!scale.changes && !rotate.changes && !fade.changes) move.changes = true;
    // Every kept track gets its own call, which matches `startTracks` counting each track that it
    // runs.
    const Action finish = act::call([this] { triggerFinishesSequence(); });
    Tracks tracks;
    for (Track* track : {&move, &scale, &rotate, &fade}) {
        if (!track->changes) continue;
        track->steps.push_back(finish);
        tracks.push_back(act::sequence(std::move(track->steps)));
    }
    return tracks;
}

void ProductBody::pose(int part, const ProductAnimationFrame& key) {
    Sprite& sprite = *partSprites[static_cast<std::size_t>(part)];
    sprite.setPosition(positionOf(part, key));
    sprite.setRotation(key.rotation);
    sprite.setScale(key.scaleX, key.scaleY);
    sprite.setOpacity(opacityOf(key));
}

// Keys are in unscaled units relative to the parent part, so they are scaled first and then
// converted for that parent.
Vec2 ProductBody::positionOf(int part, const ProductAnimationFrame& key) const {
    const int above = blueprint->joints.parts[static_cast<std::size_t>(part)].parent;
    return getPointFromParentLeft(Vec2{key.x, key.y} * bodyScale, above);
}

// The pose of a part that the sequence has no keys for: at its joint's offset, or at the default
// pose for a part that hangs from no other.
ProductAnimationFrame ProductBody::restPose(int part) const {
    const ProductJointPart& joint = blueprint->joints.parts[static_cast<std::size_t>(part)];
    if (joint.parent == kNoParentPart) return {};
    return {.x = joint.offsetX, .y = joint.offsetY};
}

// At 30 frames per second, 30 frames last 1.2 seconds. Tracks and walks both use this, which keeps
// steps and ground covered in time with each other. `framesPerSecond` must not be 0.
float ProductBody::secondsFor(float frames) const {
    return kSpeedFactor * frames / framesPerSecond;
}

// Only the last track of the pass meets the equality, so the next sequence is started once.
void ProductBody::triggerFinishesSequence() {
    if (++finishedTrackCount == startedTrackCount) callNextSequence();
}

void ProductBody::callNextSequence() {
    if (!randomIdle) {
        startNewAnimation(currentSequence);
    } else if (walkEnabled) {
        // Repeated entries give weight: 0 fills six of the twelve places, 2 four and 3 two. The
        // roaming sequence is not among them.
        startNewAnimation(anyOf(allowedSequences));
    } else {
        startNewAnimation(0);
    }
}

// Turns the body towards where it will go, then moves it for about as long as the sequence lasts.
// The facing is set even if there are no frames to walk in; the return after it also keeps the
// step from being divided by 0.
void ProductBody::walk(int distance, int lastFrame) {
    walkDirection = getDirectionForCurrentPosition();
    const auto direction = static_cast<float>(walkDirection);
    // The pictures face left.
    setScaleX(-direction * std::abs(getScaleX()));
    if (lastFrame < 1) return;

    // A distance of 25 at scale 0.5 is cut to 12. Over 24 frames that makes steps of 0.5, and the
    // 25 frames walked cover 12.5.
    const int walkDistance = truncateToInt(static_cast<float>(distance) * bodyScale);
    const float walkStep = static_cast<float>(walkDistance) / static_cast<float>(lastFrame);
    // All but the shortest walks go on for one frame more than their sequence.
    const float frames = static_cast<float>(lastFrame) + (lastFrame >= 3 ? 1.0F : 0.0F);
    runAction(act::moveBy(secondsFor(frames), {frames * walkStep * direction, 0}));
}

// With home at 0 and a land 100 wide, a body beyond 50 turns left and one below -50 turns right,
// or at 150 and -150 while roaming. In between it keeps its last direction, so it paces from edge
// to edge.
int ProductBody::getDirectionForCurrentPosition() const {
    const float halfWidth = getMyLandSize(creatureId).width / 2;
    const float reach = currentSequence == kRoamingSequence && repeatCount <= kRoamingRepeats ? kRoamingReach : 1;
    if (getPosition().x > (homeX + halfWidth) * reach) return -1;
    if (getPosition().x < (homeX - halfWidth) * reach) return 1;
    return walkDirection;
}

Size ProductBody::getMyLandSize(int /*id*/) {
    return {100, 100};
}

}  // namespace game
