#pragma once

#include <ctime>

#include "engine/base/wall_clock.h"

namespace engine {

/// The clock of the machine.
class SystemClock : public WallClock {
public:
    [[nodiscard]] std::int64_t now() const override { return std::time(nullptr); }
};

}  // namespace engine
