#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/app/game_app.h"
#include "game/data/rows/table.h"

namespace game {

/// What every row class can do. A row class is a plain value: it names its table in `kTableName`, lists its columns
/// once in `columns()`, and its default member values are what a missing row reads as (so its key is 0).
template <class Row, Table::File Home>
struct TableRow {
    static Table table() { return {Row::kTableName, Home}; }

    /// Empty when the selection failed, which is not the same as finding nothing.
    static std::optional<std::vector<Row>> trySelect(std::string_view clause = {}, const SqlValues& values = {}) {
        std::vector<Row> rows;
        if (!table().select(clause, values, [&rows] { return rows.emplace_back().columns(); })) return std::nullopt;
        return rows;
    }

    static std::vector<Row> select(std::string_view clause = {}, const SqlValues& values = {}) {
        return trySelect(clause, values).value_or(std::vector<Row>{});
    }

    static Row selectFirst(std::string_view clause, const SqlValues& values = {}) {
        std::vector<Row> rows = select(clause, values);
        return rows.empty() ? Row{} : std::move(rows.front());
    }
};

/// A row of the player's save. Each write answers whether it happened.
template <class Row>
struct SaveRow : TableRow<Row, Table::File::Save> {
    static Row create(int key) { return SaveRow::selectFirst(whereKey(Row{}.columns()), {key}); }
    static bool deleteDatabase(int key) { return SaveRow::table().remove(whereKey(Row{}.columns()), {key}); }

    bool insertIntoDatabase() { return SaveRow::table().insert(static_cast<Row*>(this)->columns()); }
    bool updateDatabase() { return SaveRow::table().update(static_cast<Row*>(this)->columns()); }
};

/// A row of the catalogue. That never changes while the game runs, so each table is read once, whole.
template <class Row>
struct CatalogueRow : TableRow<Row, Table::File::GameData> {
    static Row create(int key) {
        const Cache& cache = GameApp::shared<Cache>();
        for (std::size_t index = 0; index < cache.keys.size(); ++index) {
            if (cache.keys[index] == key) return cache.rows[index];
        }
        return {};
    }

    /// In table order.
    static const std::vector<Row>& all() { return GameApp::shared<Cache>().rows; }

private:
    struct Cache {
        Cache() : rows(CatalogueRow::select()) {
            for (Row& row : rows) keys.push_back(keyOf(row.columns()));
        }

        std::vector<Row> rows;
        std::vector<int> keys;
    };
};

template <class Row, class Test>
[[nodiscard]] std::vector<Row> rowsWhere(const std::vector<Row>& rows, Test test) {
    std::vector<Row> found;
    for (const Row& row : rows) {
        if (test(row)) found.push_back(row);
    }
    return found;
}

}  // namespace game
