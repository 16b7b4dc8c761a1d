/*
 * Sets up a half-second additive burst of stars, centred across the window near its bottom edge.
 * The caller chooses the particle count and adds the returned emitter to a parent.
 */
#include "game/ui/particle_star_explosion.h"

#include "game/app/constants.h"

namespace game {

ParticleStarExplosion* ParticleStarExplosion::createWithTotalParticles(int count) {
    constexpr float kSeconds = 0.5F;
    // The rate spreads the whole count over the duration: 50 particles in 0.5 seconds make 100 a
    // second.
    auto* burst = build<ParticleStarExplosion>(ParticleSettings{
        .count = count,
        .duration = kSeconds,
        .rate = static_cast<float>(count) / kSeconds,
        .speed = {100, 0},
        .tangentialAcceleration = {0, 500},
        .radialAcceleration = {0, 500},
        .angle = {0, 360},
        .positionVariance = {40, 20},
        .life = {0.5F, 0.1F},
        .startSize = {0, 20},
        .endSize = {30, 0},
        .startColor = {{1, 0.8F, 0, 1}, {0, 0, 0, 0}},
        .endColor = {{0, 0, 0, 1}, {1, 1, 1, 0.5F}},
        .picture = kImagesParticlesPath + "par-star-five-head.png",
        .blend = Blend::Additive,
    });
    // The height of 60 is in pixels and does not follow the UI scale.
    burst->setPosition({frameSize().width / 2, 60});
    return burst;
}

}  // namespace game
