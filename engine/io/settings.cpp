#include "engine/io/settings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>

#include "engine/base/event_watch.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/startup_error.h"
#include "engine/io/database.h"

namespace engine {
namespace {

using Value = std::variant<std::int64_t, double, std::string>;

std::optional<Value> readValue(const Statement& row, int column) {
    switch (row.typeAt(column)) {
        case ColumnType::Integer: return row.int64At(column);
        case ColumnType::Real: return row.doubleAt(column);
        case ColumnType::Text: return row.textAt(column);
        case ColumnType::Null: break;
    }
    return std::nullopt;
}

}  // namespace

/// Where the save keeps the latest value of each key that it owes this file; no value means the key is removed.
constexpr std::string_view kOwedTable = "pending_settings";

/// Reads are answered from memory, and changes are written through.
///
/// Once it has joined another file's transactions, every change is written first into that file's owed table: within
/// its open transaction, or else as a commit of its own. That file's log then holds every change of both in the order
/// in which they were made, so a power cut leaves them as a kill at some moment would, whatever each file kept.
///
/// Owed keys are copied here only once a commit of the other file that waited for the disk has kept them, so that this
/// file is never ahead of that one; a deferred commit leaves them owed. After a transaction that changed settings the
/// copy waits for the disk too, and then the owed rows are cleared, without waiting: this file is written again only
/// after a later synced commit of the other, which carries the clearing with it. After a change on its own the copy
/// does not wait, and the rows stay owed until such a copy, so that a change costs one wait. A key stays owed until
/// it has been copied, so that a later change cannot be overtaken by an older one.
struct Settings::Store {
    std::string path;
    Database database;
    /// False while the file is not there: it is made with the first change that is written to it.
    bool opened = false;
    std::map<std::string, Value, std::less<>> values;
    /// Keys whose change the disk refused. They are tried again with the next change.
    std::set<std::string> unsaved;
    /// The file whose transactions changes join.
    Database* host = nullptr;
    /// Keys changed while no file was joined.
    std::set<std::string, std::less<>> writtenAlone;
    std::set<std::string, std::less<>> owed;
    /// True while copying owed keys fails, so that a failure is logged once.
    bool copyFailing = false;
    /// True while owing a change outside a transaction fails, likewise.
    bool owingFailing = false;

    bool load() {
        Statement rows = database.prepare("SELECT key, value FROM settings");
        Step step = rows.step();
        for (; step == Step::Row; step = rows.step()) {
            if (auto value = readValue(rows, 1)) values.emplace(rows.textAt(0), std::move(*value));
        }
        return step == Step::Done;
    }

    bool join(Database& save) {
        if (!save.execute(fmt::format("CREATE TABLE IF NOT EXISTS {}(key TEXT PRIMARY KEY, value)", kOwedTable))) {
            return false;
        }
        Statement rows = save.prepare(fmt::format("SELECT key, value FROM {}", kOwedTable));
        bool found = false;
        Step step = rows.step();
        for (; step == Step::Row; step = rows.step()) {
            found = true;
            // A key written here since is newer than what was owed.
            if (writtenAlone.contains(rows.textAt(0))) continue;
            assign(rows.textAt(0), readValue(rows, 1));
            owed.insert(rows.textAt(0));
        }
        rows.reset();
        if (step != Step::Done) return false;
        host = &save;
        writtenAlone.clear();
        // The last launch may have left the owed rows in the system's cache alone, and this file must not get ahead
        // of the other's disk. Left owed if that fails: the next synced commit that changes settings copies them.
        if (found && (owed.empty() || keepOwed())) static_cast<void>(settle(Durability::Synced));
        return true;
    }

    void leave() {
        // So that this file holds every change on its own, and no older one is left owed.
        if (host != nullptr) static_cast<void>(settle(Durability::Synced));
        host = nullptr;
    }

    [[nodiscard]] const Value* find(std::string_view key) const {
        const auto entry = values.find(key);
        return entry != values.end() ? &entry->second : nullptr;
    }

    void assign(const std::string& key, std::optional<Value> value) {
        if (value) {
            values.insert_or_assign(key, std::move(*value));
        } else {
            values.erase(key);
        }
    }

    void set(std::string_view key, std::optional<Value> value) {
        // Even an unchanged value is newer than what the other file may still owe, once it is joined.
        if (host == nullptr) writtenAlone.emplace(key);
        const Value* known = find(key);
        if (known == nullptr ? !value : value && *known == *value) return;
        if (host != nullptr) return setWithHost(std::string(key), std::move(value));
        assign(std::string(key), std::move(value));
        save(key);
    }

    void setWithHost(const std::string& key, std::optional<Value> value) {
        const Value* known = find(key);
        host->whenUndone([this, key, before = known != nullptr ? std::optional(*known) : std::nullopt,
                          wasOwed = owed.contains(key)] {
            assign(key, before);
            if (!wasOwed) owed.erase(key);
        });
        assign(key, std::move(value));
        owed.insert(key);
        // Within a transaction a refusal fails it. Outside one the next copy still carries the change.
        const bool written = write(*host, kOwedTable, key);
        if (host->inTransaction()) {
            if (!host->defersCommit()) host->whenCommitted([this] { static_cast<void>(settle(Durability::Deferred)); });
        } else if (written) {
            owingFailing = false;
            static_cast<void>(copy(Durability::Deferred));
        } else if (!std::exchange(owingFailing, true)) {
            logError("cannot save the setting {}: {}", key, host->lastError());
        }
    }

    /// Commits the owed rows again, waiting for the disk. It finishes the commit that a kill left owing.
    bool keepOwed() {
        const FollowUpCommits followUp;
        return writeOwed(*host, kOwedTable, Durability::Synced);
    }

