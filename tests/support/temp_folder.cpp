/*
 * Gives a test a directory of its own under the system's temporary folder, fills it with files,
 * and deletes it at the end.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace test_support {

namespace fs = std::filesystem;

TempFolder::TempFolder() : folder(fs::temp_directory_path() / "glimmerdune-XXXXXX") {
    // mkdtemp replaces the six X in place and needs them at the very end, so the slash can only
    // follow afterwards.
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("Cannot create " + folder);
    folder += '/';
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = fs::path(folder) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

void TempFolder::copyFrom(const std::string& otherFolder) const {
    // Copying alone would leave behind files that the other folder lacks.
    fs::remove_all(folder);
    fs::copy(otherFolder, folder, fs::copy_options::recursive);
}

std::string builtAssetsFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace test_support
