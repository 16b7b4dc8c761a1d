/*
 * Plays a deed in a forked child that a kill switch may end at a write, then reads what it left
 * into maps of text that can be compared. playInChild forks and listens on a pipe, while playHere,
 * in the child, reaches the deed, reports its data folder, arms the switch and performs.
 * contentsOf reads a folder as it lies; holdingsAfterRelaunch starts a player from it and reads
 * that player's files. partOfTheDeed then sorts the differences between a found state and the
 * states before and after the deed.
 */
#include "tests/kills/crash_runs.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/base/numbers.h"
#include "engine/io/database.h"
#include "tests/support/kill_switch.h"

namespace test_support {
namespace {

using engine::Database;
using engine::Statement;
using engine::Step;

constexpr float kSettleSeconds = 1.1F;
constexpr int kFailedStatus = 2;

// A write may take only part of the text, so the loop goes on from what was sent. An error ends it
// silently, and the reader gets a shorter message.
void say(int channel, const std::string& words) {
    for (std::size_t sent = 0; sent < words.size();) {
        const ssize_t wrote = ::write(channel, words.data() + sent, words.size() - sent);
        if (wrote <= 0) return;
        sent += static_cast<std::size_t>(wrote);
    }
}

// Reads until the pipe reports its end, which comes once no process holds the writing end open.
// The caller must therefore close its own copy first.
std::string hearAll(int channel) {
    std::string heard;
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(channel, buffer, sizeof buffer)) > 0;) heard.append(buffer, got);
    return heard;
}

/// Copies the folder as the switch is armed, and records every change of its files from then on.
void startRecording(const std::string& folder, const std::string& recording) {
    namespace fs = std::filesystem;
    const fs::path disk = fs::path(recording) / kDiskFolder;
    fs::create_directories(disk);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path name = fs::relative(entry.path(), folder);
        // The shared memory of a log is gone after a power cut; SQLite rebuilds it from the log.
        if (entry.is_directory()) {
            fs::create_directories(disk / name);
        } else if (!entry.path().string().ends_with("-shm")) {
            fs::copy_file(entry.path(), disk / name);
        }
    }
    recordChanges(fs::canonical(folder).string() + "/", (fs::path(recording) / kChangesFile).string());
}

/// The child's side: the data folder on the first line, then the count and the clock, or why it failed.
[[noreturn]] void playHere(const Deed& deed, int killPoint, const std::string& recording, int channel) {
    int status = 0;
    // If reaching the deed throws, this bare newline is sent before the error, so the parent reads
    // an empty folder and still finds the words on the second line.
    std::string folderLine = "\n";
    std::string words;
    // Never ended, as after a crash: its folder stays for the parent.
    std::unique_ptr<Player> player;
    try {
        player = deed.reach();
        folderLine = player->dataFolder().path() + "\n";
        // Sent before the switch is armed, so that the parent learns the folder even when the deed
        // is cut short. Clearing the line then keeps the final message from repeating it.
        say(channel, folderLine);
        folderLine.clear();
        // The copy must be taken before the deed starts, or it would already hold some of the
        // changes that are to be recorded on top of it.
        if (!recording.empty()) startRecording(player->dataFolder().path(), recording);
        armKillSwitch(killPoint);
        deed.perform(*player);
        words = fmt::format("{} {}", writesCounted(), player->clock().now());
        // A failed EXPECT does not throw, so it has to be asked for here; otherwise the run would
        // report its count with status 0.
        if (testing::Test::HasFailure()) {
            status = kFailedStatus;
            words = "it failed, as its output says";
        }
    } catch (const std::exception& error) {
        status = kFailedStatus;
        words = error.what();
    }
    say(channel, folderLine + words);
    std::fflush(stdout);
    std::fflush(stderr);
    // Ends the process without running static destructors or exit handlers, and without leaving
    // this scope, so the player is not destroyed. It need not flush the streams either, hence the
    // two calls above.
    _exit(status);
}

/// Whether opponents are left out of the save's rows.
enum class Rows { Held, Every };

/// Where the save keeps the settings that it still owes the settings file.
constexpr std::string_view kOwedTable = "pending_settings";

