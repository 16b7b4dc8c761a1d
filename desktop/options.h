#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/geometry.h"

namespace desktop {

/// What the command line asks for.
struct Options {
    /// Empty for the default.
    std::string dataFolder;
    std::string assetsFolder;
    engine::Size size{1280, 720};
    bool fullscreen = false;
    bool mute = false;
    std::optional<std::uint64_t> seed;
    /// With no slash at its end; empty when nothing is to be sent.
    std::string telemetryUrl;
};

/// Empty when help or the version was asked for, and has been printed. Throws StartupError on a bad option.
[[nodiscard]] std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace desktop
