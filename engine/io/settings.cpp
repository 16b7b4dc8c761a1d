#include "engine/io/settings.h"

#include <cfloat>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <variant>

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

/// Reads are answered from memory, and changes are written through.
struct Settings::Store {
    Database database;
    std::map<std::string, Value, std::less<>> values;
    /// Keys whose change the disk refused. They are tried again with the next change.
    std::set<std::string> unsaved;

    bool load() {
        Statement rows = database.prepare("SELECT key, value FROM settings");
        Step step = rows.step();
        for (; step == Step::Row; step = rows.step()) {
            if (auto value = readValue(rows, 1)) values.emplace(rows.textAt(0), std::move(*value));
        }
        return step == Step::Done;
    }

    [[nodiscard]] const Value* find(std::string_view key) const {
        const auto entry = values.find(key);
        return entry != values.end() ? &entry->second : nullptr;
    }

    void set(std::string_view key, Value value) {
        if (const Value* known = find(key); known != nullptr && *known == value) return;
        values.insert_or_assign(std::string(key), std::move(value));
        save(key);
    }

    void save(std::string_view key) {
        const bool wasFailing = !unsaved.empty();
        unsaved.emplace(key);
        while (!unsaved.empty() && write(*unsaved.begin())) unsaved.erase(unsaved.begin());
        if (!unsaved.empty() && !wasFailing) logError("cannot save the setting {}: {}", key, database.lastError());
    }

    bool write(const std::string& key) {
        const Value* value = find(key);
        if (value == nullptr) return database.execute("DELETE FROM settings WHERE key = ?", key);
        Statement insert = database.prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)", key);
        std::visit([&](const auto& plain) { insert.bind(plain); }, *value);
        return insert.run();
    }
};

Settings::Settings(const std::string& path) : store(std::make_unique<Store>()) {
    Database& database = store->database = Database(path);
    if (!database.isOpen()) throw StartupError("cannot open the settings file " + path);
    // Checked before anything is written, so that a damaged file stays as it is.
    if (!database.isIntact()) throw StartupError("the settings file " + path + " is damaged");

    const bool ready = database.useWriteAheadLog() &&
                       database.execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)") &&
                       database.execute("DELETE FROM settings WHERE 0") &&  // Finds out a read-only file.
                       store->load();
    if (!ready) throw StartupError(fmt::format("cannot use the settings file {}: {}", path, database.lastError()));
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
    store->set(key, std::int64_t{value});
}

void Settings::setFloat(std::string_view key, float value) {
    store->set(key, double{value});
}

void Settings::setString(std::string_view key, std::string_view value) {
    store->set(key, std::string(value));
}

void Settings::remove(std::string_view key) {
    if (store->values.erase(std::string(key)) > 0) store->save(key);
}

}  // namespace engine
