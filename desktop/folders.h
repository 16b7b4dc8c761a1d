#pragma once

#include <string>

namespace desktop {

/// The folder that was asked for, or else the one beside the program or in its installation's share folder.
/// Throws StartupError when that holds no game.
[[nodiscard]] std::string findAssets(const std::string& asked);

/// The folder that the game is saved in, held against other running copies for as long as this object lives.
class DataFolder {
public:
    /// Creates the folder that was asked for, or else the user's default. Throws StartupError when it cannot be
    /// written or another copy holds it.
    explicit DataFolder(const std::string& asked);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    [[nodiscard]] const std::string& path() const { return folder; }

private:
    std::string folder;
    int lock = -1;
};

}  // namespace desktop
