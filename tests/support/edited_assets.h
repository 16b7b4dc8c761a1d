#pragma once

#include <string>

#include "tests/support/temp_folder.h"

namespace test_support {

/// The built assets with a changed database, for tests that need a catalogue of their own. Give its `path` to
/// `Launch::assetsFolder`.
class EditedAssets {
public:
    explicit EditedAssets(const std::string& sql);

    [[nodiscard]] const std::string& path() const { return folder.path(); }

private:
    TempFolder folder;
};

}  // namespace test_support
