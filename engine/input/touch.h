#pragma once

#include <functional>
#include <string_view>

#include "engine/base/geometry.h"

namespace engine {

/// The one finger, in window coordinates.
struct Touch {
    Vec2 position;
    /// Where it was at the event before this one.
    Vec2 previous;
    Vec2 start;
};

/// Listeners are asked in reverse draw order. One that answers `began` with true gets the rest of that touch, and
/// hides it from those below when it swallows. Invisible nodes are asked too. Without `began` it claims every touch.
struct TouchListener {
    bool swallows = false;
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// Answers true when it used the turn. A swallowing listener without it keeps the wheel from what its node covers.
    std::function<bool(Vec2 position, float notches)> wheel{};
};

/// What the node that has the keyboard is told.
struct TextListener {
    std::function<void(std::string_view typed)> insert{};
    std::function<void()> erase{};
    std::function<void()> lost{};
};

enum class Key { Back, Enter, Backspace };

}  // namespace engine
