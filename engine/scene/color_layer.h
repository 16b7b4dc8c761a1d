#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A plain rectangle, placed by its lower-left corner and as large as the frame unless told otherwise.
class ColorLayer : public Node {
public:
    static ColorLayer* create(Color color, int opacity);
    static ColorLayer* create(Color color, int opacity, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine
