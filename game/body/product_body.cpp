// Putting a body together, and what acts on all of its parts at once. Playback is in product_body_playback.cpp.
#include "game/body/product_body.h"

#include "engine/base/numbers.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"
#include "game/app/constants.h"
#include "game/app/game_app.h"
#include "game/body/body_blueprint.h"

namespace game {
namespace {

constexpr int kLastAnimalId = 7599;
/// Bodies with these ids are paused in the sequence they are playing; all others in the resting one.
constexpr int kFirstSelfPausingId = 9902;
constexpr int kLastSelfPausingId = 9959;
constexpr int kRestingSequence = 1;

}  // namespace

// Ids up to and including the limit get their folder from GameApp. For a higher one such as 7600
// it is the other path followed by "7600/".
ProductBody* ProductBody::create(int id, int level, bool walks) {
    if (id <= kLastAnimalId) return create(id, level, walks, GameApp::directoryForProduct(id));
    return create(id, level, walks, kReplaceSkeletalAnimationOtherPath + std::to_string(id) + "/");
}

ProductBody* ProductBody::create(int id, int level, bool walks, std::string folder) {
    return build<ProductBody>(id, level, walks, std::move(folder));
}

// The result can be dropped because find keeps it in its cache. Folder and level are part of the
// key there, so they must match the later create. The folder is captured by value, since the work
// runs after this call returns.
void ProductBody::preload(int id, int level, const std::string& folder) {
    inSpareFrame([id, level, folder] { std::ignore = BodyBlueprint::find(folder, id, level); });
}

bool ProductBody::init(int id, int level, bool walks, std::string folder) {
    assetFolder = std::move(folder);
    startConstract(id, level, walks);
    return true;
}

// The blueprint must be set first, as the construction reads it. In an unusable body partSprites
// holds one sprite while partCount stays 0, so the two are not interchangeable.
void ProductBody::startConstract(int id, int level, bool walks) {
    creatureId = id;
    blueprint = BodyBlueprint::find(assetFolder, id, level);
    constructBodyWithLevel(level, walks);
    // An empty body still needs something to time its passes on, which stops and pauses as parts do.
    if (!blueprint->usable) partSprites.push_back(add(Sprite::create()));
}

void ProductBody::constructBodyWithLevel(int level, bool walks) {
    walkEnabled = walks;
    ageLevel = level;
    const std::vector<ProductJointPart>& parts = blueprint->joints.parts;
    partCount = static_cast<int>(parts.size());
    // A c1 of "50" gives a scale of 1. Text that is no number gives 0, which draws all offsets
    // together.
    bodyScale = 2 * parseFloat(blueprint->joints.c1).value_or(0) / 100;

    // All sprites come first, since a parent may stand after its children in the list.
    for (std::size_t index = 0; index < parts.size(); ++index) {
        partSprites.push_back(Sprite::create(blueprint->texturePath, blueprint->rectOfPart(index)));
        // Anchors are set in this first pass because getPointFromParentLeft reads the parent's
        // anchor in the second.
        partSprites.back()->setAnchor({parts[index].anchorX, parts[index].anchorY});
    }
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const ProductJointPart& part = parts[index];
        if (part.parent == kNoParentPart) {
            add(partSprites[index], {.z = part.z});
        } else {
            const auto above = static_cast<std::size_t>(part.parent);
            // With scale 1, an offset of (10, 20) on a parent of 100 by 50 anchored at its middle
            // gives (60, 45).
            const Vec2 at = getPointFromParentLeft(Vec2{part.offsetX, part.offsetY} * bodyScale, part.parent);
            // The list gives z for the whole body, but a child is ordered within its parent: 5
            // under a parent at 3 becomes 2. The sum is done in long long so that it cannot
            // overflow before it is clamped.
            partSprites[above]->add(partSprites[index], {.at = at, .z = saturate(0LL + part.z - parts[above].z)});
        }
    }
}

Vec2 ProductBody::getPointFromParentLeft(Vec2 point, int partIndex) const {
    if (partIndex < 0 || partIndex >= partCount) return point;
    const Sprite& sprite = *partSprites[static_cast<std::size_t>(partIndex)];
    const Size size = sprite.getContentSize();
    return point + Vec2{sprite.getAnchor().x * size.width, sprite.getAnchor().y * size.height};
}

// The shadow is not entered in partSprites, so blending, blackening and stopping the parts pass it
// by.
void ProductBody::addShadow() {
    add(Sprite::create(kImagesStorePath + "shadow.png"), {.at = Vec2{7, 3}, .scale = 0.35F, .z = -100});
}

// Goes one level below each part. A part hung on another is listed twice, which is fine for
// callers that only set a value. The loop runs over the member, not over the copy that grows.
std::vector<Sprite*> ProductBody::partsAndTheirSprites() const {
    std::vector<Sprite*> sprites = partSprites;
    for (const Sprite* part : partSprites) {
        for (Node* attached : part->getChildren()) {
            if (auto* sprite = dynamic_cast<Sprite*>(attached)) sprites.push_back(sprite);
        }
    }
    return sprites;
}

void ProductBody::addBlendMode() {
    for (Sprite* sprite : partsAndTheirSprites()) sprite->setBlend(Blend::Additive);
}

void ProductBody::setBlackAndWhite() {
    for (Sprite* sprite : partsAndTheirSprites()) sprite->setColor(kBlack);
}

// Actions on the body node itself go on.
void ProductBody::stopAllPartsActions() {
    for (Sprite* part : partSprites) {
        part->stopAllActions();
        part->unscheduleAll();
    }
}

void ProductBody::pauseAllPartsActions(bool paused) {
    partsPaused = paused;
    if (paused) {
        const bool keepsSequence = creatureId >= kFirstSelfPausingId && creatureId <= kLastSelfPausingId;
        // The sequence is started before anything is paused, so that what it sets going is held as
        // well.
        startNewAnimation(keepsSequence ? currentSequence : kRestingSequence);
        for (Sprite* part : partSprites) part->pause();
        pause();
        return;
    }
    for (Sprite* part : partSprites) part->resume();
    // With no sequence to resume, the choice goes to the virtual callNextSequence: a
    // FighterAnimation asks its stage, and a OneTimeAnimation removes itself.
    if (currentSequence == kNoSequence) {
        currentSequence = 0;
        callNextSequence();
    } else {
        resume();
    }
}

}  // namespace game
