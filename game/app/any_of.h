#pragma once

#include "engine/base/random.h"

namespace game {

/// One of the choices, each as likely as the next. There must be at least one.
template <class List>
[[nodiscard]] const auto& anyOf(const List& choices) {
    return choices.at(engine::randomSource().below(static_cast<int>(choices.size())));
}

}  // namespace game
