#include "tests/support/virtual_display.h"

#include <stdexcept>

namespace test_support {

VirtualDisplay::VirtualDisplay(const std::string& size)
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-fbdir", folder.path(), "-nolisten", "tcp",
              "-noreset", "-nocursor"}) {
    // The server picks a free display, and prints its number once it is ready.
    const bool answered = eventually([this] { return server.output().ends_with('\n') || !server.isRunning(); });
    if (!answered || !server.isRunning()) throw std::runtime_error("Xvfb did not start: " + server.errors());
    displayName = ':' + server.output();
    displayName.pop_back();
}

}  // namespace test_support
