#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace engine {

/// A jointed figure with named animations, standing on its origin. A malformed one is logged and stays empty.
class Skeleton : public Node {
public:
    static Skeleton* create(std::string_view jsonPath, std::string_view atlasPath);

    Skeleton();
    ~Skeleton() override;

    void loop(std::string_view animation);
    /// The figure's width before the node's scale.
    [[nodiscard]] float getWidth() const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Figure;
    std::unique_ptr<Figure> figure;
};

}  // namespace engine
