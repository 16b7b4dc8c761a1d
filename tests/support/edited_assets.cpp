/*
 * Builds a temporary assets folder that links to the built files but holds its own copy of the
 * database, on which the given SQL is run.
 */
#include "tests/support/edited_assets.h"

#include <filesystem>
#include <stdexcept>

#include "engine/io/database.h"

namespace test_support {
namespace {

namespace fs = std::filesystem;

// Links only the top level, whole folders included, so a folder with a file to replace must be
// left out and made anew.
void linkAllBut(const fs::path& from, const fs::path& to, const fs::path& left) {
    fs::create_directories(to);
    for (const fs::path& entry : fs::directory_iterator(from)) {
        if (entry.filename() != left) fs::create_symlink(entry, to / entry.filename());
    }
}

}  // namespace

EditedAssets::EditedAssets(const std::string& sql) {
    // Absolute, because a relative link target would be resolved from the link's own folder.
    const fs::path built = fs::absolute(builtAssetsFolder());
    const fs::path edited = folder.path();
    linkAllBut(built, edited, "Replace");
    linkAllBut(built / "Replace", edited / "Replace", "scores.sqlite");
    fs::copy_file(built / "Replace/scores.sqlite", edited / "Replace/scores.sqlite");

    engine::Database database(edited / "Replace/scores.sqlite");
    if (!database.executeScript("PRAGMA synchronous = OFF;" + sql)) throw std::runtime_error(database.lastError());
}

}  // namespace test_support
