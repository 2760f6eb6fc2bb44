/*
 * Turns a row's texts into numbers for sorting: sizes into bytes, statuses into fixed ranks, and
 * dates into their digits read as one integer.
 */
#include "mainwindow/sort_keys.h"

#include "support/useful_tools.h"

using namespace Qt::StringLiterals;

namespace zdm::gui {

qint64 sizeSortKey(const QString &size_text) { return convertToByte(size_text).value_or(0); }

int statusSortKey(const QString &status)
{
    static const QStringList ranked = {u"complete"_s, u"stopped"_s, u"error"_s, u"downloading"_s, u"waiting"_s};
    const qsizetype rank = ranked.indexOf(status);
    return rank < 0 ? 6 : static_cast<int>(rank) + 1;
}

qint64 dateSortKey(const QString &date_text)
{
    qint64 key = 0;
    int digits = 0;
    for (const QChar c : date_text) {
        // Fourteen digits make a date and a time; more cannot be one.
        if (c.isDigit() && digits < 18) {
            key = key * 10 + c.digitValue();
            ++digits;
        }
    }
    return key;
}

}  // namespace zdm::gui
