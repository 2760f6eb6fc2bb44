#pragma once
// One SQLite connection with the rules every database object of the program
// follows: foreign keys on, a busy time-out, optional write-ahead logging, one
// operation at a time, SQLite failures turned into zdm::DatabaseError.

#include "storage/data_base.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zdm::detail {

// How long an operation waits for another connection's write lock.
inline constexpr int kBusyTimeoutMs = 30000;

class Connection {
public:
    enum class Journal { Default, WriteAhead };

    // Opens (and creates) `path`; throws DatabaseError when it cannot.
    Connection(const QString &path, Journal journal);

    // Runs `work(database)` while holding this connection's lock. SQLite
    // failures leave as DatabaseError; open transactions roll back on the way.
    template <class Work>
    decltype(auto) run(Work &&work)
    {
        std::lock_guard lock(mutex_);
        try {
            return work(database());
        } catch (const SQLite::Exception &e) {
            throw DatabaseError(e.what(), e.getExtendedErrorCode());
        }
    }

    void close();
    const QString &path() const { return path_; }

private:
    SQLite::Database &database();

    std::mutex mutex_;
    QString path_;
    std::unique_ptr<SQLite::Database> db_;
};

// A write transaction that takes the write lock at once, so that what it
// reads cannot change before it writes (also across processes).
class WriteTransaction {
public:
    explicit WriteTransaction(SQLite::Database &db) : transaction_(db, SQLite::TransactionBehavior::IMMEDIATE) {}
    void commit() { transaction_.commit(); }

private:
    SQLite::Transaction transaction_;
};

std::string utf8(const QString &text);
void bindText(SQLite::Statement &statement, int index, const QString &text);
// Binds NULL for a value without text.
void bindValue(SQLite::Statement &statement, int index, const Value &value);
Value columnValue(const SQLite::Column &column);
QString columnText(const SQLite::Column &column);

// The current row as a record with `names[i]` for column i.
Record rowRecord(SQLite::Statement &statement, const QStringList &names);

// Reads many rows of one statement into records. Texts that repeat from one
// row to the next (statuses, sizes, dates, categories) share one copy.
class RowReader {
public:
    explicit RowReader(const QStringList &names);
    Record read(SQLite::Statement &statement);

private:
    struct Last {
        bool valid = false;
        std::string bytes;
        QString text;
    };
    QStringList names_;
    std::vector<int> order_;
    std::vector<Last> last_;
};

// "a, b, c" and "?, ?, ?" for a list of column names.
QString joinedColumns(const QStringList &names);
QString placeholders(qsizetype count);

}  // namespace zdm::detail
