#include "engine/io/database.h"

#include <sqlite3.h>

#include <iterator>
#include <utility>

#include "engine/base/numbers.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 250;

int openFlags(Database::Mode mode) {
    if (mode == Database::Mode::ReadOnly) return SQLITE_OPEN_READONLY;
    return SQLITE_OPEN_READWRITE | (mode == Database::Mode::Create ? SQLITE_OPEN_CREATE : 0);
}

}  // namespace

void Statement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Step Statement::step() {
    if (handle && !bindingFailed) {
        switch (sqlite3_step(handle.get())) {
            case SQLITE_ROW: return Step::Row;
            case SQLITE_DONE: return Step::Done;
            default: break;
        }
    }
    ++*failures;
    return Step::Failed;
}

bool Statement::run() {
    Step result = step();
    while (result == Step::Row) result = step();
    return result == Step::Done;
}

void Statement::reset() {
    sqlite3_reset(handle.get());
    boundCount = 0;
    bindingFailed = false;
}

int Statement::columnCount() const {
    return sqlite3_column_count(handle.get());
}

ColumnType Statement::typeAt(int column) const {
    switch (sqlite3_column_type(handle.get(), column)) {
        case SQLITE_NULL: return ColumnType::Null;
        case SQLITE_INTEGER: return ColumnType::Integer;
        case SQLITE_FLOAT: return ColumnType::Real;
        default: return ColumnType::Text;
    }
}

int Statement::intAt(int column) const {
    return saturate(int64At(column));
}

std::int64_t Statement::int64At(int column) const {
    return sqlite3_column_int64(handle.get(), column);
}

double Statement::doubleAt(int column) const {
    return sqlite3_column_double(handle.get(), column);
}

std::string Statement::textAt(int column) const {
    const unsigned char* text = sqlite3_column_text(handle.get(), column);
    if (text == nullptr) return {};
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(handle.get(), column))};
}

void Statement::bindNext(std::int64_t value) {
    if (handle) noteBinding(sqlite3_bind_int64(handle.get(), ++boundCount, value));
}

void Statement::bindNext(double value) {
    if (handle) noteBinding(sqlite3_bind_double(handle.get(), ++boundCount, value));
}

void Statement::bindNext(std::string_view value) {
    if (!handle) return;
    // An empty view may point nowhere, which would be bound as NULL.
    const char* text = value.empty() ? "" : value.data();
    noteBinding(sqlite3_bind_text64(handle.get(), ++boundCount, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::noteBinding(int result) {
    if (result != SQLITE_OK) bindingFailed = true;
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

Database::Database() = default;

Database::Database(const std::string& path, Mode mode) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection, openFlags(mode), nullptr);
    handle.reset(connection);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    } else {
        handle.reset();
    }
}

bool Database::isIntact() {
    Statement check = prepare("PRAGMA quick_check(1)");
    return check.step() == Step::Row && check.textAt(0) == "ok";
}

bool Database::wasBusy() const {
    const int code = handle ? sqlite3_errcode(handle.get()) : SQLITE_OK;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool Database::useWriteAheadLog() {
    // FULL syncs the log at every commit. NORMAL would leave commits to the system's own writing back, which a power
    // cut loses in any order across two files, though an action must be kept whole across both.
    return executeScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

bool Database::executeScript(const std::string& sql) {
    if (handle && sqlite3_exec(handle.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    ++ledger->failures;
    return false;
}

int Database::lastInsertId() const {
    return handle ? saturate(sqlite3_last_insert_rowid(handle.get())) : 0;
}

int Database::changedRows() const {
    return handle ? sqlite3_changes(handle.get()) : 0;
}

std::string Database::lastError() const {
    return handle ? sqlite3_errmsg(handle.get()) : "the database is not open";
}

bool Database::inTransaction() const {
    return ledger->depth > 0;
}

void Database::whenUndone(std::function<void()> undo) {
    if (inTransaction()) ledger->undos.push_back(std::move(undo));
}

void Database::whenCommitted(std::function<void()> then) {
    if (inTransaction()) {
        ledger->afterCommit.push_back(std::move(then));
    } else {
        then();
    }
}

Statement Database::compile(std::string_view sql) {
    sqlite3_stmt* prepared = nullptr;
    if (handle) sqlite3_prepare_v2(handle.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    return {prepared, &ledger->failures};
}

Transaction::Transaction(Database& target)
    : database(target),
      failuresBefore(target.ledger->failures),
      undosBefore(target.ledger->undos.size()),
      afterCommitBefore(target.ledger->afterCommit.size()),
      pending(target.execute("SAVEPOINT scope")) {
    if (pending) ++database.ledger->depth;
}

Transaction::~Transaction() {
    if (!pending) return;
    // This fails only when the error that brought us here has already undone everything.
    static_cast<void>(database.executeScript("ROLLBACK TO scope; RELEASE scope"));
    close();
    Database::Ledger& ledger = *database.ledger;
    ledger.afterCommit.resize(afterCommitBefore);
    // Taken off first, since an undo may run a transaction of its own.
    const auto first = ledger.undos.begin() + static_cast<std::ptrdiff_t>(undosBefore);
    std::vector<std::function<void()>> undos(std::make_move_iterator(first),
                                             std::make_move_iterator(ledger.undos.end()));
    ledger.undos.erase(first, ledger.undos.end());
    for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) (*undo)();
}

bool Transaction::commit() {
    if (!pending || database.ledger->failures != failuresBefore || !database.execute("RELEASE scope")) return false;
    close();
    Database::Ledger& ledger = *database.ledger;
    if (ledger.depth > 0) return true;
    ledger.undos.clear();
    for (const auto& then : std::exchange(ledger.afterCommit, {})) then();
    return true;
}

void Transaction::close() {
    pending = false;
    --database.ledger->depth;
}

}  // namespace engine
