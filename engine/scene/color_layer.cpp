/*
 * Draws a node's content box as a single quad in the node's own colour and opacity, with no
 * picture. Both create calls return a layer that lasts until the frame ends unless it is added or
 * held.
 */
#include "engine/scene/color_layer.h"

#include "engine/render/renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color, int opacity) {
    return create(color, opacity, frameSize());
}

ColorLayer* ColorLayer::create(Color color, int opacity, Size size) {
    auto* layer = make<ColorLayer>();
    layer->setPlacedByOrigin(true);
    layer->setContentSize(size);
    layer->place({.anchor = kAnchorCenter, .color = color, .opacity = opacity});
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    const Size size = getContentSize();
    renderer.drawQuad(toWorld, {0, 0, size.width, size.height}, {.color = getColor(), .opacity = getOpacity()});
}

}  // namespace engine
