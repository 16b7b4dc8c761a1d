#pragma once

#include <array>

#include "engine/render/gl_programs.h"
#include "engine/render/gl_textures.h"
#include "engine/render/render_backend.h"

namespace engine {

/// Draws with OpenGL ES 2. Its context is current whenever it is made, used or destroyed.
class GlBackend : public RenderBackend {
public:
    GlBackend();
    ~GlBackend() override;

    void beginFrame(Size frame, const Rect& viewport) override;
    void prepare(std::span<const PictureUse> pictures) override { textures.prepare(pictures); }
    void draw(const DrawState& state, DrawNeeds needs, std::span<const Quad> quads) override;
    void endFrame() override;

private:
    void setClip(const Rect& clip) const;

    GlTextures textures;
    GlPrograms programs;
    /// Vertices and indices.
    std::array<unsigned, 2> buffers{};
    Size shownFrame;
    Rect shownIn;
};

}  // namespace engine
