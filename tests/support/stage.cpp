#include "tests/support/stage.h"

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

std::string Stage::makePicture(std::string_view name, int width, int height, engine::Color color) const {
    engine::Image image;
    image.width = width;
    image.height = height;
    for (int pixel = 0; pixel < width * height; ++pixel) {
        image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, engine::kOpaque});
    }
    std::string path = dataFolder().path() + std::string(name);
    if (!image.savePng(path)) throw std::runtime_error("Cannot write " + path);
    return path;
}

}  // namespace test_support
