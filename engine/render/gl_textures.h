#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/picture.h"
#include "engine/render/picture_loader.h"
#include "engine/render/render_backend.h"

namespace engine {

/// The driver's copies of the pictures that were drawn lately. A picture is decoded when it is first drawn and
/// dropped when it has gone unused for long, or sooner when the copies outgrow their budget: then those that no node
/// holds go first, the longest unused first, and then those only hidden, the newest first. The budget also holds the
/// pixels of the pictures being decoded, as far as what no node holds can make room for them.
class GlTextures {
public:
    enum class Content { Unreadable, Opaque, Translucent };

    GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// Decodes those that have no texture yet, several at once, and uploads each as soon as it is ready. Every picture
    /// comes through here before it is bound.
    void prepare(std::span<const PictureUse> pictures);
    Content bind(const Picture& picture, bool wantsMipmaps);
    void endFrame();

private:
    struct Texture {
        std::weak_ptr<const Picture> owner;
        unsigned name = 0;
        PictureDecoding loading{};
        /// Of those decoded so far.
        int rowsUploaded = 0;
        Content content = Content::Unreadable;
        std::size_t bytes = 0;
        int revision = -1;
        std::int64_t lastDrawn = 0;
        /// Since it was last loaded.
        std::int64_t firstDrawn = 0;
        bool hasMipmaps = false;
        bool usesMipmaps = false;
        /// Of the frame that starts its loading.
        bool wantsMipmaps = false;
    };

    static void uploadMask(Texture& texture, const Picture& picture);
    static void uploadFile(Texture& texture, const Picture& picture, bool mipmaps);
    /// Those decoded so far of a picture that is decoded in strips.
    static void uploadRows(Texture& texture, const Picture& picture);
    /// In the order in which their decoding ends, and the rows of a large one as they come.
    void uploadAsReady(std::span<const PictureUse> loading);
    static void setFilter(Texture& texture, bool mipmaps);
    /// Whether a node still holds its picture, though it may be hidden.
    [[nodiscard]] static bool isInTheScene(const Texture& texture);
    /// Makes room for what is coming besides the textures. Returns the bytes that went.
    std::size_t dropOldestOverBudget(std::size_t coming = 0);

    std::unordered_map<const Picture*, Texture> textures;
    PictureLoader loader;
    std::int64_t frame = 0;
    bool mipmapsAnySize;
};

}  // namespace engine
