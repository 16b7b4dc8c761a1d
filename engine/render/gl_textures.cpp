#include "engine/render/gl_textures.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include <algorithm>
#include <chrono>
#include <tuple>

#include "engine/base/log.h"
#include "engine/render/texels.h"

namespace engine {
namespace {

/// What the current frame draws is kept even beyond this.
constexpr std::size_t kBudgetBytes = std::size_t{80} << 20U;
constexpr std::size_t kWorthReleasing = std::size_t{8} << 20U;
/// About a minute.
constexpr std::int64_t kIdleFrames = 3600;

std::size_t textureBytes(const Picture& picture, bool mipmaps) {
    return picture.rgbaBytes() + (mipmaps ? picture.rgbaBytes() / 3 : 0);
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

void GlTextures::prepare(std::span<const PictureUse> pictures) {
    std::vector<PictureUse> toLoad;
    for (const auto [picture, mipmaps] : pictures) {
        Texture& texture = textures[picture];
        if (texture.name == 0) {
            texture = {.owner = picture->weak_from_this(), .name = createTexture(), .firstDrawn = frame};
            if (!picture->isMask()) toLoad.push_back({picture});
        }
        texture.lastDrawn = frame;
        texture.wantsMipmaps = texture.wantsMipmaps || mipmaps;
    }
    if (toLoad.empty()) return;
    std::size_t decoding = 0;
    for (PictureUse& use : toLoad) {
        Texture& texture = textures[use.picture];
        use.mipmaps = texture.wantsMipmaps && mipmapsAnySize;
        texture.bytes = textureBytes(*use.picture, use.mipmaps);
        decoding += texture.bytes;
    }
    // Room is made first, also for the decoded pixels, since a picture is in memory twice between its decoding and its
    // upload; but the memory goes back to the system while the pictures are decoding.
    const std::size_t dropped = dropOldestOverBudget(decoding);
    auto results = loader.start(toLoad);
    for (std::size_t index = 0; index < toLoad.size(); ++index) {
        textures[toLoad[index].picture].loading = std::move(results[index]);
    }
    if (dropped >= kWorthReleasing) releaseFreeHeap();
    uploadAsReady(toLoad);
}

void GlTextures::uploadAsReady(std::span<const PictureUse> loading) {
    constexpr std::chrono::microseconds kPatience{200};
    std::vector<const Picture*> waiting;
    for (const PictureUse use : loading) waiting.push_back(use.picture);
    while (!waiting.empty()) {
        const auto ready = std::ranges::partition(waiting, [this](const Picture* picture) {
            return textures.at(picture).loading.whole.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        });
        for (const Picture* picture : waiting) {
            if (std::ranges::find(ready, picture) == ready.end()) uploadRows(textures.at(picture), *picture);
        }
        for (const Picture* picture : ready) {
            Texture& texture = textures.at(picture);
            glBindTexture(GL_TEXTURE_2D, texture.name);
            uploadFile(texture, *picture, texture.wantsMipmaps && mipmapsAnySize);
        }
        waiting.erase(ready.begin(), ready.end());
        if (ready.empty()) textures.at(waiting.front()).loading.whole.wait_for(kPatience);
    }
}

GlTextures::Content GlTextures::bind(const Picture& picture, bool wantsMipmaps) {
    Texture& texture = textures.at(&picture);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    const bool mipmaps = wantsMipmaps && mipmapsAnySize && !picture.isMask();
    if (texture.loading.whole.valid()) uploadFile(texture, picture, mipmaps);
    if (picture.isMask() && texture.revision != picture.revision) uploadMask(texture, picture);
    if (texture.content != Content::Unreadable) setFilter(texture, mipmaps);
    return texture.content;
}

void GlTextures::uploadMask(Texture& texture, const Picture& picture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, picture.columns(), picture.rows(), 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 picture.mask.data());
    texture.revision = picture.revision;
    texture.content = Content::Translucent;
    texture.bytes = picture.mask.size();
}

void GlTextures::uploadRows(Texture& texture, const Picture& picture) {
    const PictureDecoding& loading = texture.loading;
    const int done = loading.rowsDone->load();
    if (loading.rgba == nullptr || done <= texture.rowsUploaded) return;
    glBindTexture(GL_TEXTURE_2D, texture.name);
    if (texture.rowsUploaded == 0) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.columns(), picture.rows(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    const std::size_t rowBytes = std::size_t{4} * picture.columns();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.rowsUploaded, picture.columns(), done - texture.rowsUploaded, GL_RGBA,
                    GL_UNSIGNED_BYTE, loading.rgba + rowBytes * texture.rowsUploaded);
    texture.rowsUploaded = done;
}

void GlTextures::uploadFile(Texture& texture, const Picture& picture, bool mipmaps) {
    const TexturePixels pixels = texture.loading.whole.get();
    if (!pixels.rgba) {
        logError("Malformed picture: {}", picture.path);
        texture.bytes = 0;
        return;
    }
    // The mipmaps are made here when the decoding did not make them: a software driver stops all its threads for each
    // level that it makes.
    texture.hasMipmaps = mipmaps;
    texture.bytes = textureBytes(picture, mipmaps);
    setFilter(texture, mipmaps);
    // What came in strips is in the texture already, but for the last of them.
    const bool inStrips = texture.rowsUploaded > 0;
    if (inStrips) uploadRows(texture, picture);
    std::uint8_t* level = pixels.rgba.get();
    for (int depth = 0;; ++depth) {
        const int width = std::max(picture.columns() >> depth, 1);
        const int height = std::max(picture.rows() >> depth, 1);
        if (depth > 0 || !inStrips) {
            glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level);
        }
        if (!mipmaps || (width == 1 && height == 1)) break;
        if (pixels.mipmaps) {
            level += std::size_t{4} * width * height;
        } else {
            halve(level, level, width, height);
        }
    }
    texture.content = pixels.opaque ? Content::Opaque : Content::Translucent;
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

bool GlTextures::isInTheScene(const Texture& texture) {
    // Every picture from a file is also held by the engine's resources, and a mask only by what draws it.
    constexpr long kHeldByResourcesAndHere = 2;
    const auto picture = texture.owner.lock();
    return picture && (picture->isMask() || picture.use_count() > kHeldByResourcesAndHere);
}

std::size_t GlTextures::dropOldestOverBudget(std::size_t coming) {
    std::size_t total = 0;
    for (const auto& [picture, texture] : textures) total += texture.bytes;
    // What no node shows any more goes before what is only hidden for now, the longest unused first. Of what is
    // hidden, the newest goes first: what has been there the longest, such as the village under every panel, is what
    // the player surely comes back to. Room for what is coming is made only of what no node holds.
    const auto order = [this](const auto& entry) {
        const Texture& texture = entry.second;
        const bool kept = texture.bytes == 0 || texture.lastDrawn == frame;
        const bool hidden = isInTheScene(texture);
        return std::tuple{kept, hidden, hidden ? -texture.firstDrawn : texture.lastDrawn};
    };
    const std::size_t before = total;
    while (total + coming > kBudgetBytes) {
        const auto oldest = std::ranges::min_element(textures, {}, order);
        const auto [kept, hidden, age] = order(*oldest);
        if (kept || (hidden && total <= kBudgetBytes)) break;
        total -= oldest->second.bytes;
        glDeleteTextures(1, &oldest->second.name);
        textures.erase(oldest);
    }
    return before - total;
}

}  // namespace engine
