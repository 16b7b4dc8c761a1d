#pragma once

#include <array>
#include <string>

#include "engine/base/random.h"
#include "engine/render/blend.h"
#include "engine/scene/node.h"

namespace engine {

class Picture;

/// Each particle draws its own value from `mean - variance` to `mean + variance`.
template <class T>
struct Spread {
    T mean{};
    T variance{};
};

struct ParticleSettings {
    using Rgba = std::array<float, 4>;

    int count = 0;
    /// Seconds of emission, and particles a second.
    float duration = 0;
    float rate = 0;
    Vec2 gravity{};
    Spread<float> speed{};
    Spread<float> tangentialAcceleration{};
    Spread<float> radialAcceleration{};
    Spread<float> angle{};
    Vec2 positionVariance{};
    Spread<float> life{};
    Spread<float> startSize{};
    Spread<float> endSize{};
    Spread<Rgba> startColor{};
    Spread<Rgba> endColor{};
    std::string picture{};
    Blend blend = Blend::Normal;
};

/// Sprays particles from its origin, in its own coordinates, so that they obey its scale.
class ParticleEmitter : public Node {
public:
    bool init(ParticleSettings settings);

    /// Leaves the scene when the last particle has died.
    void setRemovesItself(bool removes);
    [[nodiscard]] int getParticleCount() const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// Accelerations away from the emitter and around it.
        float radial;
        float tangential;
        float life;
        float startSize;
        float endSize;
        ParticleSettings::Rgba startColor;
        ParticleSettings::Rgba endColor;
        float age = 0;
    };

    void advance(float seconds);
    void move(Particle& particle, float seconds) const;
    Particle spawn();

    ParticleSettings recipe;
    std::shared_ptr<const Picture> picture;
    /// Its own, so that the frame rate does not change what the game's dice roll next.
    Random chance{0};
    std::vector<Particle> particles;
    float elapsed = 0;
    /// Particles that are due and not yet emitted.
    float owed = 0;
    bool removesItself = false;
};

}  // namespace engine
