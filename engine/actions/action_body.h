#pragma once

#include <functional>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

enum class ActionKind : unsigned char {
    MoveTo,
    MoveBy,
    JumpTo,
    JumpBy,
    BezierTo,
    ScaleTo,
    ScaleBy,
    RotateTo,
    RotateBy,
    TintTo,
    FadeTo,
    ProgressTo,
    ProgressFromTo,
    Delay,
    Call,
    RemoveSelf,
    /// A flat list of the other kinds. Repeats are the marks below around their steps, so running needs no recursion.
    List,
    /// Carries the number of passes.
    RepeatStart,
    /// These two carry how many steps to go back, and the length of one pass.
    RepeatEnd,
    ForeverEnd,
};

/// The part of an action that its copies share: the callback of a call, or the steps of a list.
struct ActionBody {
    std::function<void()> callback{};
    std::vector<Action> steps{};

    /// Adds a step, or all the steps of a list.
    void append(const Action& action);
    [[nodiscard]] static bool isList(const Action& action) { return action.kind == ActionKind::List; }
};

}  // namespace engine
