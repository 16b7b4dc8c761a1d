#pragma once

#include "engine/scene/particle_emitter.h"
#include "game/app/prelude.h"

namespace game {

/// A short, bright burst of stars.
class ParticleStarExplosion : public ParticleEmitter {
public:
    static ParticleStarExplosion* createWithTotalParticles(int count);
};

}  // namespace game