    /// Copies the owed keys here, waiting for the disk, and then clears the host's owed rows. The clearing need not
    /// wait while every change goes through the host, since that orders them.
    bool settle(Durability clearing) {
        if (!owed.empty() && !copy(Durability::Synced)) return false;
        if (!clearOwed(clearing)) return false;
        owed.clear();
        return true;
    }

    /// Finishes the host's commit that kept the owed keys, as part of it.
    bool copy(Durability durability) {
        const FollowUpCommits followUp;
        const bool copied = writeOwed(database, "settings", durability);
        if (copied) {
            copyFailing = false;
        } else if (!std::exchange(copyFailing, true)) {
            logError("cannot save the settings {}: {}", *owed.begin(), database.lastError());
        }
        return copied;
    }

    /// Every owed key, as it is now, into the table, in one commit.
    bool writeOwed(Database& target, std::string_view table, Durability durability) {
        if (&target == &database && !made()) return false;
        Transaction writing(target, durability);
        return std::ranges::all_of(owed, [&](const std::string& key) { return write(target, table, key); }) &&
               writing.commit();
    }

    bool clearOwed(Durability durability) {
        const FollowUpCommits followUp;
        Transaction clearing(*host, durability);
        return host->execute(fmt::format("DELETE FROM {}", kOwedTable)) && clearing.commit();
    }

    /// Opens the file, made if `mode` says so. The reason why it cannot be used, or nothing.
    std::optional<StartupError> open(Database::Mode mode) {
        database = Database(path, mode);
        if (!database.isOpen()) return StartupError("cannot open the settings file " + path);
        if (database.isReadOnly()) return StartupError("cannot open the settings file " + path + " for writing");
        // Checked before anything is written, so that a damaged file stays as it is.
        if (!database.isIntact()) {
            if (database.wasBusy()) return StartupError::heldByAnotherProgram(path);
            return StartupError("the settings file " + path + " is damaged");
        }
        opened = database.useWriteAheadLog() &&
                 database.execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)") &&
                 database.execute("DELETE FROM settings WHERE 0") &&  // Finds out a read-only file.
                 load();
        if (opened) return std::nullopt;
        if (database.wasBusy()) return StartupError::heldByAnotherProgram(path);
        return StartupError(fmt::format("cannot use the settings file {}: {}", path, database.lastError()));
    }

    /// Makes the file with the first change written to it. One that cannot be made fails that write, as a full disk
    /// does, and is tried again with the next.
    bool made() { return opened || !open(Database::Mode::Create); }

    void save(std::string_view key) {
        const bool wasFailing = !unsaved.empty();
        unsaved.emplace(key);
        while (!unsaved.empty() && write(database, "settings", *unsaved.begin())) unsaved.erase(unsaved.begin());
        if (!unsaved.empty() && !wasFailing) logError("cannot save the setting {}: {}", key, database.lastError());
    }

    bool write(Database& target, std::string_view table, const std::string& key) {
        if (&target == &database && !made()) return false;
        const Value* value = find(key);
        if (value == nullptr) {
            // This file forgets a removed key; the owed table remembers that it went.
            const std::string sql = &target == &database
                                        ? fmt::format("DELETE FROM {} WHERE key = ?", table)
                                        : fmt::format("INSERT OR REPLACE INTO {}(key, value) VALUES(?, NULL)", table);
            return target.execute(sql, key);
        }
        Statement insert =
            target.prepare(fmt::format("INSERT OR REPLACE INTO {}(key, value) VALUES(?, ?)", table), key);
        std::visit([&](const auto& plain) { insert.bind(plain); }, *value);
        return insert.run();
    }
};

Settings::Settings(const std::string& path) : store(std::make_unique<Store>()) {
    store->path = path;
    // A launch that ends before its first change leaves no new file behind.
    std::error_code unknown;
    if (!std::filesystem::exists(path, unknown) && !unknown) return;
    if (auto refused = store->open(Database::Mode::Existing)) throw std::move(*refused);
}

Settings::~Settings() = default;

bool Settings::contains(std::string_view key) const {
    return store->find(key) != nullptr;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return getInt(key, fallback ? 1 : 0) != 0;
}

int Settings::getInt(std::string_view key, int fallback) const {
    const Value* value = store->find(key);
    if (const auto* whole = std::get_if<std::int64_t>(value)) return saturate(*whole);
    if (const auto* real = std::get_if<double>(value)) return truncateToInt(*real);
    if (const auto* text = std::get_if<std::string>(value)) return parseInt(*text).value_or(fallback);
    return fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    const Value* value = store->find(key);
    if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<float>(*whole);
    if (const auto* real = std::get_if<double>(value)) {
        return std::abs(*real) <= FLT_MAX ? static_cast<float>(*real) : fallback;
    }
    if (const auto* text = std::get_if<std::string>(value)) return parseFloat(*text).value_or(fallback);
    return fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const Value* value = store->find(key);
    if (value == nullptr) return std::string(fallback);
    return std::visit([](const auto& plain) { return fmt::format("{}", plain); }, *value);
}

void Settings::setBool(std::string_view key, bool value) {
    setInt(key, value ? 1 : 0);
}

void Settings::setInt(std::string_view key, int value) {
    store->set(key, Value{std::int64_t{value}});
}

void Settings::setFloat(std::string_view key, float value) {
    store->set(key, Value{double{value}});
}

void Settings::setString(std::string_view key, std::string_view value) {
    store->set(key, Value{std::string(value)});
}

void Settings::remove(std::string_view key) {
    store->set(key, std::nullopt);
}

bool Settings::joinTransactionsOf(Database& save) {
    return store->join(save);
}

void Settings::leaveTransactions() {
    store->leave();
}

}  // namespace engine
