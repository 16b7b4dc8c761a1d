#pragma once

#include <cstdint>

namespace engine {

/// The device's clock. It is apart from frame time and may jump either way.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Whole seconds since 1970.
    [[nodiscard]] virtual std::int64_t now() const = 0;
};

/// The running engine's clock.
WallClock& wallClock();

}  // namespace engine
