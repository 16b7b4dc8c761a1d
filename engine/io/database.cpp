#include "engine/io/database.h"

#include <sqlite3.h>

#include <iterator>
#include <utility>

#include "engine/base/event_watch.h"
#include "engine/base/numbers.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 250;
/// How long the log may grow before a synced commit moves it into the file, as SQLite would; a deferred commit leaves
/// that to the next synced one, since a checkpoint waits for the disk twice, up to a bound for a long run of them.
constexpr int kCheckpointFrames = 1000;
constexpr int kDeferredCheckpointFrames = 8000;

/// How much of a statement a watcher is shown.
constexpr std::size_t kWriteShown = 240;

int openFlags(Database::Mode mode) {
    if (mode == Database::Mode::ReadOnly) return SQLITE_OPEN_READONLY;
    return SQLITE_OPEN_READWRITE | (mode == Database::Mode::Create ? SQLITE_OPEN_CREATE : 0);
}

/// A write as it ran, with its values.
std::string shownWrite(sqlite3_stmt* statement) {
    char* expanded = sqlite3_expanded_sql(statement);
    std::string text = expanded != nullptr ? expanded : sqlite3_sql(statement);
    sqlite3_free(expanded);
    return text;
}

/// Tells the watcher of a commit that changed rows: the open transaction's writes, or one write on its own.
void reportCommit(sqlite3* connection, std::vector<std::string> writes, Durability durability = Durability::Synced) {
    if (writes.empty()) return;
    noteCommit({.file = sqlite3_db_filename(connection, "main"),
                .writes = std::move(writes),
                .deferred = durability == Durability::Deferred});
}

/// Keeps a write that changed rows for the watcher, cut short; outside a transaction it is a commit of its own.
void noteWrite(ConnectionLedger& ledger, sqlite3* connection, std::string write) {
    if (write.size() > kWriteShown) write = write.substr(0, kWriteShown) + "...";
    ledger.writes.push_back(std::move(write));
    if (ledger.depth == 0) reportCommit(connection, std::exchange(ledger.writes, {}));
}

}  // namespace

void Statement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Step Statement::step() {
    if (handle && !bindingFailed) {
        switch (stepWatched()) {
            case SQLITE_ROW: return Step::Row;
            case SQLITE_DONE: return Step::Done;
            default: break;
        }
    }
    ++ledger->failures;
    return Step::Failed;
}

int Statement::stepWatched() {
    sqlite3_stmt* statement = handle.get();
    if (!detail::eventsWatched || sqlite3_stmt_readonly(statement) != 0) return sqlite3_step(statement);
    sqlite3* connection = sqlite3_db_handle(statement);
    const std::int64_t changesBefore = sqlite3_total_changes64(connection);
    const int result = sqlite3_step(statement);
    if (result == SQLITE_DONE && sqlite3_total_changes64(connection) != changesBefore) {
        noteWrite(*ledger, connection, shownWrite(statement));
    }
    return result;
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

bool Database::isReadOnly() const {
    return handle && sqlite3_db_readonly(handle.get(), "main") == 1;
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
    // FULL syncs the log at every commit. NORMAL, for deferred transactions, leaves a commit to the next synced one or
    // to the system's own writing back: a power cut may lose it, but only with every commit after it, since the log
    // is read back only as far as its checksums run unbroken.
    syncing = executeScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    if (syncing) sqlite3_wal_hook(handle.get(), &Database::checkpointAfterCommit, ledger.get());
    return syncing;
}

int Database::checkpointAfterCommit(void* ledger, sqlite3* connection, const char* file, int frames) {
    const bool deferred = static_cast<const ConnectionLedger*>(ledger)->durability == Durability::Deferred;
    if (frames >= (deferred ? kDeferredCheckpointFrames : kCheckpointFrames)) {
        // Passive: it takes what no reader still needs, and a failure leaves the log for the next commit.
        sqlite3_wal_checkpoint_v2(connection, file, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    return SQLITE_OK;
}

void Database::endTransactions() {
    if (std::exchange(ledger->durability, Durability::Synced) == Durability::Deferred) syncCommits(true);
}

void Database::syncCommits(bool sync) {
    // Not counted as a failure of the transaction: one that cannot defer its commit still commits, synced.
    const char* level = sync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL";
    if (syncing) sqlite3_exec(handle.get(), level, nullptr, nullptr, nullptr);
}

bool Database::executeScript(const std::string& sql) {
    const std::int64_t changesBefore = detail::eventsWatched && handle ? sqlite3_total_changes64(handle.get()) : 0;
    if (handle && sqlite3_exec(handle.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        if (detail::eventsWatched && sqlite3_total_changes64(handle.get()) != changesBefore) {
            noteWrite(*ledger, handle.get(), sql);
        }
        return true;
    }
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

bool Database::defersCommit() const {
    return inTransaction() && ledger->durability == Durability::Deferred;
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
    return {prepared, ledger.get()};
}

Transaction::Transaction(Database& target, Durability durability)
    : database(target),
      failuresBefore(target.ledger->failures),
      undosBefore(target.ledger->undos.size()),
      afterCommitBefore(target.ledger->afterCommit.size()),
      writesBefore(target.ledger->writes.size()),
      pending(begin(target, durability)) {}

bool Transaction::begin(Database& target, Durability durability) {
    ConnectionLedger& ledger = *target.ledger;
    if (ledger.depth > 0) {
        // What must be kept cannot wait on a commit that a power cut may lose.
        if (durability == Durability::Synced && ledger.durability == Durability::Deferred) return false;
    } else {
        // SQLite takes the setting only between transactions.
        if (durability == Durability::Deferred) target.syncCommits(false);
        ledger.durability = durability;
    }
    if (!target.execute("SAVEPOINT scope")) {
        if (ledger.depth == 0) target.endTransactions();
        return false;
    }
    ++ledger.depth;
    return true;
}

Transaction::~Transaction() {
    if (!pending) return;
    // This fails only when the error that brought us here has already undone everything.
    static_cast<void>(database.executeScript("ROLLBACK TO scope; RELEASE scope"));
    close();
    ConnectionLedger& ledger = *database.ledger;
    ledger.afterCommit.resize(afterCommitBefore);
    ledger.writes.resize(writesBefore);
    // Taken off first, since an undo may run a transaction of its own.
    const auto first = ledger.undos.begin() + static_cast<std::ptrdiff_t>(undosBefore);
    std::vector<std::function<void()>> undos(std::make_move_iterator(first),
                                             std::make_move_iterator(ledger.undos.end()));
    ledger.undos.erase(first, ledger.undos.end());
    for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) (*undo)();
}

bool Transaction::commit() {
    if (!pending || database.ledger->failures != failuresBefore || !database.execute("RELEASE scope")) return false;
    ConnectionLedger& ledger = *database.ledger;
    const Durability durability = ledger.durability;
    close();
    if (ledger.depth > 0) return true;
    ledger.undos.clear();
    reportCommit(database.handle.get(), std::exchange(ledger.writes, {}), durability);
    for (const auto& then : std::exchange(ledger.afterCommit, {})) then();
    return true;
}

void Transaction::close() {
    pending = false;
    if (--database.ledger->depth == 0) database.endTransactions();
}

}  // namespace engine
