#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Font;
class GlyphAtlas;
class Picture;

/// The pictures and fonts that nodes have asked for, so that each file is opened, or reported missing, only once.
/// The engine owns one, which outlives its nodes.
class Resources {
public:
    Resources();
    ~Resources();

    /// Never null: a missing or malformed file gives a picture without area.
    [[nodiscard]] std::shared_ptr<const Picture> picture(std::string_view path);
    /// A missing or malformed file gives the default font, and one without glyphs when that is missing too.
    [[nodiscard]] std::shared_ptr<Font> font(std::string_view path);
    [[nodiscard]] GlyphAtlas& glyphs() { return *atlas; }

private:
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    std::unique_ptr<GlyphAtlas> atlas;
};

/// The running engine's resources. Defined beside the engine's other seams.
Resources& resources();

}  // namespace engine
