#include "game/body/product_joint.h"

#include <utility>

namespace game {

bool ProductJoint::isTree() const {
    for (const ProductJointPart& part : parts) {
        std::size_t links = 0;
        for (int above = part.parent; above != kNoParentPart; above = parts[static_cast<std::size_t>(above)].parent) {
            // A chain with more links than there are parts runs in a circle.
            if (above < 0 || std::cmp_greater_equal(above, parts.size()) || ++links > parts.size()) return false;
        }
    }
    return true;
}

}  // namespace game
