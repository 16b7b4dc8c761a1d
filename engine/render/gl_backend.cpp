/*
 * Turns batches of quads into OpenGL ES 2 calls, using a vertex and an index buffer that the
 * constructor binds and leaves bound. The indices are uploaded once for the largest batch; `draw`
 * replaces the vertices and uses as many indices as it needs. `beginFrame` has to come before any
 * `draw`, since clipping and the shaders depend on the frame size and viewport that it stores.
 */
#include "engine/render/gl_backend.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace engine {
namespace {

constexpr std::array kQuadCorners{0, 1, 2, 2, 1, 3};

void uploadQuadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(RenderBackend::kMaxQuads * kQuadCorners.size());
    for (std::size_t quad = 0; quad < RenderBackend::kMaxQuads; ++quad) {
        // Both triangles share corners 1 and 2, so quad 1 gets 4, 5, 6, 6, 5, 7. With 16-bit
        // indices kMaxQuads can be 16384 at most, whose last corner is 65535.
        for (const int corner : kQuadCorners) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

void describeAttribute(GLuint attribute, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so 255 in a tint reaches the shader as 1.0, while floats arrive
    // unchanged.
    glVertexAttribPointer(attribute, 4, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

int toPixel(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

GlBackend::GlBackend() {
    glGenBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    uploadQuadIndices();
    describeAttribute(GlPrograms::kPlaceAndUv, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(GlPrograms::kTint, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

GlBackend::~GlBackend() {
    glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
}

void GlBackend::beginFrame(Size frame, const Rect& viewport) {
    shownFrame = frame;
    shownIn = viewport;
    glViewport(toPixel(viewport.x), toPixel(viewport.y), toPixel(viewport.width), toPixel(viewport.height));
    // Clearing obeys the scissor but not the viewport. A clip left by the last draw would spare
    // part of the old picture; without it the black bars are cleared too.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlBackend::draw(const DrawState& state, DrawNeeds needs, std::span<const Quad> quads) {
    const auto content =
        state.picture ? textures.bind(*state.picture, needs.mipmaps) : GlTextures::Content::Translucent;
    if (content == GlTextures::Content::Unreadable) return;
    // A tint or a custom shader can make even an opaque picture translucent, so blending stays on
    // for them.
    const bool hidesWhatIsBelow =
        content == GlTextures::Content::Opaque && !needs.tint && state.blend == Blend::Normal && state.shader.empty();
    setEnabled(GL_BLEND, !hidesWhatIsBelow);
    // Colours count as already multiplied by their alpha: white at alpha 0.5 arrives as 0.5 and is
    // added to half of what lies below.
    glBlendFunc(GL_ONE, state.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    setClip(state.clip);
    programs.use(state, needs, shownFrame);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * kQuadCorners.size()), GL_UNSIGNED_SHORT, nullptr);
}

void GlBackend::endFrame() {
    textures.endFrame();
}

void GlBackend::setClip(const Rect& clip) const {
    const bool clipped = clip.size() != shownFrame;
    setEnabled(GL_SCISSOR_TEST, clipped);
    if (!clipped) return;
    const Transform toPixels{.a = shownIn.width / shownFrame.width,
                             .d = shownIn.height / shownFrame.height,
                             .tx = shownIn.x,
                             .ty = shownIn.y};
    const Rect box = toPixels.apply(clip);
    // Rounding the edges rather than the size lets neighbouring clips meet exactly: 10.4 to 20.6
    // becomes 10 to 21, a width of 11, and a clip that starts at 20.6 starts at 21.
    glScissor(toPixel(box.x), toPixel(box.y), toPixel(box.right()) - toPixel(box.x),
              toPixel(box.top()) - toPixel(box.y));
}

}  // namespace engine
