/*
 * Starts an engine on an empty root node, so that a test can add nodes with no game around them,
 * and writes one-colour PNG files for those nodes to show.
 */
#include "tests/support/stage.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/render/image.h"

namespace test_support {

Stage::Stage(engine::Size window, const std::string& assetsFolder) {
    startEngine(window, 1, assetsFolder);
    getEngine().runScene(engine::Node::create());
}

engine::Node* Stage::scene() const {
    return getEngine().getScene();
}

std::string Stage::makePicture(std::string_view name, int width, int height, engine::Color color, int margin) const {
    engine::Image image;
    image.width = width;
    image.height = height;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // The distance to the nearest edge decides: with a margin of 10, pixels 0 to 9 from a
            // side are transparent and pixel 10 is the first one drawn.
            const bool drawn = std::min({row, column, height - 1 - row, width - 1 - column}) >= margin;
            image.rgba.insert(image.rgba.end(),
                              {color.r, color.g, color.b, static_cast<std::uint8_t>(drawn ? engine::kOpaque : 0)});
        }
    }
    std::string path = dataFolder().path() + std::string(name);
    if (!image.savePng(path)) throw std::runtime_error("Cannot write " + path);
    return path;
}

}  // namespace test_support
