#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "game/app/prelude.h"
#include "game/body/product_animation.h"
#include "game/body/product_joint.h"

namespace game {

/// "a" for age level 1 up to "cy" for 9. The first letter picks the joints, the whole of it the sheet.
[[nodiscard]] std::string_view ageSuffixFor(int ageLevel);

/// All that the bodies of one creature and age have in common: found, parsed and checked once a launch.
struct BodyBlueprint {
    /// An age without a row or a sheet borrows the grown one, or else the youngest. When there is none to borrow, or
    /// the text is malformed, that is logged and the blueprint is not usable.
    static std::shared_ptr<const BodyBlueprint> find(const std::string& assetFolder, int creatureId, int ageLevel);

    /// Without area for a part that the sheet lacks.
    [[nodiscard]] Rect rectOfPart(std::size_t index) const;

    bool usable = false;
    std::string ageSuffix;
    std::string texturePath;
    /// Empty when there is none.
    std::string atlasPath;
    std::map<std::string, Rect> frameRects;
    ProductJoint joints;
    ProductAnimation animation;
};

}  // namespace game
