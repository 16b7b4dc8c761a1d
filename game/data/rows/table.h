#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

/// A column's name and the member that holds it.
struct Column {
    std::string_view name;
    std::variant<int*, double*, std::string*> member;
};

/// In the table's own order, the key first. Spare columns at the end of a catalogue table may be left out.
using Columns = std::vector<Column>;

/// The values for the question marks of a statement.
using SqlValues = std::vector<std::variant<int, std::string>>;

/// Writes and runs the statements of one table. A statement that fails is logged and changes nothing.
struct Table {
    enum class File { Save, GameData };

    /// Reads each row that `clause` ("WHERE a=? ORDER BY b") selects into the columns that `nextRow` hands out.
    bool select(std::string_view clause, const SqlValues& values, const std::function<Columns()>& nextRow) const;
    [[nodiscard]] int count(std::string_view clause, const SqlValues& values) const;
    /// Stores the new row id in the key member, or 0 on failure.
    bool insert(const Columns& columns) const;
    bool update(const Columns& columns) const;
    bool remove(std::string_view clause, const SqlValues& values) const;

    std::string_view name;
    File file;
};

/// What a commit holds, which decides whether it waits for the disk.
enum class Holds {
    /// Anything that a player paid for, won or was shown as done: on the disk when the commit returns.
    Value,
    /// Only bookkeeping: that time passed (a countdown's tick, a first-seen time), or what the next launch finds out
    /// anew (whether a video is ready). The commit does not wait, and a power cut may lose it with whatever followed
    /// it, as a kill a moment earlier would have. Within an action's commit it waits with the action; it cannot hold
    /// one.
    Bookkeeping,
};

/// The one commit of a player's action: its writes to the save and to the settings are kept all together or not at
/// all. They are undone when `writes` answers false or any of them failed, and so is whatever memory asked
/// `whenUndone`; the caller then takes the screen's failure path. Calls may nest.
bool saveTogether(const std::function<bool()>& writes, Holds holds = Holds::Value);
/// `saveTogether` of bookkeeping alone, whose writes are all to be kept together, and whose commit does not wait.
void saveBookkeeping(const std::function<void()>& writes);
/// Within `saveTogether`, runs `undo` if the commit fails, so that memory stays as the files are. Newest first.
void whenUndone(std::function<void()> undo);
/// Runs `then` once the outermost `saveTogether` has committed, or at once outside one: for what shows an action as
/// done.
void afterCommit(std::function<void()> then);

/// "WHERE key=?"
[[nodiscard]] std::string whereKey(const Columns& columns);
[[nodiscard]] int keyOf(const Columns& columns);

/// The nine free-use columns that many tables end in. They hold "0" when they carry nothing.
struct FreeTexts {
    [[nodiscard]] Columns withFreeTexts(Columns leading);

    std::string c1 = "0", c2 = "0", c3 = "0", c4 = "0", c5 = "0", c6 = "0", c7 = "0", c8 = "0", c9 = "0";
};

}  // namespace game