void readTable(Database& file, const std::string& table, Rows rows, Holdings& holdings) {
    // Opponents are nobody's holdings: whoever shows them deals them, and deals them again when they are missing.
    const char* onlyOwned = table == "my_fighter" && rows == Rows::Held ? " WHERE ownership = 1" : "";
    // Column 0 is the rowid, which goes into the key, and the rest are joined as the value: row 3
    // of my_battle with columns 7 and 1 becomes "my_battle 3" = "7|1".
    Statement found = file.prepare(fmt::format("SELECT rowid, * FROM \"{}\"{}", table, onlyOwned));
    Step result = found.step();
    for (; result == Step::Row; result = found.step()) {
        std::vector<std::string> values;
        for (int column = 1; column < found.columnCount(); ++column) values.push_back(found.textAt(column));
        holdings[fmt::format("{} {}", table, found.textAt(0))] = fmt::format("{}", fmt::join(values, "|"));
    }
    // The loop ends alike on the last row and on an error. Without this check, a read that broke
    // off would look like missing rows.
    if (result == Step::Failed) throw std::runtime_error(table + ": " + file.lastError());
}

void readSave(const std::string& path, Rows rows, Holdings& holdings) {
    Database save(path, Database::Mode::Existing);
    // Every row includes SQLite's own: the schema, and the last key of each table.
    Statement tables = save.prepare(
        rows == Rows::Held ? "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"
                           : "SELECT name FROM sqlite_master WHERE type = 'table' UNION ALL SELECT 'sqlite_master'");
    std::vector<std::string> names;
    while (tables.step() == Step::Row) names.push_back(tables.textAt(0));
    // The loop above does not tell an error from the end, so a save that cannot be read shows up
    // here as an empty list.
    if (names.empty()) throw std::runtime_error("the save has no tables: " + save.lastError());
    for (const std::string& name : names) {
        // Held settings are read as the game reads them, owed or not (see readOwedSettings).
        if (rows == Rows::Every || name != kOwedTable) readTable(save, name, rows, holdings);
    }
}

void readSettings(const std::string& path, Holdings& holdings) {
    Database store(path, Database::Mode::Existing);
    Statement rows = store.prepare("SELECT key, value FROM settings");
    Step result = rows.step();
    for (; result == Step::Row; result = rows.step()) holdings["setting " + rows.textAt(0)] = rows.textAt(1);
    if (result == Step::Failed) throw std::runtime_error("settings: " + store.lastError());
}

/// What the save owes the settings file is the latest value of those settings; no value means the setting is gone.
void readOwedSettings(const std::string& savePath, Holdings& holdings) {
    // Has to run after readSettings, since it overwrites or erases entries made there, under the
    // same "setting " prefix.
    Database save(savePath, Database::Mode::Existing);
    Statement rows = save.prepare(fmt::format("SELECT key, value FROM {}", kOwedTable));
    Step result = rows.step();
    for (; result == Step::Row; result = rows.step()) {
        const std::string key = "setting " + rows.textAt(0);
        if (rows.typeAt(1) == engine::ColumnType::Null) {
            holdings.erase(key);
        } else {
            holdings[key] = rows.textAt(1);
        }
    }
    if (result == Step::Failed) throw std::runtime_error("owed settings: " + save.lastError());
}

/// A countdown is kept as the time of its last update and the seconds then left, and every tick rewrites both; what
/// a deed moves is when it runs out.
void foldCountdowns(Holdings& holdings) {
    // With "setting lastEggUpdateTime" = 1000 and "setting extraSecondsEgg" = 60, the result is
    // "countdown Egg" = "ends at 1060". Ten seconds later the pair reads 1010 and 50 and gives the
    // same text, so mere ticking is no difference.
    const std::string last = "setting last";
    const std::string updateTime = "UpdateTime";
    std::vector<std::string> names;
    for (const auto& [key, value] : holdings) {
        // The size check demands a name between the two parts; "setting lastUpdateTime" has none
        // and stays an ordinary setting. Names are gathered first because the next loop erases
        // from the map.
        if (key.starts_with(last) && key.ends_with(updateTime) && key.size() > last.size() + updateTime.size()) {
            names.push_back(key.substr(last.size(), key.size() - last.size() - updateTime.size()));
        }
    }
    for (const std::string& name : names) {
        const std::string lastKey = fmt::format("{}{}{}", last, name, updateTime);
        const std::string leftKey = fmt::format("setting extraSeconds{}", name);
        const auto left = holdings.find(leftKey);
        const std::optional<int> updated = engine::parseInt(holdings.at(lastKey));
        const std::optional<int> secondsLeft = left == holdings.end() ? std::nullopt : engine::parseInt(left->second);
        // When either half is missing or is not a number, both settings stay as they are and are
        // compared literally.
        if (!updated || !secondsLeft) continue;
        holdings.erase(lastKey);
        holdings.erase(leftKey);
        // Added in 64 bits, since a time near the top of int plus the seconds left could overflow.
        holdings[fmt::format("countdown {}", name)] = fmt::format("ends at {}", std::int64_t{*updated} + *secondsLeft);
    }
}

}  // namespace

