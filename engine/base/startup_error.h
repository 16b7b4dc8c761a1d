#pragma once

#include <stdexcept>

namespace engine {

/// The game cannot start. The message is the one line that the player is shown.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
