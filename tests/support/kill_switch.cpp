#include "tests/support/kill_switch.h"

#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

namespace test_support {
namespace {

sqlite3_vfs* realSystem = nullptr;
sqlite3_vfs counting{};
int written = 0;
int fatalPoint = 0;

void passWritePoint() {
    if (++written == fatalPoint) _exit(kKilledStatus);
}

/// Our file, and the real one right after it in the same memory.
struct CountedFile {
    sqlite3_file base;
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<CountedFile*>(file) + 1);
}

const sqlite3_io_methods& methods(sqlite3_file* file) {
    return *real(file)->pMethods;
}

const sqlite3_io_methods kMethods{
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return methods(file).xClose(real(file)); },
    .xRead = [](sqlite3_file* file, void* bytes, int size,
                sqlite3_int64 offset) { return methods(file).xRead(real(file), bytes, size, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
            passWritePoint();
            return methods(file).xWrite(real(file), bytes, size, offset);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            passWritePoint();
            return methods(file).xTruncate(real(file), size);
        },
    .xSync = [](sqlite3_file* file, int flags) { return methods(file).xSync(real(file), flags); },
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
    sqlite3_file* inner = real(file);
    inner->pMethods = nullptr;
    const int result = realSystem->xOpen(realSystem, name, inner, flags, openedFlags);
    // SQLite closes whatever has methods, even after a failure.
    if (inner->pMethods != nullptr) file->pMethods = &kMethods;
    return result;
}

int deleteCounted(sqlite3_vfs* /*system*/, const char* name, int syncFolder) {
    passWritePoint();
    return realSystem->xDelete(realSystem, name, syncFolder);
}

}  // namespace

void installKillSwitch() {
    if (realSystem != nullptr) return;
    realSystem = sqlite3_vfs_find(nullptr);
    if (realSystem == nullptr || realSystem->iVersion < 2) throw std::runtime_error("SQLite has no usable file system");
    counting = *realSystem;
    counting.pNext = nullptr;
    counting.zName = "counted";
    counting.szOsFile = static_cast<int>(sizeof(CountedFile)) + realSystem->szOsFile;
    counting.xOpen = openCounted;
    counting.xDelete = deleteCounted;
    if (sqlite3_vfs_register(&counting, 1) != SQLITE_OK) throw std::runtime_error("cannot install the kill switch");
}

void armKillSwitch(int point) {
    written = 0;
    fatalPoint = point;
}

int writesCounted() {
    return written;
}

}  // namespace test_support
