/*
 * Simulates a spray of particles and draws each as a square that changes size and colour with age.
 * init stores the recipe and starts a frame timer; from then on the timer's calls to advance move,
 * remove and emit particles, and draw only reads the result. Particles are kept in the emitter's
 * own coordinates, so moving the node carries the living ones along. Once the emission time is
 * over and the last particle is gone, the timer stops.
 */
#include "engine/scene/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/renderer.h"
#include "engine/render/resources.h"

namespace engine {
namespace {

constexpr std::string_view kTimer = "particles";
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

bool ParticleEmitter::init(ParticleSettings settings) {
    recipe = std::move(settings);
    if (!recipe.picture.empty()) picture = resources().picture(recipe.picture);
    // Takes a single number from the shared source, however many particles follow.
    chance = Random(randomSource().next());
    scheduleEveryFrame(kTimer, [this](float seconds) { advance(seconds); });
    return true;
}

void ParticleEmitter::setRemovesItself(bool removes) {
    removesItself = removes;
}

int ParticleEmitter::getParticleCount() const {
    return static_cast<int>(particles.size());
}

void ParticleEmitter::advance(float seconds) {
    // Moving comes before emitting, so a new particle is first drawn where it was born, at age 0.
    for (Particle& particle : particles) move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Counts only the part of the frame inside the duration: with 0.1 s left, a 0.25 s frame at
    // rate 100 owes 10. Fractions carry over, so rate 30 at 60 frames a second emits every other
    // frame. `seconds` must not be negative, or the clamp's bounds cross.
    owed += std::clamp(recipe.duration - elapsed, 0.F, seconds) * recipe.rate;
    elapsed += seconds;
    // At the cap the debt is kept, and paid as older particles die, even after the duration.
    for (; owed >= 1 && getParticleCount() < recipe.count; --owed) particles.push_back(spawn());

    if (elapsed < recipe.duration || !particles.empty()) return;
    unschedule(kTimer);
    // Keep this last: the emitter may not outlive its removal.
    if (removesItself) removeFromParent();
}

void ParticleEmitter::move(Particle& particle, float seconds) const {
    const float distance = particle.position.length();
    // A particle exactly on the origin has no outward direction, so only gravity acts on it.
    const Vec2 outward = distance > 0 ? particle.position / distance : Vec2{};
    const Vec2 sideways{-outward.y, outward.x};
    particle.velocity += (recipe.gravity + outward * particle.radial + sideways * particle.tangential) * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

ParticleEmitter::Particle ParticleEmitter::spawn() {
    // Mean 50 with variance 10 gives 40 to 60.
    const auto pick = [this](Spread<float> spread) { return spread.mean + spread.variance * chance.between(-1, 1); };
    const auto pickColor = [&pick](const Spread<ParticleSettings::Rgba>& spread) {
        ParticleSettings::Rgba color{};
        for (std::size_t channel = 0; channel < color.size(); ++channel) {
            color[channel] = std::clamp(pick({spread.mean[channel], spread.variance[channel]}), 0.F, 1.F);
        }
        return color;
    };
    // Counterclockwise from the x axis, so 90 is up, unlike a node's clockwise rotation.
    const float angle = pick(recipe.angle) * kRadiansPerDegree;
    return {.position = {pick({0, recipe.positionVariance.x}), pick({0, recipe.positionVariance.y})},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(recipe.speed),
            .radial = pick(recipe.radialAcceleration),
            .tangential = pick(recipe.tangentialAcceleration),
            .life = pick(recipe.life),
            .startSize = std::max(0.F, pick(recipe.startSize)),
            .endSize = std::max(0.F, pick(recipe.endSize)),
            .startColor = pickColor(recipe.startColor),
            .endColor = pickColor(recipe.endColor)};
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWorld) {
    for (const Particle& particle : particles) {
        // A rolled life of zero or less lasts until the next advance and shows its end values.
        const float share = particle.life > 0 ? particle.age / particle.life : 1;
        const auto channel = [&](std::size_t index) {
            const float value = std::lerp(particle.startColor[index], particle.endColor[index], share);
            return static_cast<std::uint8_t>(std::lround(value * kOpaque));
        };
        const float size = std::lerp(particle.startSize, particle.endSize, share);
        renderer.drawQuad(toWorld, {particle.position.x - size / 2, particle.position.y - size / 2, size, size},
                          {picture.get(), {channel(0), channel(1), channel(2)}, channel(3), recipe.blend});
    }
}

}  // namespace engine
