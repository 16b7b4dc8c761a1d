/*
 * Builds the SQL for the row classes from their column lists, binds the values and copies results
 * back through the member pointers. Each statement goes to the save or the catalogue database,
 * according to the table's file. Reads and writes each have a check that logs the database's
 * message on failure and hands the outcome on. saveTogether wraps several writes in one
 * transaction on the save database, where the undo and after-commit callbacks are registered too.
 */
#include "game/data/rows/table.h"

#include "engine/base/log.h"
#include "engine/io/database.h"
#include "game/app/game_app.h"

#include <utility>

namespace game {
namespace {

Database& databaseOf(const Table& table) {
    return table.file == Table::File::Save ? *app().saveDatabase : *app().gameDataDatabase;
}

Statement prepare(const Table& table, std::string_view verb, std::string_view clause, const SqlValues& values) {
    Statement statement = databaseOf(table).prepare(fmt::format("{} FROM {} {}", verb, table.name, clause));
    // Binding follows list order, so the values must stand in the order of the clause's question
    // marks.
    for (const auto& value : values) std::visit([&statement](const auto& held) { statement.bind(held); }, value);
    return statement;
}

bool checkRead(const Table& table, bool succeeded) {
    if (!succeeded) logError("Error: failed to prepare statement with message '{}'.", databaseOf(table).lastError());
    return succeeded;
}

bool checkWrite(Database& database, bool succeeded) {
    if (!succeeded) logError("Error: failed to insert into the database with message '{}'.", database.lastError());
    return succeeded;
}

void read(const Statement& row, int position, int& member) {
    member = row.intAt(position);
}

void read(const Statement& row, int position, double& member) {
    member = row.doubleAt(position);
}

void read(const Statement& row, int position, std::string& member) {
    member = row.textAt(position);
}

/// One piece for each column but the key, joined by commas; `pattern` may place the column's name.
std::string joinValueColumns(const Columns& columns, std::string_view pattern) {
    std::string list;
    // Starts at 1 to leave out the key: for uid, coins and bucks the pattern "{}=?" gives
    // "coins=?,bucks=?", and "?" gives "?,?".
    for (std::size_t position = 1; position < columns.size(); ++position) {
        if (position > 1) list += ',';
        list += fmt::format(fmt::runtime(pattern), columns[position].name);
    }
    return list;
}

void bindValueColumns(Statement& statement, const Columns& columns) {
    for (std::size_t position = 1; position < columns.size(); ++position) {
        std::visit([&statement](const auto* member) { statement.bind(*member); }, columns[position].member);
    }
}

}  // namespace

bool Table::select(std::string_view clause, const SqlValues& values, const std::function<Columns()>& nextRow) const {
    Statement statement = prepare(*this, "SELECT *", clause, values);
    Step step = statement.step();
    for (; step == Step::Row; step = statement.step()) {
        int position = 0;
        // The pointers lead into the row that trySelect has just appended, and a later append may
        // move it, so each row is filled completely before the next is requested.
        for (const Column& column : nextRow()) {
            std::visit([&](auto* member) { read(statement, position++, *member); }, column.member);
        }
    }
    // An end other than Done is a failure, even after some rows were delivered; trySelect then
    // drops those.
    return checkRead(*this, step == Step::Done);
}

int Table::count(std::string_view clause, const SqlValues& values) const {
    Statement statement = prepare(*this, "SELECT COUNT(*)", clause, values);
    // COUNT(*) yields one row even when nothing matches, so a missing row means an error, which
    // also reads as 0.
    return checkRead(*this, statement.step() == Step::Row) ? statement.intAt(0) : 0;
}

bool Table::insert(const Columns& columns) const {
    Database& database = databaseOf(*this);
    Statement statement = database.prepare(fmt::format(
        "INSERT INTO {} ({}) VALUES ({})", name, joinValueColumns(columns, "{}"), joinValueColumns(columns, "?")));
    bindValueColumns(statement, columns);
    // The statement leaves out the key, so the database assigns it, and it reaches the row object
    // through the column's pointer.
    const bool inserted = checkWrite(database, statement.run());
    *std::get<int*>(columns.front().member) = inserted ? database.lastInsertId() : 0;
    return inserted;
}

bool Table::update(const Columns& columns) const {
    Database& database = databaseOf(*this);
    Statement statement = database.prepare(
        fmt::format("UPDATE {} SET {} {}", name, joinValueColumns(columns, "{}=?"), whereKey(columns)));
    bindValueColumns(statement, columns);
    // The key is bound last because its question mark stands in the WHERE part, after those of
    // SET.
    return checkWrite(database, statement.bind(keyOf(columns)).run());
}

// An empty clause would delete every row of the table.
bool Table::remove(std::string_view clause, const SqlValues& values) const {
    Statement statement = prepare(*this, "DELETE", clause, values);
    return checkWrite(databaseOf(*this), statement.run());
}

void saveBookkeeping(const std::function<void()>& writes) {
    static_cast<void>(saveTogether(
        [&] {
            // The answer is always true, so only a failed write or commit can discard the
            // bookkeeping.
            writes();
            return true;
        },
        Holds::Bookkeeping));
}

bool saveTogether(const std::function<bool()>& writes, Holds holds) {
    Database& save = *app().saveDatabase;
    Transaction transaction(save,
                            holds == Holds::Bookkeeping ? engine::Durability::Deferred : engine::Durability::Synced);
    // Evaluated left to right: without an open transaction writes never runs, and after a false
    // from it no commit is tried.
    return checkWrite(save, transaction.isOpen()) && writes() && checkWrite(save, transaction.commit());
}

void whenUndone(std::function<void()> undo) {
    app().saveDatabase->whenUndone(std::move(undo));
}

void afterCommit(std::function<void()> then) {
    app().saveDatabase->whenCommitted(std::move(then));
}

std::string whereKey(const Columns& columns) {
    return fmt::format("WHERE {}=?", columns.front().name);
}

int keyOf(const Columns& columns) {
    // Throws std::bad_variant_access if the first column is not an int.
    return *std::get<int*>(columns.front().member);
}

Columns FreeTexts::withFreeTexts(Columns leading) {
    const Columns texts{{"c1", &c1}, {"c2", &c2}, {"c3", &c3}, {"c4", &c4}, {"c5", &c5},
                        {"c6", &c6}, {"c7", &c7}, {"c8", &c8}, {"c9", &c9}};
    leading.insert(leading.end(), texts.begin(), texts.end());
    return leading;
}

}  // namespace game
