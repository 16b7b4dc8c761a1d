#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// One or two numbers over time: linear between the keys, and held before the first and after the last.
struct Track {
    struct Keyframe {
        float time;
        Vec2 value;
    };

    std::vector<Keyframe> keys;

    /// `rest` is the value of a track without keys.
    [[nodiscard]] Vec2 at(float time, Vec2 rest) const;
};

/// A figure as its two files describe it.
///
/// The `.atlas` is text: the picture's file name, then a line `name x y width height` for each region. The `.json`
/// lists the bones, each after its parent, and the animations, with tracks by bone name.
struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        /// From the parent's pivot.
        Vec2 position;
        /// Without area for a bone that only carries others.
        Rect region;
        /// From the region's lower-left corner.
        Vec2 pivot;
        int z = 0;
    };
    struct Motion {
        /// Added to the bone's own position.
        Track position;
        /// Clockwise degrees.
        Track rotation;
        Track scale;
        Track opacity;
    };
    struct Animation {
        float duration = 0;
        /// One for each bone.
        std::vector<Motion> motions;
    };

    float width = 0;
    std::string picturePath;
    std::vector<Bone> bones;
    std::map<std::string, Animation, std::less<>> animations;

    /// A missing or malformed file is logged.
    static std::optional<SkeletonData> load(std::string_view jsonPath, std::string_view atlasPath);
};

}  // namespace engine
