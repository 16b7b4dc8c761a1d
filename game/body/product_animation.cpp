/*
 * Answers questions about parsed keyframes: how far a part turns, which poses it has, and how long
 * a sequence lasts. Indexes out of range give empty results.
 */
#include "game/body/product_animation.h"

#include <cmath>
#include <utility>

#include "engine/base/numbers.h"

namespace game {
namespace {

constexpr float kFullTurn = 360;

// Drops one entry per step: index 1 of "24,30,12" leaves "30,12" to parse. A negative index skips
// the loop and gives nothing.
std::optional<int> listEntry(std::string_view list, int index) {
    for (; index > 0; --index) {
        const std::size_t comma = list.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        list.remove_prefix(comma + 1);
    }
    return index == 0 ? engine::parseInt(list) : std::nullopt;
}

}  // namespace

// From 350 to 10 the direct turn is -340, the longer arc, so the result is 20, or -340 with
// longRotation set. A turn of exactly 180 counts as short, and equal angles with longRotation give
// -360.
float turnBetween(const ProductAnimationFrame& from, const ProductAnimationFrame& to) {
    const float direct = to.rotation - from.rotation;
    const bool directIsLonger = std::abs(direct) > kFullTurn / 2;
    if (directIsLonger == (to.longRotation != 0)) return direct;
    return direct >= 0 ? direct - kFullTurn : direct + kFullTurn;
}

std::span<const ProductAnimationFrame> ProductAnimation::keyframes(int sequence, int part) const {
    if (sequence < 0 || std::cmp_greater_equal(sequence, sequences.size())) return {};
    const Sequence& parts = sequences[static_cast<std::size_t>(sequence)];
    if (part < 0 || std::cmp_greater_equal(part, parts.size())) return {};
    return parts[static_cast<std::size_t>(part)];
}

std::optional<ProductAnimation::Length> ProductAnimation::lengthOf(int sequence) const {
    const std::optional<int> frameCount = listEntry(frames, sequence);
    const std::optional<int> walked = listEntry(distance, sequence);
    if (!frameCount || !walked) return std::nullopt;
    return Length{*frameCount, *walked};
}

}  // namespace game
