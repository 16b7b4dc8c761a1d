#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Database;

/// Small state by key. Every write survives a kill, and writing an unchanged value costs nothing.
class Settings {
public:
    /// Opens the store; one that is not there is made with its first change. Throws StartupError when the file is
    /// damaged or cannot be written.
    explicit Settings(const std::string& path);
    ~Settings();

    [[nodiscard]] bool contains(std::string_view key) const;
    [[nodiscard]] bool getBool(std::string_view key, bool fallback = false) const;
    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    /// Makes changes part of the transactions of `save`, another file: every change is written into `save` first,
    /// with its open transaction or else on its own, and reaches this file once a transaction of `save` that changed
    /// settings has committed and waited for the disk. What a kill left owing there is finished now. False when
    /// `save` cannot keep such changes. `save` must outlive it, or be left first.
    [[nodiscard]] bool joinTransactionsOf(Database& save);
    /// Copies here what `save` still owes, and writes here alone from now on.
    void leaveTransactions();

private:
    struct Store;
    std::unique_ptr<Store> store;
};

/// The running engine's settings.
Settings& settings();

}  // namespace engine
