#pragma once

#include <string>
#include <string_view>

#include "tests/support/driver.h"

namespace test_support {

/// An engine with an empty scene and no game, for trying nodes on their own.
class Stage : public Driver {
public:
    explicit Stage(engine::Size window = kDefaultWindow, const std::string& assetsFolder = builtAssetsFolder());

    [[nodiscard]] engine::Node* scene() const;
    template <class T>
    T* add(T* node, const engine::Placement& placement = {}) {
        return scene()->add(node, placement);
    }
    /// Makes a picture file of one colour, within a transparent margin that many pixels wide, and returns its path.
    std::string makePicture(std::string_view name, int width, int height, engine::Color color = engine::kWhite,
                            int margin = 0) const;
};

}  // namespace test_support
