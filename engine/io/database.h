#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class Step { Row, Done, Failed };

enum class ColumnType { Null, Integer, Real, Text };

/// Whether a transaction's commit waits for the disk.
enum class Durability {
    /// On the disk when the commit returns, so that a power cut keeps it: whatever holds a value.
    Synced,
    /// Left to the next synced commit of the file, or to the system's own writing back: a record that time passed.
    /// A power cut may lose it, with whatever followed it in the file and nothing before.
    Deferred,
};

/// What the open transactions of a connection have to answer for. Apart, so that it stays where it is when a Database
/// moves.
struct ConnectionLedger {
    int failures = 0;
    int depth = 0;
    std::vector<std::function<void()>> undos;
    std::vector<std::function<void()>> afterCommit;
    /// How the outermost open transaction commits.
    Durability durability = Durability::Synced;
    /// The statements of the open transaction that changed rows, while events are watched.
    std::vector<std::string> writes;
};

/// One prepared SQL statement. If it could not be prepared, or a value could not be bound, its steps fail.
class Statement {
public:
    /// Binds values to the next free `?` marks, in order. Text is copied.
    template <class... Values>
    Statement& bind(const Values&... values) {
        (bindNext(values), ...);
        return *this;
    }

    [[nodiscard]] Step step();
    /// Steps to the end; false on a failure.
    [[nodiscard]] bool run();
    /// Makes the statement ready for new values and another run.
    void reset();

    // Columns of the current row, counted from 0. NULL reads as 0 or as empty text.

    [[nodiscard]] int columnCount() const;
    [[nodiscard]] ColumnType typeAt(int column) const;
    /// A value beyond the range of an int gives the nearest int.
    [[nodiscard]] int intAt(int column) const;
    [[nodiscard]] std::int64_t int64At(int column) const;
    [[nodiscard]] double doubleAt(int column) const;
    [[nodiscard]] std::string textAt(int column) const;

private:
    friend class Database;

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    Statement(sqlite3_stmt* prepared, ConnectionLedger* ledger) : handle(prepared), ledger(ledger) {}

    void bindNext(int value) { bindNext(std::int64_t{value}); }
    void bindNext(std::int64_t value);
    void bindNext(double value);
    void bindNext(std::string_view value);
    void noteBinding(int result);
    /// Runs a step, and notes it when it changed rows while events are watched.
    int stepWatched();

    std::unique_ptr<sqlite3_stmt, Finalize> handle;
    /// The connection's, which counts failed steps.
    ConnectionLedger* ledger;
    int boundCount = 0;
    bool bindingFailed = false;
};

/// A connection to an SQLite file. It logs nothing: the caller knows what a failure means, and asks `lastError`.
/// Every statement of a database that is not open fails.
class Database {
public:
    enum class Mode { Create, Existing, ReadOnly };

    Database();
    /// While another connection holds the file, statements wait a moment before they fail.
    explicit Database(const std::string& path, Mode mode = Mode::Create);

    [[nodiscard]] bool isOpen() const { return handle != nullptr; }
    /// True when the file takes no writes: a read-only file from the open on, before anything is read, and a file that
    /// SQLite reads but will not write, such as one of a later format, once it has been read.
    [[nodiscard]] bool isReadOnly() const;
    /// False for a file that is damaged, or is no database at all. Opening alone does not find that out.
    [[nodiscard]] bool isIntact();
    /// True when the latest failure was another connection's lock.
    [[nodiscard]] bool wasBusy() const;
    /// Makes commits cheap, and each one on the disk when it returns, so that it survives a kill and a power cut;
    /// only a deferred transaction's commit does not wait.
    [[nodiscard]] bool useWriteAheadLog();

    template <class... Values>
    [[nodiscard]] Statement prepare(std::string_view sql, const Values&... values) {
        Statement statement = compile(sql);
        statement.bind(values...);
        return statement;
    }
    /// Runs one statement to its end; false on a failure.
    template <class... Values>
    [[nodiscard]] bool execute(std::string_view sql, const Values&... values) {
        return prepare(sql, values...).run();
    }
    /// Runs any number of statements that take no values.
    [[nodiscard]] bool executeScript(const std::string& sql);

    [[nodiscard]] int lastInsertId() const;
    /// How many rows the latest insert, update or delete touched.
    [[nodiscard]] int changedRows() const;
    [[nodiscard]] std::string lastError() const;

    [[nodiscard]] bool inTransaction() const;
    /// True within a transaction whose commit will not wait for the disk.
    [[nodiscard]] bool defersCommit() const;
    /// Within a transaction, `undo` runs if the transaction is undone, so that memory can follow the file. Undos run
    /// newest first. Outside one it is dropped, since a write outside a transaction is final.
    void whenUndone(std::function<void()> undo);
    /// Runs `then` once the outermost transaction has committed, or at once outside one. It is dropped if the
    /// transaction is undone.
    void whenCommitted(std::function<void()> then);

private:
    friend class Transaction;

    struct Close {
        void operator()(sqlite3* connection) const;
    };
    Statement compile(std::string_view sql);
    /// Whether commits from now on wait for the disk. Only outside a transaction.
    void syncCommits(bool sync);
    /// Once the outermost transaction is over, commits wait for the disk again.
    void endTransactions();
    /// Called by SQLite after each commit with the frames in the log.
    static int checkpointAfterCommit(void* ledger, sqlite3* connection, const char* file, int frames);

    std::unique_ptr<sqlite3, Close> handle;
    std::unique_ptr<ConnectionLedger> ledger = std::make_unique<ConnectionLedger>();
    /// Whether commits wait for the disk, outside a deferred transaction.
    bool syncing = false;
};

/// Makes the writes of a scope all or nothing: they are undone, with the memory that asked `whenUndone`, unless
/// `commit` is reached and succeeds. A statement of the connection that failed within the scope makes the commit fail,
/// so that no half of an action is kept. Transactions may nest, and the outermost decides whether the commit waits for
/// the disk: a deferred one joins a synced one around it, and a synced one cannot begin inside a deferred one.
class Transaction {
public:
    explicit Transaction(Database& target, Durability durability = Durability::Synced);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// False when the transaction could not begin, and nothing should be written in its name.
    [[nodiscard]] bool isOpen() const { return pending; }
    [[nodiscard]] bool commit();

private:
    [[nodiscard]] static bool begin(Database& target, Durability durability);
    void close();

    Database& database;
    int failuresBefore;
    std::size_t undosBefore;
    std::size_t afterCommitBefore;
    std::size_t writesBefore;
    bool pending;
};

}  // namespace engine