LeftFolder::~LeftFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor. The path is
    // empty when the child never reached its deed.
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

void PrintTo(const Deed& deed, std::ostream* stream) {
    *stream << deed.name;
}

ChildRun playInChild(const Deed& deed, int killPoint, const std::string& recording) {
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
    // Text still buffered at the fork would be copied into the child and printed a second time
    // when the child flushes.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        ::close(channel[0]);
        playHere(deed, killPoint, recording, channel[1]);
    }
    ::close(channel[1]);
    // Read to the end before waiting: a child blocked on a full pipe would never exit, and waiting
    // first would hang both processes.
    const std::string heard = hearAll(channel[0]);
    ::close(channel[0]);
    int result = 0;
    ::waitpid(child, &result, 0);

    ChildRun run{.status = WIFEXITED(result) ? WEXITSTATUS(result) : -1, .folder = {}, .words = {}};
    // "/tmp/a/", a newline and "42 1700" give that folder and the words "42 1700". A child killed
    // during the deed leaves the words empty. With no newline at all, the limits keep both substr
    // calls within the text.
    const std::size_t lineEnd = std::min(heard.find('\n'), heard.size());
    run.folder = heard.substr(0, lineEnd);
    run.words = heard.substr(std::min(lineEnd + 1, heard.size()));
    return run;
}

// The folder must end with a slash, because the file names are appended directly. Owed settings
// appear here as plain rows of their table and are not applied, and countdowns stay unfolded.
Holdings contentsOf(const std::string& folder) {
    Holdings contents;
    readSave(folder + "scores.sqlite", Rows::Every, contents);
    readSettings(folder + "settings.sqlite", contents);
    return contents;
}

Holdings holdingsAfterRelaunch(const std::string& folder, std::int64_t time) {
    Player player({.filesFrom = folder, .prepare = [time](Player& self) { self.clock().set(time); }});
    player.wait(kSettleSeconds);
    Holdings holdings;
    readSave(player.savePath(), Rows::Held, holdings);
    readSettings(player.dataFolder().path() + "settings.sqlite", holdings);
    // Owed values go over the stored ones before countdowns are folded, since either half of a
    // countdown may be owed.
    readOwedSettings(player.savePath(), holdings);
    foldCountdowns(holdings);
    return holdings;
}

std::string partOfTheDeed(const Holdings& found, const Holdings& before, const Holdings& after) {
    if (found == before || found == after) return {};
    std::set<std::string> keys;
    for (const Holdings* side : {&found, &before, &after}) {
        for (const auto& [key, value] : *side) keys.insert(key);
    }
    // An absent key reads as "(none)", so a row added or removed is compared like a changed value.
    const auto valueIn = [](const Holdings& side, const std::string& key) {
        const auto entry = side.find(key);
        return entry == side.end() ? std::string("(none)") : entry->second;
    };
    std::vector<std::string> done;
    std::vector<std::string> undone;
    std::vector<std::string> neither;
    for (const std::string& key : keys) {
        const std::string now = valueIn(found, key);
        const std::string then = valueIn(before, key);
        const std::string later = valueIn(after, key);
        if (now == then && now == later) continue;
        // If coins go from 100 to 50 and a new creature row appears, a state with 50 coins and no
        // creature lists the coins as done and the creature as not done. Finding 70 coins would
        // match neither side and is printed with its three values.
        if (now == later && then != later) {
            done.push_back(key);
        } else if (now == then) {
            undone.push_back(key);
        } else {
            neither.push_back(fmt::format("{} = {} (before: {}; after: {})", key, now, then, later));
        }
    }
    return fmt::format("done: {}; not done: {}{}", fmt::join(done, ", "), fmt::join(undone, ", "),
                       neither.empty() ? "" : fmt::format("; neither: {}", fmt::join(neither, ", ")));
}

}  // namespace test_support
