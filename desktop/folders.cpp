/*
 * Finds the folder that the assets are read from and claims the one that the game is saved in. A
 * folder named by the caller is taken as it stands; otherwise a default is worked out from the
 * program's place or the environment. DataFolder creates its folder, opens it and locks that
 * descriptor, which stays open until the destructor closes it and so ends the lock.
 */
#include "desktop/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/base/startup_error.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using engine::StartupError;

// The error_code overload makes a missing or unreadable path count as false instead of throwing.
bool holdsAssets(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_regular_file(folder / "Replace/scores.sqlite", ignored);
}

// An unset variable gives an empty path, since a path must not be built from null; callers thus
// treat unset and empty alike.
fs::path pathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string defaultDataFolder() {
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "glimmerdune";
    if (const fs::path home = pathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/glimmerdune";
    throw StartupError("there is no home folder to save in; name a folder with --data-dir");
}

}  // namespace

std::string findAssets(const std::string& asked) {
    if (!asked.empty()) {
        if (holdsAssets(asked)) return asked;
        throw StartupError("the game's assets are not in " + asked);
    }
    std::error_code ignored;
    // For /opt/g/bin/glimmerdune this tries /opt/g/bin/assets, then
    // /opt/g/share/glimmerdune/assets.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = programFolder / "assets";
    for (const fs::path& folder : {beside, programFolder.parent_path() / "share/glimmerdune/assets"}) {
        if (holdsAssets(folder)) return folder;
    }
    throw StartupError("the game's assets are not in " + beside.string() + "; name their folder with --assets");
}

DataFolder::DataFolder(const std::string& asked) : folder(asked.empty() ? defaultDataFolder() : asked) {
    std::error_code error;
    fs::create_directories(folder, error);
    // create_directories reports no error for a folder that already exists, so write and search
    // permission need a check of their own.
    if (!error && ::access(folder.c_str(), W_OK | X_OK) == 0) {
        lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (lock < 0) {
        // An error from create_directories is kept; otherwise errno still holds the reason from
        // access or open.
        if (!error) error.assign(errno, std::generic_category());
        throw StartupError("cannot write to the data folder " + folder + ": " + error.message());
    }
    // The lock is on the folder itself and ends with the process, so a crash leaves nothing to clean up.
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock);
        // The descriptor is closed by hand above, because a constructor that throws never gets its
        // destructor run.
        throw StartupError("another copy of the game is using the data folder " + folder);
    }
}

DataFolder::~DataFolder() {
    ::close(lock);
}

}  // namespace desktop
