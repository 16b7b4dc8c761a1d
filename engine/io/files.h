#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Finds files: a relative path names an asset, an absolute one is taken as it is.
class Files {
public:
    Files(std::string assetsFolder, std::string writableFolder);

    /// Absolute, and ending in a slash.
    [[nodiscard]] const std::string& writableFolder() const { return writable; }
    [[nodiscard]] std::string fullPath(std::string_view path) const;
    [[nodiscard]] bool exists(std::string_view path) const;
    [[nodiscard]] std::optional<std::string> read(std::string_view path) const;

    /// Writes under a temporary name and renames, so the file is either whole or as it was, after a power cut too.
    [[nodiscard]] bool replace(std::string_view path, std::string_view bytes) const;
    /// True also when the folder is already there.
    [[nodiscard]] bool createFolder(std::string_view path) const;

private:
    std::string assets;
    std::string writable;
};

/// The running engine's files.
Files& files();

}  // namespace engine
