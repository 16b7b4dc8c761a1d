/*
 * Builds each shader program when a draw first needs it and keeps it until destruction. A state
 * that names a shader file gets that program; otherwise the picture and the needs select a
 * built-in colour expression, which is both the key and part of the source. A failed build is
 * stored too, as name 0, so a bad file is tried once and its draws fall back to a built-in
 * program.
 */
#include "engine/render/gl_programs.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

// Positions run from 0 to the frame size, and `unitSize` is 2 divided by that size: in a frame 800
// wide, x = 200 becomes 200 * 0.0025 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
attribute vec4 placeAndUv;
attribute vec4 vertexTint;
uniform vec2 unitSize;
varying vec4 tint;
varying vec2 uv;
void main() {
    tint = vertexTint;
    uv = placeAndUv.zw;
    gl_Position = vec4(placeAndUv.xy * unitSize - 1.0, 0.0, 1.0);
})";

// High precision, since the software driver is slower at medium.
constexpr const char* kFragmentHead = R"(
precision highp float;
varying vec4 tint;
varying vec2 uv;
uniform highp sampler2D picture;
)";

constexpr std::string_view kPlainColor = "tint";
constexpr std::string_view kMask = "tint * texture2D(picture, uv).a";
constexpr std::string_view kPicture = "texture2D(picture, uv)";
constexpr std::string_view kTintedPicture = "tint * texture2D(picture, uv)";

/// Makes a shader read the mipmap with one to two texels a pixel. The nearest one is often magnified, and looks soft.
std::string withSharpSampling(std::string source) {
    const std::size_t version = source.find("#version");
    // A #version line has to stay ahead of everything else, so the macro goes on the line after
    // it, or at the very start when there is none.
    const std::size_t start = version == std::string::npos ? 0 : source.find('\n', version) + 1;
    // A macro is not expanded again inside its own expansion, so the inner texture2D is the real
    // function. The bias of -0.5 moves the choice half a mipmap level towards the sharper one.
    return source.insert(start, "#define texture2D(sampler, at) texture2D(sampler, at, -0.5)\n");
}

void attach(GLuint program, GLenum kind, const char* source, std::string_view label) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 512> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        logInfo("Compiling {}: {}", label, message.data());
    }
    // A shader that failed to compile is attached all the same: linking then fails, and
    // `buildProgram` needs just that one check.
    glAttachShader(program, shader);
    // While attached, the shader is merely marked for deletion, and it goes when its program does.
    glDeleteShader(shader);
}

/// 0 when it does not compile or link.
GLuint buildProgram(const std::string& fragmentSource, std::string_view label) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexShader, label);
    attach(program, GL_FRAGMENT_SHADER, withSharpSampling(fragmentSource).c_str(), label);
    // Slots must be fixed before linking. Being the same in each program, they let `GlBackend`
    // describe its vertices once.
    glBindAttribLocation(program, GlPrograms::kPlaceAndUv, "placeAndUv");
    glBindAttribLocation(program, GlPrograms::kTint, "vertexTint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    logError("Malformed shader: {}", label);
    glDeleteProgram(program);
    return 0;
}

GLuint buildFromFile(const std::string& path) {
    if (const auto source = files().read(path)) return buildProgram(*source, path);
    logError("Missing shader: {}", path);
    return 0;
}

std::string_view colorExpression(const Picture* picture, DrawNeeds needs) {
    if (picture == nullptr) return kPlainColor;
    // A mask supplies alpha alone, so its colour has to come from the tint, whatever `needs.tint`
    // says.
    if (picture->isMask()) return kMask;
    return needs.tint ? kTintedPicture : kPicture;
}

}  // namespace

GlPrograms::~GlPrograms() {
    // Failed builds need no check here, as glDeleteProgram ignores 0.
    for (const auto& [color, program] : builtIn) glDeleteProgram(program.name);
    for (const auto& [path, program] : fromFiles) glDeleteProgram(program.name);
}

void GlPrograms::use(const DrawState& state, DrawNeeds needs, Size frame) {
    Program& program = programFor(state, needs);
    glUseProgram(program.name);
    // Uniform values stay with their program while others are in use, so the size is sent again
    // just when it differs from the one this program last got.
    if (program.frame == frame) return;
    program.frame = frame;
    glUniform2f(glGetUniformLocation(program.name, "unitSize"), 2 / frame.width, 2 / frame.height);
}

GlPrograms::Program& GlPrograms::programFor(const DrawState& state, DrawNeeds needs) {
    if (!state.shader.empty()) {
        const auto [entry, isNew] = fromFiles.try_emplace(state.shader);
        if (isNew) entry->second.name = buildFromFile(state.shader);
        if (entry->second.name != 0) return entry->second;
    }
    const std::string_view color = colorExpression(state.picture.get(), needs);
    const auto [entry, isNew] = builtIn.try_emplace(color);
    if (isNew) {
        // Doubled braces come out single: for a plain colour the source ends in void main() {
        // gl_FragColor = tint; }.
        const std::string source = fmt::format("{}void main() {{ gl_FragColor = {}; }}", kFragmentHead, color);
        entry->second.name = buildProgram(source, color);
    }
    return entry->second;
}

}  // namespace engine
