/*
 * Plays and draws a figure of jointed bones. create loads the data and sizes the lists that run
 * parallel to the bones; loop chooses an animation and starts a timer that only advances the time.
 * draw does the rest: it samples the tracks at that time, chains each bone to its parent, then
 * draws the regions by depth.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

// Tracks without keys leave the bone at its own position, unturned and at scale 1. The angle is
// negated because tracks count clockwise: 90 sends the x axis to (0, -1).
Transform poseOf(const SkeletonData::Bone& bone, const SkeletonData::Motion& motion, float time) {
    const Vec2 position = bone.position + motion.position.at(time, {});
    const Vec2 scale = motion.scale.at(time, {1, 1});
    const float radians = -motion.rotation.at(time, {}).x * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

}  // namespace

// Exists from construction on, so it is never null; without loaded data its picture is null and
// draw does nothing. Motions, boneToWorld and drawOrder hold one entry per bone.
struct Skeleton::Figure {
    SkeletonData data;
    std::shared_ptr<const Picture> picture;
    std::vector<std::size_t> drawOrder;
    /// Where each bone was last drawn.
    std::vector<Transform> boneToWorld;
    SkeletonData::Animation playing;
    float time = 0;
};

Skeleton* Skeleton::create(std::string_view jsonPath, std::string_view atlasPath) {
    auto* skeleton = make<Skeleton>();
    auto data = SkeletonData::load(jsonPath, atlasPath);
    if (!data) return skeleton;
    Figure& figure = *skeleton->figure;
    figure.data = std::move(*data);
    figure.picture = resources().picture(figure.data.picturePath);
    const auto& bones = figure.data.bones;
    // Empty motions let the figure be drawn at rest before loop is called.
    figure.playing.motions.resize(bones.size());
    figure.boneToWorld.resize(bones.size());
    figure.drawOrder.resize(bones.size());
    std::iota(figure.drawOrder.begin(), figure.drawOrder.end(), 0);
    // Stable, so bones of equal z keep their listed order: z of 1, 0, 1 draws bones 1, 0, 2.
    std::ranges::stable_sort(figure.drawOrder, {}, [&bones](std::size_t index) { return bones[index].z; });
    return skeleton;
}

Skeleton::Skeleton() : figure(std::make_unique<Figure>()) {}

Skeleton::~Skeleton() = default;

void Skeleton::loop(std::string_view animation) {
    const auto found = figure->data.animations.find(animation);
    if (found == figure->data.animations.end()) {
        // A figure without bones failed to load and was logged then. In either case what was
        // playing goes on.
        if (!figure->data.bones.empty()) logError("The skeleton has no animation \"{}\"", animation);
        return;
    }
    figure->playing = found->second;
    figure->time = 0;
    scheduleEveryFrame("animation", [this](float seconds) {
        // Keeps the overshoot, so the pace does not drift: 1.9 + 0.3 in a 2 second animation gives
        // 0.2. A duration of zero would make fmod return NaN, so time then stays at 0.
        if (figure->playing.duration > 0) figure->time = std::fmod(figure->time + seconds, figure->playing.duration);
    });
}

float Skeleton::getWidth() const {
    return figure->data.width;
}

void Skeleton::draw(Renderer& renderer, const Transform& toWorld) {
    auto& [data, picture, drawOrder, boneToWorld, playing, time] = *figure;
    if (!picture || picture->isEmpty()) return;
    for (std::size_t index = 0; index < data.bones.size(); ++index) {
        const SkeletonData::Bone& bone = data.bones[index];
        // Parents are listed before their children, so this entry already belongs to the current
        // frame.
        const Transform& parentToWorld = bone.parent ? boneToWorld[*bone.parent] : toWorld;
        boneToWorld[index] = parentToWorld * poseOf(bone, playing.motions[index], time);
    }
    // A second pass, since depth order may put a child before its parent.
    for (const std::size_t index : drawOrder) {
        const SkeletonData::Bone& bone = data.bones[index];
        // Applies to this bone alone; children do not inherit it as they do the transform.
        const float ownOpacity = playing.motions[index].opacity.at(time, {kOpaque, 0}).x;
        const int opacity = truncateToInt(ownOpacity * static_cast<float>(getOpacity()) / kOpaque);
        // Shifted so that the pivot lies on the bone's origin, about which it turns.
        renderer.drawQuad(boneToWorld[index], {-bone.pivot.x, -bone.pivot.y, bone.region.width, bone.region.height},
                          {picture.get(), getColor(), opacity}, picture->sharesOf(bone.region));
    }
}

}  // namespace engine
