#pragma once

#include <chrono>
#include <string>

namespace test_support {

/// The exit status of a process that the switch ended.
inline constexpr int kKilledStatus = 86;

/// From now on every SQLite file is opened through a counter of the writes that change a file (a write, a truncation
/// or a deletion, of a database, a journal or a log alike), which can end the process just before one of them, as a
/// crash would: what was written stays in the files, and nothing more is. It counts the syncs too, and can slow them.
/// Installing it twice does nothing.
void installKillSwitch();
/// Counts from zero again. With a point, the process ends as that write is about to begin; the first write is 1.
void armKillSwitch(int point = 0);
/// The writes since the switch was last armed.
[[nodiscard]] int writesCounted();

/// From now on every sync that SQLite asks for, of a file or of the folder of a file that it deletes, is held that long
/// before it begins, as on a disk that is slow to sync; zero, as at first, holds none.
void holdSyncs(std::chrono::milliseconds delay);
/// The syncs asked for since the switch was installed, whether they succeeded or not.
[[nodiscard]] int syncsCounted();

/// From now on every change of a file in the folder (an absolute path that ends in a slash), and every sync of one
/// that succeeded, is added to the record at that path as a line of a letter, a number, a length and the file's name
/// in the folder, followed by that many bytes: "w offset" and the bytes written, "t size" for a truncation, "s" for a
/// sync and "d" for a deletion. A deletion that syncs its folder is followed by a sync of that name.
void recordChanges(const std::string& folder, const std::string& path);

}  // namespace test_support
