#pragma once
// The keys the download list is sorted by, read from the texts of a row.

#include <QString>

namespace zdm::gui {

// Bytes of a size text such as "1.5 GiB"; 0 for one that cannot be read
// (the placeholder "***", an empty cell).
qint64 sizeSortKey(const QString &size_text);
// "complete" 1, "stopped" 2, "error" 3, "downloading" 4, "waiting" 5, any
// other status 6.
int statusSortKey(const QString &status);
// The digits of a date text ("%Y/%m/%d , %H:%M:%S") as one number, so that
// a later time gives a larger number; 0 without digits.
qint64 dateSortKey(const QString &date_text);

}  // namespace zdm::gui
