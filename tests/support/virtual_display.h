#pragma once

#include <string>

#include "tests/support/process.h"

namespace test_support {

/// A private X server, so that a real window can open on a machine with no display, and bothers nobody on one with.
class VirtualDisplay {
public:
    /// The size is written "WxH".
    explicit VirtualDisplay(const std::string& size);

    /// What DISPLAY must be set to.
    [[nodiscard]] const std::string& name() const { return displayName; }
    /// The file in which the server keeps the screen, in the XWD format.
    [[nodiscard]] std::string screenFile() const { return folder.path() + "Xvfb_screen0"; }

private:
    TempFolder folder;
    Process server;
    std::string displayName;
};

}  // namespace test_support
