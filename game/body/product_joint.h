#pragma once

#include <string>
#include <vector>

namespace game {

inline constexpr int kNoParentPart = -1;

/// One piece of a cut-out body, and where it hangs.
struct ProductJointPart {
    int parent = kNoParentPart;
    /// The point that the picture turns about, as shares of its size.
    float anchorX = 0.5F;
    float anchorY = 0.5F;
    /// From the parent's anchor point to this one, in unscaled body units.
    float offsetX = 0;
    float offsetY = 0;
    /// The draw order within the whole body.
    int z = 0;
};

/// The joint tree of one creature at one age.
struct ProductJoint {
    /// Whether every part hangs from the body, directly or through others.
    [[nodiscard]] bool isTree() const;

    int id = 0;
    std::vector<ProductJointPart> parts;
    /// In percent, for displays that scale the body themselves; 0 stands for 100.
    std::string scale;
    /// The body's size in percent.
    std::string c1;
    std::string c2, c3, c4, c5;
};

}  // namespace game
