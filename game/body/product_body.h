#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/app/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

struct BodyBlueprint;
struct ProductAnimationFrame;

/// A creature, a building or an effect as a cut-out puppet: sprites from one sheet, hung on a joint tree and moved by
/// numbered keyframe sequences. It stands still until a sequence is started, and then repeats it.
///
/// A body whose data is missing or malformed shows nothing, but still ends its passes, so that no fight waits for it.
class ProductBody : public Node {
public:
    static constexpr int kNoSequence = 9999;

    /// From the creature's own folder under Animal/, or under Other/ for the ids beyond the creatures'. Never null.
    static ProductBody* create(int id, int level, bool walks);
    /// `folder` is the direct prefix of the file names.
    static ProductBody* create(int id, int level, bool walks, std::string folder);

    /// Reads a body's files in a spare frame ahead of its first `create`, which reads them itself if it comes first.
    static void preload(int id, int level, const std::string& folder);

    bool init(int id, int level, bool walks, std::string folder);

    /// Plays a sequence from its start, in place of the running one; for one that the body lacks it shows sequence 0.
    /// This also stops every action of the body node itself.
    virtual void startNewAnimation(int sequence);
    /// Decides what follows a finished pass.
    virtual void callNextSequence();

    void addShadow();
    /// Makes the parts add their light to what lies behind.
    void addBlendMode();
    /// Turns the body into a black silhouette.
    void setBlackAndWhite();
    void stopAllPartsActions();
    /// Pausing first puts the body in its resting sequence.
    void pauseAllPartsActions(bool paused);

    /// A point measured from a part's anchor, in that part's own coordinates; unchanged for -1, the body itself.
    [[nodiscard]] Vec2 getPointFromParentLeft(Vec2 point, int partIndex) const;
    /// -1 for the left and 1 for the right: back towards home once the body has strayed, else as it was going.
    [[nodiscard]] int getDirectionForCurrentPosition() const;
    /// The box that a walking body keeps to.
    [[nodiscard]] static Size getMyLandSize(int id);

    // For the owner to set.

    /// The body picks its next sequence itself instead of repeating one.
    bool randomIdle = false;
    /// The centre of the box that it walks in.
    float homeX = 0;
    float homeY = 0;

    // For the owner to read.

    int creatureId = 0;
    int ageLevel = 0;
    std::string assetFolder;
    std::shared_ptr<const BodyBlueprint> blueprint;
    /// In joint order. The node tree owns them.
    std::vector<Sprite*> partSprites;
    int partCount = 0;
    /// Scales offsets, keyframe positions and walks, but not the pictures.
    float bodyScale = 1;
    int currentSequence = kNoSequence;
    /// How many times in a row the current sequence has been started again.
    int repeatCount = 0;
    bool walkEnabled = false;
    int walkDirection = -1;
    bool partsPaused = false;

protected:
    float framesPerSecond = 24;

private:
    using Tracks = std::vector<Action>;

    void startConstract(int id, int level, bool walks);
    void constructBodyWithLevel(int level, bool walks);
    [[nodiscard]] std::vector<Sprite*> partsAndTheirSprites() const;

    void startTracks(int sequence);
    [[nodiscard]] Tracks buildTracks(int sequence, int part);
    void pose(int part, const ProductAnimationFrame& key);
    [[nodiscard]] Vec2 positionOf(int part, const ProductAnimationFrame& key) const;
    [[nodiscard]] ProductAnimationFrame restPose(int part) const;
    void triggerFinishesSequence();
    void walk(int distance, int lastFrame);
    [[nodiscard]] float secondsFor(float frames) const;

    /// Each part's tracks, for the sequences played so far.
    std::map<int, std::vector<Tracks>> tracksBySequence;
    int startedTrackCount = 0;
    int finishedTrackCount = 0;
};

}  // namespace game
