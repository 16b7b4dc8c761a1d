/*
 * Plays a body as a one-off effect by raising the frame rate at the start and removing the node
 * when its pass ends.
 */
#include "game/body/one_time_animation.h"

#include "game/app/game_app.h"

namespace game {
namespace {

constexpr float kEffectFramesPerSecond = 50;

}  // namespace

OneTimeAnimation* OneTimeAnimation::create(int id, int level, bool walks) {
    return create(id, level, walks, GameApp::directoryForProduct(id));
}

OneTimeAnimation* OneTimeAnimation::create(int id, int level, bool walks, std::string folder) {
    return build<OneTimeAnimation>(id, level, walks, std::move(folder));
}

void OneTimeAnimation::startNewAnimation(int sequence) {
    // Set before the base call, so that the new pass starts at this rate.
    framesPerSecond = kEffectFramesPerSecond;
    ProductBody::startNewAnimation(sequence);
}

void OneTimeAnimation::callNextSequence() {
    stopAllActions();
    removeFromParent();
}

}  // namespace game
