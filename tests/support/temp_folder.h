#pragma once

#include <string>
#include <string_view>

namespace test_support {

/// A fresh, empty folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Absolute, and ending in a slash.
    [[nodiscard]] const std::string& path() const { return folder; }
    /// Writes a file, and any folders above it, and returns its absolute path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// Makes this folder an exact copy of the other.
    void copyFrom(const TempFolder& other) const { copyFrom(other.path()); }
    void copyFrom(const std::string& otherFolder) const;

private:
    std::string folder;
};

/// The assets that the build has made beside the running program.
[[nodiscard]] std::string builtAssetsFolder();

}  // namespace test_support
