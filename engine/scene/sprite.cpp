/*
 * Draws a picture, or a rectangle of one, as a node whose content size follows that rectangle.
 * Choosing a picture or rectangle ends in setPictureRect, except when setPicture swaps the picture
 * under a kept rectangle. Drawing goes through drawStrip, with draw asking for the full width.
 * Mirroring is applied when drawing and in getDrawnRect, so it leaves size, anchor and bounds
 * alone.
 */
#include "engine/scene/sprite.h"

#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view path) {
    Sprite* sprite = create();
    sprite->resetPicture(path);
    return sprite;
}

Sprite* Sprite::create(std::string_view path, const Rect& rect) {
    Sprite* sprite = create(path);
    sprite->setPictureRect(rect);
    return sprite;
}

Sprite::Sprite() {
    setAnchor(kAnchorCenter);
}

const std::string& Sprite::getPicture() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    return picture ? picture->path : none;
}

Size Sprite::getPictureSize() const {
    return picture ? picture->units : Size{};
}

void Sprite::setPicture(std::string_view path) {
    // A rectangle set beforehand counts as having one, and is kept.
    const bool hadNone = getPictureSize() == Size{} && pictureRect == Rect{};
    if (hadNone) {
        resetPicture(path);
    } else {
        picture = resources().picture(path);
    }
}

void Sprite::resetPicture(std::string_view path) {
    picture = resources().picture(path);
    // Reads the picture at once, so resources() has to return an object even for a missing file.
    setPictureRect({0, 0, picture->units.width, picture->units.height});
}

Rect Sprite::getPictureRect() const {
    return pictureRect;
}

void Sprite::setPictureRect(const Rect& rect) {
    pictureRect = rect;
    setContentSize(rect.size());
}

Rect Sprite::getDrawnRect() const {
    if (!picture) return {};
    // The picture counts from its top, the content from its bottom.
    const Rect art = picture->drawn.intersection(pictureRect);
    const float left = art.x - pictureRect.x;
    // In the picture's downward count top() is the lower edge. Rectangle {0, 0, 100, 80} with art
    // {10, 20, 50, 40} gives left 10 and below 80 - 60 = 20; mirrored in x, left becomes 100 - 10
    // - 50 = 40.
    const float below = pictureRect.top() - art.top();
    return {flippedX ? pictureRect.width - left - art.width : left,
            flippedY ? pictureRect.height - below - art.height : below, art.width, art.height};
}

void Sprite::setFlippedX(bool flipped) {
    flippedX = flipped;
}

void Sprite::setFlippedY(bool flipped) {
    flippedY = flipped;
}

bool Sprite::isFlippedX() const {
    return flippedX;
}

void Sprite::setBlend(Blend blend) {
    blendMode = blend;
}

void Sprite::setShader(std::string_view path) {
    shaderPath = path;
}

const std::string& Sprite::getShader() const {
    return shaderPath;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    drawStrip(renderer, toWorld, 0, 1);
}

void Sprite::drawStrip(Renderer& renderer, const Transform& toWorld, float from, float to) const {
    if (!picture || picture->isEmpty() || pictureRect.width <= 0 || pictureRect.height <= 0 || to <= from) return;
    Rect source = picture->sharesOf(pictureRect);
    // Starts at the far edge and runs backwards. This must precede the cut below, so that `from`
    // counts from the left on screen: x 0.2, width 0.4 becomes x 0.6, width -0.4, and from 0.25
    // then starts at 0.5.
    if (flippedX) source = {source.x + source.width, source.y, -source.width, source.height};
    if (flippedY) source = {source.x, source.y + source.height, source.width, -source.height};
    source.x += source.width * from;
    source.width *= to - from;
    const Rect area{pictureRect.width * from, 0, pictureRect.width * (to - from), pictureRect.height};
    renderer.drawQuad(toWorld, area, {picture.get(), getColor(), getOpacity(), blendMode, shaderPath}, source);
}

}  // namespace engine
