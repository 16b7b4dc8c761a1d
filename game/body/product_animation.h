#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

/// One pose of one part.
struct ProductAnimationFrame {
    /// The frames of a sequence are numbered from 1.
    int frame = 1;
    /// From the parent's anchor point, in unscaled body units.
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    float opacity = 1;
    /// Not 0: the part comes into this pose along the longer arc.
    int longRotation = 0;
};

/// The degrees by which a part turns between two poses.
[[nodiscard]] float turnBetween(const ProductAnimationFrame& from, const ProductAnimationFrame& to);

/// The keyframes of one creature at one age.
struct ProductAnimation {
    static constexpr int kMaxSequences = 10;

    using Keyframes = std::vector<ProductAnimationFrame>;
    /// The keyframes of each part.
    using Sequence = std::vector<Keyframes>;

    struct Length {
        int frames = 1;
        /// In unscaled body units; 0 or less for a sequence that stays in place.
        int distance = 0;
    };

    /// Empty for a sequence or a part that has none.
    [[nodiscard]] std::span<const ProductAnimationFrame> keyframes(int sequence, int part) const;
    /// Empty unless both lists hold a number for the sequence.
    [[nodiscard]] std::optional<Length> lengthOf(int sequence) const;

    int id = 0;
    /// Comma lists with an entry for each sequence.
    std::string frames;
    std::string distance;
    std::vector<Sequence> sequences;
};

}  // namespace game
