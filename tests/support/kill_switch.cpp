/*
 * Puts a layer between SQLite and the real file system that counts, delays and records what SQLite
 * does to its files. Installing it registers a copy of the default system whose open and delete
 * are replaced; each file opened through it gets a method table that forwards to the real file.
 * Writes, truncations and deletions pass a point that may end the process, and syncs pass one that
 * may sleep, both before the real call. Successful changes are then noted in the record, if one is
 * open.
 */
#include "tests/support/kill_switch.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace test_support {
namespace {

// The default system before ours took its place; it also tells whether ours is installed.
sqlite3_vfs* realSystem = nullptr;
sqlite3_vfs counting{};
int written = 0;
int fatalPoint = 0;
int synced = 0;
std::chrono::milliseconds syncDelay{0};
/// Where changes are recorded, or -1, and the folder whose files are.
int record = -1;
std::string recordedFolder;

void passWritePoint() {
    // The count is raised first, so it is at least 1 here and a fatal point of 0 never matches.
    // _exit runs no destructors or exit handlers, so nothing is tidied up or flushed on the way
    // out, as in a crash.
    if (++written == fatalPoint) _exit(kKilledStatus);
}

void passSyncPoint() {
    ++synced;
    if (syncDelay.count() > 0) std::this_thread::sleep_for(syncDelay);
}

/// The file's name within the recorded folder, or nothing when it is elsewhere.
std::string_view recordedName(const char* path) {
    // SQLite opens temporary files without a name, so a null path is treated as being elsewhere.
    if (record < 0 || path == nullptr) return {};
    const std::string_view name(path);
    // With the folder "/data/", the path "/data/save.db-wal" gives "save.db-wal".
    return name.starts_with(recordedFolder) ? name.substr(recordedFolder.size()) : std::string_view{};
}

void note(char kind, const char* path, sqlite3_int64 number = 0, std::string_view bytes = {}) {
    const std::string_view name = recordedName(path);
    if (name.empty()) return;
    // Four bytes written at offset 4096 of save.db become the line "w 4096 4 save.db" and then the
    // four bytes. The length lets a reader step over them, as they may hold line breaks or zeros.
    const std::string entry = fmt::format("{} {} {} {}\n{}", kind, number, bytes.size(), name, bytes);
    for (std::size_t sent = 0; sent < entry.size();) {
        // A write may take only part of the entry, so the rest is sent in further turns.
        const ssize_t wrote = ::write(record, entry.data() + sent, entry.size() - sent);
        // A record with a gap would mislead, so the process ends, with a status of its own: 87
        // instead of 86.
        if (wrote <= 0) _exit(kKilledStatus + 1);
        sent += static_cast<std::size_t>(wrote);
    }
}

/// Our file, and the real one right after it in the same memory.
struct CountedFile {
    // Must stay first: SQLite handles the file through a pointer to this base, which is cast back
    // to the whole struct.
    sqlite3_file base;
    /// SQLite keeps the name unchanged until the file is closed.
    const char* path;
};

const char* pathOf(sqlite3_file* file) {
    return reinterpret_cast<CountedFile*>(file)->path;
}

// One whole struct further on lies the real file, in the room that szOsFile reserved for it.
sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<CountedFile*>(file) + 1);
}

const sqlite3_io_methods& methods(sqlite3_file* file) {
    return *real(file)->pMethods;
}

