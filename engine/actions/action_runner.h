#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

class Node;

/// Frame times do not add up exactly; what is due within this much counts as due.
inline constexpr double kTimeTolerance = 1e-5;

/// One node's progress through one action.
class ActionRunner {
public:
    explicit ActionRunner(const Action& recipe);

    /// Spends `seconds` on the node, and stops early at a step that runs outside code, which it returns. Such code may
    /// destroy the runner, so the caller is the one to `perform` it, and then advances again with the time left.
    const Action* advance(Node& node, double& seconds);
    static void perform(const Action& step, Node& node);
    [[nodiscard]] bool isDone() const { return index >= count; }

private:
    /// False when the step needs more time than there is.
    bool play(const Action& step, Node& node, double& seconds);
    /// False when the rest must wait for the next frame.
    bool followMark(const Action& mark);
    void begin(const Action& step, const Node& node);
    void apply(const Action& step, Node& node, float share);
    void move(const Action& step, Node& node, float share);

    Action action;
    /// The steps of a list; null for a single step.
    const Action* steps = nullptr;
    std::size_t count = 1;
    std::size_t index = 0;
    double elapsed = 0;
    bool begun = false;
    Vec2 from;
    Vec2 to;
    /// Where a move last put the node, or the blue that a tint starts from.
    Vec2 extra;
    std::vector<long long> passesLeft;
};

}  // namespace engine
