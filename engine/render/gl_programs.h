#pragma once

#include <map>
#include <string>

#include "engine/render/render_backend.h"

namespace engine {

/// The shader programs, each built when it is first needed: the built-in ones and those from files.
///
/// A file holds a GLSL ES 1.00 fragment shader that is given `varying vec4 tint`, `varying vec2 uv` and
/// `uniform sampler2D picture`, all premultiplied. One that is missing or does not compile is logged once, and the
/// built-in shader stands in for it.
class GlPrograms {
public:
    enum Attribute : unsigned { kPlaceAndUv, kTint };

    GlPrograms() = default;
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;
    ~GlPrograms();

    /// Switches to the cheapest program that draws that state in a frame of that size.
    void use(const DrawState& state, DrawNeeds needs, Size frame);

private:
    struct Program {
        unsigned name = 0;
        Size frame{};
    };

    Program& programFor(const DrawState& state, DrawNeeds needs);

    /// By the expression that gives their colour, and by path.
    std::map<std::string_view, Program> builtIn;
    std::map<std::string, Program> fromFiles;
};

}  // namespace engine
