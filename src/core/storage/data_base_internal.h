#pragma once
// Pieces shared by the files that implement ZelvaronixDB: column lists and the
// gid-list bookkeeping, which run inside a caller's transaction.

#include "storage/record.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace zdm::detail {

// Columns of the category table in table order.
const QStringList &categoryFields();
// The option columns of a category (all but category and gid_list).
const QStringList &categoryOptionFields();
// The columns of the request record that hold secrets.
const QStringList &secretFields();
// Columns of the job table and the progress table without ID.
const QStringList &videoFinderFields();
const QStringList &videoFinderFields2();

// The value a new category's option column gets.
QString defaultCategoryValue(const QString &field);

// The category's list; no value when there is no such category.
std::optional<QStringList> readGidList(SQLite::Database &db, const QString &category);
void writeGidList(SQLite::Database &db, const QString &category, const QStringList &gids);
// Appends `gids` at the end of the category's list (nothing when the
// category does not exist).
void appendToGidList(SQLite::Database &db, const QString &category, const QStringList &gids);
// Takes every one of `gids` out of the category's list; gids not listed are
// skipped.
void removeFromGidList(SQLite::Database &db, const QString &category, const QStringList &gids);

// The text of `key`, which must be present with a value.
QString requiredKey(const Record &record, const QString &key, const char *operation);

}  // namespace zdm::detail
