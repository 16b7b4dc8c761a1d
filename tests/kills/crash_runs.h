#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "tests/support/player.h"

/// A deed played in a child process that may be ended at any write, and judged by what a relaunch then finds.
namespace test_support {

/// One thing a player does that pays, grants or moves something.
struct Deed {
    std::string name;
    /// Launches and plays up to the moment before the deed.
    std::function<std::unique_ptr<Player>()> reach;
    /// Does it, and plays on until it is over.
    std::function<void(Player&)> perform;
};

/// Names a deed in the test's messages.
void PrintTo(const Deed& deed, std::ostream* stream);

/// How a child's run ended.
struct ChildRun {
    /// Its exit status, or -1 when a signal ended it.
    int status = -1;
    /// The data folder it left, which the caller removes.
    std::string folder;
    /// What it said after it launched: its count of writes and its clock, or why it failed.
    std::string words;
};

/// Removes a child's data folder once it has been judged.
struct LeftFolder {
    std::string path;
    ~LeftFolder();
};

/// In a recording folder: the data folder as the deed began, and the file of every change after that.
inline constexpr const char* kDiskFolder = "disk";
inline constexpr const char* kChangesFile = "changes";

/// Plays the deed in a child process: counts its writes when the point is 0, and is ended at that write otherwise.
/// With a recording folder, the child leaves there its data folder as it was before the deed, and a record of the
/// deed's changes to its files (see recordChanges).
[[nodiscard]] ChildRun playInChild(const Deed& deed, int killPoint, const std::string& recording = {});

/// Every row of the save but the opponents, and every setting, by "table rowid" and "setting key"; a countdown's two
/// settings are one "countdown name", the time at which it runs out.
using Holdings = std::map<std::string, std::string>;

/// Every row of both files in the folder as they are, opponents too, without a launch.
[[nodiscard]] Holdings contentsOf(const std::string& folder);

/// Launches the game on a copy of the folder at that time, lets it settle, and reads both files.
[[nodiscard]] Holdings holdingsAfterRelaunch(const std::string& folder, std::int64_t time);

/// Empty when the holdings are those from before or after the deed; otherwise which of its changes they hold, which
/// they lack, and what else differs.
[[nodiscard]] std::string partOfTheDeed(const Holdings& found, const Holdings& before, const Holdings& after);

}  // namespace test_support
