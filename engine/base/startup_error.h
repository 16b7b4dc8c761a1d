#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// The game cannot start. The message is the one line that the player is shown.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// For a file that another program holds locked, whichever the file and whichever the lock.
    [[nodiscard]] static StartupError heldByAnotherProgram(const std::string& path) {
        return StartupError("Cannot use " + path + ": another program is using it");
    }
};

}  // namespace engine
