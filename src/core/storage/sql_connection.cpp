#include "storage/sql_connection.h"

#include "support/private_files.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace zdm::detail {

Connection::Connection(const QString &path, Journal journal) : path_(path)
{
    if (path != u":memory:"_s) {
        // SQLite gives its -wal, -shm and -journal files the mode of the
        // database file, so a database made 0600 keeps all four private.
        // Files left by an older start are narrowed as well.
        const QStringList files = dataBaseFiles(path);
        createPrivateFile(files.first());
        for (const QString &file : files.mid(1))
            narrowPrivateFile(file);
    }
    try {
        db_ = std::make_unique<SQLite::Database>(utf8(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 kBusyTimeoutMs);
        db_->exec("PRAGMA foreign_keys=ON");
        if (journal == Journal::WriteAhead && path != u":memory:"_s) {
            // Readers then never wait for a writer in another process, and a
            // writer waits for the other writer (busy time-out) instead of
            // failing. Falls back to the default journal on file systems
            // without shared memory.
            SQLite::Statement mode(*db_, "PRAGMA journal_mode=WAL");
            (void)mode.executeStep();
        }
    } catch (const SQLite::Exception &e) {
        throw DatabaseError(e.what(), e.getExtendedErrorCode());
    }
}

SQLite::Database &Connection::database()
{
    if (!db_)
        throw DatabaseError("the database connection is closed", SQLITE_MISUSE);
    return *db_;
}

void Connection::close()
{
    std::lock_guard lock(mutex_);
    db_.reset();
}

std::string utf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void bindText(SQLite::Statement &statement, int index, const QString &text)
{
    statement.bind(index, utf8(text));
}

void bindValue(SQLite::Statement &statement, int index, const Value &value)
{
    if (value)
        bindText(statement, index, *value);
    else
        statement.bind(index);
}

Value columnValue(const SQLite::Column &column)
{
    if (column.isNull())
        return std::nullopt;
    return columnText(column);
}

QString columnText(const SQLite::Column &column)
{
    // The text first, then its length: SQLite converts on the first call.
    const char *data = column.getText();
    return QString::fromUtf8(data, column.getBytes());
}

Record rowRecord(SQLite::Statement &statement, const QStringList &names)
{
    Record record;
    for (int i = 0; i < names.size(); ++i)
        record.insert(names.at(i), columnValue(statement.getColumn(i)));
    return record;
}

RowReader::RowReader(const QStringList &names) : names_(names), last_(static_cast<size_t>(names.size()))
{
    order_.reserve(static_cast<size_t>(names.size()));
    for (int i = 0; i < names.size(); ++i)
        order_.push_back(i);
    std::sort(order_.begin(), order_.end(), [&](int a, int b) { return names.at(a) < names.at(b); });
}

Record RowReader::read(SQLite::Statement &statement)
{
    Record record;
    for (const int i : order_) {
        const SQLite::Column column = statement.getColumn(i);
        Value value;
        if (!column.isNull()) {
            const char *data = column.getText();
            const auto size = static_cast<size_t>(column.getBytes());
            Last &last = last_[static_cast<size_t>(i)];
            if (!last.valid || last.bytes.size() != size || std::memcmp(last.bytes.data(), data, size) != 0) {
                last.bytes.assign(data, size);
                last.text = QString::fromUtf8(data, static_cast<qsizetype>(size));
                last.valid = true;
            }
            value = last.text;
        }
        // Names come in ascending order, so each key goes to the end.
        record.insert(record.cend(), names_.at(i), std::move(value));
    }
    return record;
}

QString joinedColumns(const QStringList &names)
{
    return names.join(u", "_s);
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    marks.fill(u"?"_s, count);
    return marks.join(u", "_s);
}

}  // namespace zdm::detail
