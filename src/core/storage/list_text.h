#pragma once
// List text: how the download database stores an ordered list of texts in one
// column, "['a', 'b']" ("[]" when empty).

#include <QString>
#include <QStringList>

namespace zdm {

// "[" + each item in single quotes + joined by ", " + "]". A backslash or a
// single quote inside an item is preceded by a backslash.
QString toListText(const QStringList &items);

// Reads list text written by toListText, and also items in double quotes,
// other spacing and bare (unquoted) items. An empty or blank text is the
// empty list.
QStringList parseListText(const QString &text);

}  // namespace zdm
