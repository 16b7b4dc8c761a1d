/*
 * Turns rectangles of the scene into batched quads for a backend. beginFrame comes first, since it
 * sets the pixel density and the root clip that the other calls rely on. drawQuad drops what the
 * current clip hides, starts a new run in the batcher when the draw state changes, and adds four
 * vertices to it. The batcher empties into the backend when it is full and once more in endFrame.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/batcher.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

/// Bilinear filtering reads every texel up to this many to a pixel; beyond it, it skips some and the picture shimmers.
constexpr float kMaxTexelsPerPixel = 2.01F;

// Adding half of kOpaque before dividing rounds to the nearest: a channel of 101 at opacity 128
// gives (12928 + 127) / 255 = 51.
std::array<std::uint8_t, 4> premultipliedTint(const Paint& paint) {
    const int alpha = std::min(paint.opacity, kOpaque);
    const auto scaled = [alpha](int channel) {
        return static_cast<std::uint8_t>((channel * alpha + kOpaque / 2) / kOpaque);
    };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b), static_cast<std::uint8_t>(alpha)};
}

// Half the sum of the edges' absolute lengths on each axis reaches the outermost corners,
// whichever way the edges point. From corner (0, 0), edges (3, 4) and (-4, 3) give x from -4 to 3
// and y from 0 to 7.
Bounds boundsOf(Vec2 corner, Vec2 across, Vec2 up) {
    const Vec2 center = corner + (across + up) / 2;
    const Vec2 reach = Vec2{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)} / 2;
    return {center.x - reach.x, center.y - reach.y, center.x + reach.x, center.y + reach.y};
}

// Without overlap the result is inside out, left past right or bottom past top, which drawQuad
// tests for.
Bounds within(const Bounds& bounds, const Rect& clip) {
    return {std::max(bounds.left, clip.x), std::max(bounds.bottom, clip.y), std::min(bounds.right, clip.right()),
            std::min(bounds.top, clip.top())};
}

// Comparing squares saves a root and drops the sign of a mirrored source. Over 100 pixels the
// limit is 201 texels, so 200 pass and 300 skip.
bool skipsTexels(float texels, Vec2 edgeInPixels) {
    const Vec2 limit = edgeInPixels * kMaxTexelsPerPixel;
    return texels * texels > limit.x * limit.x + limit.y * limit.y;
}

// A custom shader may write any opacity, so its quads never count as opaque.
bool isOpaque(const Paint& paint) {
    return paint.opacity >= kOpaque && paint.blend == Blend::Normal && paint.shader.empty() &&
           (paint.picture == nullptr || paint.picture->opaque);
}

/// A gap too narrow to hold the middle of a pixel does not count.
bool fills(const Bounds& bounds, const Rect& frame, float pixelsPerUnit) {
    const float slack = 0.25F / pixelsPerUnit;
    return bounds.left <= slack && bounds.bottom <= slack && bounds.right >= frame.width - slack &&
           bounds.top >= frame.height - slack;
}

// Compares without building a DrawState, which would cost a string and a shared pointer for each
// quad.
bool continues(const DrawState* state, const Paint& paint, const Rect& clip) {
    return state != nullptr && state->picture.get() == paint.picture && state->blend == paint.blend &&
           state->clip == clip && state->shader == paint.shader;
}

}  // namespace

// A 400 by 300 frame on a 1000 by 600 surface gets scale 2, so it is 800 by 600 and starts at x =
// 100. Both sides of the frame must be above zero, since they divide.
Rect letterbox(Size frame, Size surface) {
    const float scale = std::min(surface.width / frame.width, surface.height / frame.height);
    const Size shown{std::round(frame.width * scale), std::round(frame.height * scale)};
    return {std::floor((surface.width - shown.width) / 2), std::floor((surface.height - shown.height) / 2), shown.width,
            shown.height};
}

Renderer::Renderer() : Renderer(std::make_unique<RenderBackend>()) {}

// One clip from the start keeps clips.back() valid even before the first frame.
Renderer::Renderer(std::unique_ptr<RenderBackend> backend)
    : backend(std::move(backend)), batcher(std::make_unique<Batcher>()), clips(1) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(Size frame, Size surface) {
    const Rect viewport = letterbox(frame, surface);
    density = {viewport.width / frame.width, viewport.height / frame.height};
    // Also drops clips that the last frame left pushed.
    clips.assign(1, {0, 0, frame.width, frame.height});
    frameStats = {};
    backend->beginFrame(frame, viewport);
}

void Renderer::endFrame() {
    flush();
    backend->endFrame();
}

void Renderer::drawQuad(const Transform& toWorld, const Rect& area, const Paint& paint, const Rect& source) {
    // Quads that can show nothing leave here without being counted as culled.
    if (paint.opacity <= 0 || (paint.picture != nullptr && paint.picture->isEmpty())) return;
    const Vec2 corner = toWorld.apply(area.origin());
    const Vec2 across = Vec2{toWorld.a, toWorld.b} * area.width;
    const Vec2 up = Vec2{toWorld.c, toWorld.d} * area.height;
    const Rect& clip = clips.back();
    const Bounds seen = within(boundsOf(corner, across, up), clip);
    const bool hasArea = seen.left < seen.right && seen.bottom < seen.top;
    if (!hasArea) {
        ++frameStats.culledQuads;
        return;
    }

    // What a backdrop hides costs neither drawing nor, after a while, memory for its textures.
    if (toWorld.b == 0 && toWorld.c == 0 && isOpaque(paint) && fills(seen, clips.front(), density.x)) {
        // With no turn or skew, the bounds are exactly what the quad covers. Moving the count from
        // one total to the other keeps their sum equal to the quads submitted.
        const int hidden = batcher->discard();
        frameStats.quads -= hidden;
        frameStats.culledQuads += hidden;
    }

    DrawNeeds needs{.tint = paint.color != kWhite || paint.opacity < kOpaque};
    if (paint.picture != nullptr) {
        // Shares times the picture's size give texels, and each edge is judged by itself, so a
        // picture squeezed along one axis still asks for mipmaps.
        needs.mipmaps = skipsTexels(source.width * paint.picture->pixels.width, across * density.x) ||
                        skipsTexels(source.height * paint.picture->pixels.height, up * density.x);
    }
    // Room is made before currentState is read, so that the comparison sees the batcher as the
    // flush left it.
    if (batcher->isFull()) flush();
    if (!continues(batcher->currentState(), paint, clip)) {
        // The quads wait in the batcher after this call returns, so the run shares ownership of
        // the picture and copies the shader's name.
        auto picture = paint.picture != nullptr ? paint.picture->shared_from_this() : nullptr;
        batcher->startRun({std::move(picture), paint.blend, clip, std::string(paint.shader)}, seen);
    }
    const auto tint = premultipliedTint(paint);
    // The source counts down from the top, so its lower edge is y plus height.
    const Vec2 uvLowerLeft{source.x, source.y + source.height};
    const Vec2 uvUpperRight{source.x + source.width, source.y};
    batcher->add({{{corner, uvLowerLeft, tint},
                   {corner + across, {uvUpperRight.x, uvLowerLeft.y}, tint},
                   {corner + up, {uvLowerLeft.x, uvUpperRight.y}, tint},
                   {corner + across + up, uvUpperRight, tint}}},
                 seen, needs);
    ++frameStats.quads;
    if (quadWatcher)
        quadWatcher({drawing, corner, across, up, source, paint.picture, paint.opacity, paint.blend, clip});
}

void Renderer::pushClip(const Rect& world) {
    // Each entry already includes the ones beneath it, so drawQuad need test only the last.
    clips.push_back(clips.back().intersection(world));
}

void Renderer::popClip() {
    // The root clip stays, so an unmatched call does nothing.
    if (clips.size() > 1) clips.pop_back();
}

Vec2 Renderer::snapToPixel(Vec2 world) const {
    return {std::round(world.x * density.x) / density.x, std::round(world.y * density.y) / density.y};
}

void Renderer::flush() {
    // Adds up, because a full batcher can flush several times in a frame.
    frameStats.drawCalls += batcher->flush(*backend);
}

}  // namespace engine
