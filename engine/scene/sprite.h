#pragma once

#include <string>
#include <string_view>

#include "engine/render/blend.h"
#include "engine/scene/node.h"

namespace engine {

class Picture;

/// A picture, or a rectangle of one, placed by its centre. A missing picture is logged and draws nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(std::string_view path);
    static Sprite* create(std::string_view path, const Rect& rect);

    Sprite();

    [[nodiscard]] const std::string& getPicture() const;
    /// The whole picture's size in units.
    [[nodiscard]] Size getPictureSize() const;
    /// Swaps the picture and keeps the rectangle, scale and position. A sprite that had none takes all of it.
    void setPicture(std::string_view path);
    /// Swaps the picture and shows all of the new one.
    void resetPicture(std::string_view path);
    [[nodiscard]] Rect getPictureRect() const;
    /// In units from the picture's top-left corner. It becomes the content size.
    void setPictureRect(const Rect& rect);

    /// Where in the content the picture's art lies, which is less than the content where the picture has a
    /// transparent margin: what a caption on it is fitted to. Mirrored with the picture.
    [[nodiscard]] Rect getDrawnRect() const;

    /// Mirrors the picture only, not the children.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    [[nodiscard]] bool isFlippedX() const;
    void setBlend(Blend blend);
    /// Draws with the fragment shader in that file; an empty path gives the built-in one.
    void setShader(std::string_view path);
    [[nodiscard]] const std::string& getShader() const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    /// Draws an upright strip of the sprite; `from` and `to` are shares of its width, from the left on screen.
    void drawStrip(Renderer& renderer, const Transform& toWorld, float from, float to) const;

private:
    std::shared_ptr<const Picture> picture;
    Rect pictureRect;
    std::string shaderPath;
    Blend blendMode = Blend::Normal;
    bool flippedX = false;
    bool flippedY = false;
};

}  // namespace engine
