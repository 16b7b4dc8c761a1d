#pragma once

namespace test_support {

/// The exit status of a process that the switch ended.
inline constexpr int kKilledStatus = 86;

/// From now on every SQLite file is opened through a counter of the writes that change a file (a write, a truncation
/// or a deletion, of a database, a journal or a log alike), which can end the process just before one of them, as a
/// crash would: what was written stays in the files, and nothing more is. Installing it twice does nothing.
void installKillSwitch();
/// Counts from zero again. With a point, the process ends as that write is about to begin; the first write is 1.
void armKillSwitch(int point = 0);
/// The writes since the switch was last armed.
[[nodiscard]] int writesCounted();

}  // namespace test_support