// Every call must hand on the real file, not ours, since the real methods expect their own data
// behind the pointer. Only writing, truncating and syncing do more than forward; changes to shared
// memory are neither counted nor recorded.
const sqlite3_io_methods kMethods{
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return methods(file).xClose(real(file)); },
    .xRead = [](sqlite3_file* file, void* bytes, int size,
                sqlite3_int64 offset) { return methods(file).xRead(real(file), bytes, size, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
            // Passed before the real call, so the fatal write leaves no trace in the file, and a
            // write that fails is counted too.
            passWritePoint();
            const int result = methods(file).xWrite(real(file), bytes, size, offset);
            // Noted only on success, so the record holds just what reached the file.
            if (result == SQLITE_OK) {
                note('w', pathOf(file), offset, {static_cast<const char*>(bytes), static_cast<std::size_t>(size)});
            }
            return result;
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            passWritePoint();
            const int result = methods(file).xTruncate(real(file), size);
            if (result == SQLITE_OK) note('t', pathOf(file), size);
            return result;
        },
    .xSync =
        [](sqlite3_file* file, int flags) {
            passSyncPoint();
            const int result = methods(file).xSync(real(file), flags);
            if (result == SQLITE_OK) note('s', pathOf(file));
            return result;
        },
    .xFileSize = [](sqlite3_file* file, sqlite3_int64* size) { return methods(file).xFileSize(real(file), size); },
    .xLock = [](sqlite3_file* file, int level) { return methods(file).xLock(real(file), level); },
    .xUnlock = [](sqlite3_file* file, int level) { return methods(file).xUnlock(real(file), level); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return methods(file).xCheckReservedLock(real(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return methods(file).xFileControl(real(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return methods(file).xSectorSize(real(file)); },
    .xDeviceCharacteristics = [](sqlite3_file* file) { return methods(file).xDeviceCharacteristics(real(file)); },
    .xShmMap = [](sqlite3_file* file, int region, int size, int extend,
                  void volatile** memory) { return methods(file).xShmMap(real(file), region, size, extend, memory); },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return methods(file).xShmLock(real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { methods(file).xShmBarrier(real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return methods(file).xShmUnmap(real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int size,
                 void** memory) { return methods(file).xFetch(real(file), offset, size, memory); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* memory) { return methods(file).xUnfetch(real(file), offset, memory); },
};

int openCounted(sqlite3_vfs* /*system*/, const char* name, sqlite3_file* file, int flags, int* openedFlags) {
    file->pMethods = nullptr;
    reinterpret_cast<CountedFile*>(file)->path = name;
    sqlite3_file* inner = real(file);
    // The memory may hold anything, so this is cleared for the check below to tell whether the
    // real open set its methods.
    inner->pMethods = nullptr;
    // The real system is passed as its own first argument, in place of ours.
    const int result = realSystem->xOpen(realSystem, name, inner, flags, openedFlags);
    // SQLite closes whatever has methods, even after a failure.
    if (inner->pMethods != nullptr) file->pMethods = &kMethods;
    return result;
}

int deleteCounted(sqlite3_vfs* /*system*/, const char* name, int syncFolder) {
    passWritePoint();
    // The folder's sync happens inside the real deletion, so it is counted and held before that.
    if (syncFolder != 0) passSyncPoint();
    const int result = realSystem->xDelete(realSystem, name, syncFolder);
    if (result == SQLITE_OK) note('d', name);
    if (result == SQLITE_OK && syncFolder != 0) note('s', name);
    return result;
}

}  // namespace

void installKillSwitch() {
    // A second run would find our own system as the default and take it for the real one, and each
    // open would then call itself without end.
    if (realSystem != nullptr) return;
    realSystem = sqlite3_vfs_find(nullptr);
    if (realSystem == nullptr || realSystem->iVersion < 2) throw std::runtime_error("SQLite has no usable file system");
    // Copied whole, so whatever isn't replaced below still works through the real functions and
    // their data.
    counting = *realSystem;
    counting.pNext = nullptr;
    counting.zName = "counted";
    // SQLite sets aside this many bytes for each open file: our struct first, then the real
    // system's.
    counting.szOsFile = static_cast<int>(sizeof(CountedFile)) + realSystem->szOsFile;
    counting.xOpen = openCounted;
    counting.xDelete = deleteCounted;
    // The 1 makes it the default, so databases opened without naming a file system go through it.
    if (sqlite3_vfs_register(&counting, 1) != SQLITE_OK) throw std::runtime_error("cannot install the kill switch");
}

void armKillSwitch(int point) {
    written = 0;
    fatalPoint = point;
}

int writesCounted() {
    return written;
}

void holdSyncs(std::chrono::milliseconds delay) {
    syncDelay = delay;
}

int syncsCounted() {
    return synced;
}

void recordChanges(const std::string& folder, const std::string& path) {
    if (record >= 0) ::close(record);
    // Opened directly and not through SQLite, so writing the record never adds to the counted
    // writes. A former record at this path is emptied.
    record = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (record < 0) throw std::runtime_error("cannot record into " + path);
    recordedFolder = folder;
}

}  // namespace test_support
