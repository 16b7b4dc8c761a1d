#include "engine/render/gl_textures.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include <algorithm>

#include "engine/base/color.h"
#include "engine/render/image.h"

namespace engine {
namespace {

/// What the current frame draws is kept even beyond this.
constexpr std::size_t kBudgetBytes = std::size_t{80} << 20U;
/// About a minute.
constexpr std::int64_t kIdleFrames = 3600;

/// Filtering premultiplied colours leaves no dark fringes. Returns whether every pixel was opaque.
bool premultiply(Image& image) {
    bool opaque = true;
    for (std::size_t first = 0; first < image.rgba.size(); first += 4) {
        std::uint8_t* pixel = &image.rgba[first];
        const int alpha = pixel[3];
        if (alpha == kOpaque) continue;
        opaque = false;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + kOpaque / 2) / kOpaque);
        }
    }
    return opaque;
}

GLuint createTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace

GlTextures::GlTextures() : mipmapsAnySize(SDL_GL_ExtensionSupported("GL_OES_texture_npot") == SDL_TRUE) {}

GlTextures::~GlTextures() {
    for (const auto& [picture, texture] : textures) glDeleteTextures(1, &texture.name);
}

GlTextures::Content GlTextures::bind(const Picture& picture, bool wantsMipmaps) {
    Texture& texture = textures[&picture];
    if (texture.name == 0) texture = {.owner = picture.weak_from_this(), .name = createTexture()};
    glBindTexture(GL_TEXTURE_2D, texture.name);
    texture.lastDrawn = frame;
    if (texture.revision != picture.revision) upload(texture, picture);
    if (texture.content != Content::Unreadable) setFilter(texture, wantsMipmaps && mipmapsAnySize && !picture.isMask());
    return texture.content;
}

void GlTextures::upload(Texture& texture, const Picture& picture) {
    texture.revision = picture.revision;
    if (picture.isMask()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, static_cast<int>(picture.pixels.width),
                     static_cast<int>(picture.pixels.height), 0, GL_ALPHA, GL_UNSIGNED_BYTE, picture.mask.data());
        texture.content = Content::Translucent;
        texture.bytes = picture.mask.size();
    } else if (auto image = Image::load(picture.path)) {
        texture.content = premultiply(*image) ? Content::Opaque : Content::Translucent;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image->rgba.data());
        texture.bytes = image->rgba.size();
    }
}

void GlTextures::setFilter(Texture& texture, bool mipmaps) {
    if (mipmaps == texture.usesMipmaps) return;
    if (mipmaps && !texture.hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        texture.hasMipmaps = true;
        texture.bytes += texture.bytes / 3;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    texture.usesMipmaps = mipmaps;
}

void GlTextures::endFrame() {
    std::erase_if(textures, [this](const auto& entry) {
        const Texture& texture = entry.second;
        // An unreadable picture is remembered, so that it is reported only once.
        const bool idle = texture.bytes > 0 && frame - texture.lastDrawn > kIdleFrames;
        if (!idle && !texture.owner.expired()) return false;
        glDeleteTextures(1, &texture.name);
        return true;
    });
    dropOldestOverBudget();
    ++frame;
}

void GlTextures::dropOldestOverBudget() {
    std::size_t total = 0;
    for (const auto& [picture, texture] : textures) total += texture.bytes;
    const auto lastUse = [this](const auto& entry) { return entry.second.bytes > 0 ? entry.second.lastDrawn : frame; };
    while (total > kBudgetBytes) {
        const auto oldest = std::ranges::min_element(textures, {}, lastUse);
        if (lastUse(*oldest) == frame) return;
        total -= oldest->second.bytes;
        glDeleteTextures(1, &oldest->second.name);
        textures.erase(oldest);
    }
}

}  // namespace engine
