/*
 * Resolves paths, reads whole files and replaces them through a temporary file. Every operation
 * goes through `fullPath`, which puts relative paths under the assets folder, for writing too; the
 * writable folder is only handed out. File system errors come back as false or no value.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// An absolute path keeps its meaning if the working directory changes, and the closing slash lets
// `fullPath` simply join strings.
std::string asFolder(std::string path) {
    std::error_code ignored;
    path = fs::absolute(path, ignored).string();
    if (!path.ends_with('/')) path += '/';
    return path;
}

// `write` may take only part of the bytes, so the rest is offered again, as it is after a signal.
// A result of zero counts as failure, or the loop might not end.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    // The contents must reach the disk before `replace` renames the file, or a power cut could
    // leave the new name on incomplete data.
    const bool written = writeAll(file, bytes) && ::fdatasync(file) == 0;
    // `close` comes first in the condition so that the descriptor is released after a failed write
    // too.
    return ::close(file) == 0 && written;
}

/// Makes a rename in that folder last through a power cut.
bool syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool synced = ::fsync(handle) == 0;
    return ::close(handle) == 0 && synced;
}

}  // namespace

Files::Files(std::string assetsFolder, std::string writableFolder)
    : assets(asFolder(std::move(assetsFolder))), writable(asFolder(std::move(writableFolder))) {}

std::string Files::fullPath(std::string_view path) const {
    return path.starts_with('/') ? std::string(path) : assets + std::string(path);
}

bool Files::exists(std::string_view path) const {
    std::error_code ignored;
    return fs::is_regular_file(fullPath(path), ignored);
}

std::optional<std::string> Files::read(std::string_view path) const {
    const std::string source = fullPath(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(source, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(source, std::ios::binary);
    // Fails if the file could not be opened or has shrunk since its size was taken. An empty file
    // succeeds and gives an empty string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool Files::replace(std::string_view path, std::string_view bytes) const {
    const std::string target = fullPath(path);
    // Beside the target, so that the rename stays within one folder.
    const std::string temporary = target + ".part";
    if (writeToDisk(temporary, bytes) && std::rename(temporary.c_str(), target.c_str()) == 0) {
        // False here means that the new contents are in place but may not outlast a power cut.
        return syncFolder(fs::path(target).parent_path());
    }
    ::unlink(temporary.c_str());
    return false;
}

bool Files::createFolder(std::string_view path) const {
    const std::string folder = fullPath(path);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Asks for the outcome, because `create_directories` also returns false for a folder that
    // already exists.
    return fs::is_directory(folder, ignored);
}

}  // namespace engine
