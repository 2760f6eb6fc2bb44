// ZelvaronixDB: the category table.

#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "storage/data_base_internal.h"
#include "storage/list_text.h"
#include "storage/sql_connection.h"

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// The list a write carries: the member, else list text in the fields.
std::optional<QStringList> listToWrite(const CategoryRecord &record)
{
    // The gid_list member wins over any "gid_list" text in fields. When neither is given, no value
    // comes back, and updateCategoryTable binds NULL so the stored list stays.
    if (record.gid_list)
        return record.gid_list;
    const auto it = record.fields.constFind(u"gid_list"_s);
    if (it != record.fields.cend() && it->has_value())
        return parseListText(**it);
    return std::nullopt;
}

// True only for the three categories named by kAllDownloads, kSingleDownloads and
// kScheduledDownloads, which deleteCategory refuses to remove.
bool isFixedCategory(const QString &category)
{
    return category == QLatin1StringView(kAllDownloads) || category == QLatin1StringView(kSingleDownloads) ||
           category == QLatin1StringView(kScheduledDownloads);
}

}  // namespace

void ZelvaronixDB::insertInCategoryTable(const CategoryRecord &dict_)
{
    // requiredKey insists on a valued "category" before the connection is used.
    const QString category = detail::requiredKey(dict_.fields, u"category"_s, "insertInCategoryTable");
    conn_->run([&](SQLite::Database &db) {
        // The values are bound by position: the category, then each of categoryOptionFields in
        // order, then gid_list. Ten placeholders therefore need eight option fields in table
        // column order.
        SQLite::Statement insert(db, "INSERT INTO category_db_table VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        int index = 1;
        detail::bindText(insert, index++, category);
        for (const QString &field : detail::categoryOptionFields()) {
            const auto it = dict_.fields.constFind(field);
            const bool given = it != dict_.fields.cend() && it->has_value();
            // An option that is missing or has no value gets defaultCategoryValue, so each option
            // column receives text.
            detail::bindText(insert, index++, given ? **it : detail::defaultCategoryValue(field));
        }
        // When no list is given, the text of an empty list is stored.
        detail::bindText(insert, index, toListText(listToWrite(dict_).value_or(QStringList())));
        insert.exec();
    });
}

std::optional<CategoryRecord> ZelvaronixDB::searchCategoryInCategoryTable(const QString &category)
{
    return conn_->run([&](SQLite::Database &db) -> std::optional<CategoryRecord> {
        const QStringList &names = detail::categoryFields();
        // categoryFields is in table order and ends with gid_list, so every column is selected and
        // the list is the last one.
        SQLite::Statement select(db, detail::utf8(u"SELECT "_s + detail::joinedColumns(names) +
                                                  u" FROM category_db_table WHERE category = ?"_s));
        detail::bindText(select, 1, category);
        if (!select.executeStep())
            return std::nullopt;
        CategoryRecord result;
        // Every column except the last becomes a field; gid_list is kept out of fields and parsed
        // on its own below.
        result.fields = detail::rowRecord(select, names.mid(0, names.size() - 1));
        const Value list = detail::columnValue(select.getColumn(static_cast<int>(names.size() - 1)));
        // A NULL list column gives an empty list, so a record that is found always has gid_list
        // set.
        result.gid_list = list ? parseListText(*list) : QStringList();
        return result;
    });
}

QStringList ZelvaronixDB::categoriesList()
{
    return conn_->run([](SQLite::Database &db) {
        QStringList names;
        // Ordering by rowid returns the categories in the order they were inserted.
        SQLite::Statement select(db, "SELECT category FROM category_db_table ORDER BY rowid");
        while (select.executeStep())
            names << detail::columnText(select.getColumn(0));
        return names;
    });
}

void ZelvaronixDB::updateCategoryTable(const QList<CategoryRecord> &list_)
{
    conn_->run([&](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        // One statement is built and reused for every record. Because each column is written as
        // coalesce(?, column), a NULL binding leaves that column as it is, so a record changes
        // only the fields it carries with a value.
        QString sql = u"UPDATE category_db_table SET "_s;
        for (const QString &field : detail::categoryOptionFields())
            sql += field + u" = coalesce(?, "_s + field + u"), "_s;
        sql += u"gid_list = coalesce(?, gid_list) WHERE category = ?"_s;
        SQLite::Statement update(db, detail::utf8(sql));
        for (const CategoryRecord &record : list_) {
            const Value category = record.fields.value(u"category"_s);
            // A record without a category value is skipped; the other records are still updated.
            if (!category)
                continue;
            int index = 1;
            for (const QString &field : detail::categoryOptionFields())
                detail::bindValue(update, index++, record.fields.value(field));
            const std::optional<QStringList> list = listToWrite(record);
            // With no list from either the member or fields, NULL is bound and the stored gid_list
            // is kept.
            detail::bindValue(update, index++, list ? Value(toListText(*list)) : std::nullopt);
            detail::bindText(update, index, *category);
            update.exec();
            // reset lets the same prepared statement run for the next record; all placeholders are
            // bound again on each pass.
            update.reset();
        }
        // The commit comes only after every record has run, so the batch is written as one
        // transaction.
        transaction.commit();
    });
}

void ZelvaronixDB::deleteCategory(const QString &category)
{
    // The check runs before any database work.
    if (isFixedCategory(category))
        throw std::invalid_argument("deleteCategory: the fixed categories cannot be deleted");
    const QStringList members = conn_->run([&](SQLite::Database &db) {
        detail::WriteTransaction transaction(db);
        QStringList rows;
        // These are the gids of downloads still filed under the category, in insertion order. They
        // are returned so their passwords can be forgotten.
        SQLite::Statement select(db, "SELECT gid FROM download_db_table WHERE category = ? ORDER BY rowid");
        detail::bindText(select, 1, category);
        while (select.executeStep())
            rows << detail::columnText(select.getColumn(0));

        // The category's own list may name gids whose rows are already gone;
        // they leave "All Downloads" too.
        QStringList leaving = detail::readGidList(db, category).value_or(QStringList());
        // Example: the list holds g1,g2 and the rows are g2,g3, so leaving is g1,g2,g2,g3. The
        // second g2 is no longer listed and is skipped.
        leaving << rows;
        detail::removeFromGidList(db, QString::fromLatin1(kAllDownloads), leaving);

        SQLite::Statement remove(db, "DELETE FROM category_db_table WHERE category = ?");
        detail::bindText(remove, 1, category);
        remove.exec();
        transaction.commit();
        return rows;
    });
    // Passwords are removed after the commit and outside the connection, and only for gids that
    // still had download rows.
    forgetPasswords(members);
}

}  // namespace zdm
