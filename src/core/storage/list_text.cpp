/*
 * Converts between a string list and its single-column list text. toListText writes each item in
 * single quotes, escaping backslashes and quotes. parseListText walks the text one character at a
 * time with an index, so it can also read double quotes, bare items and uneven spacing.
 */
#include "storage/list_text.h"

using namespace Qt::StringLiterals;

namespace zdm {

QString toListText(const QStringList &items)
{
    QString out;
    // Only a size guess (two brackets plus about 20 characters per item); the string still grows
    // if the items are longer.
    out.reserve(2 + items.size() * 20);
    out += u'[';
    bool first = true;
    for (const QString &item : items) {
        if (!first)
            out += u", "_s;
        first = false;
        out += u'\'';
        for (const QChar c : item) {
            // Escaping these two characters lets parseListText read the item back exactly: "it's"
            // is written as 'it\'s' and read back as it's.
            if (c == u'\\' || c == u'\'')
                out += u'\\';
            out += c;
        }
        out += u'\'';
    }
    out += u']';
    return out;
}

QStringList parseListText(const QString &text)
{
    QStringList items;
    const QString body = text.trimmed();
    qsizetype i = 0;
    qsizetype end = body.size();
    // At most one bracket is stripped from each end, and only when present, so "a, b" without
    // brackets still parses as two bare items.
    if (i < end && body.at(i) == u'[')
        ++i;
    if (end > i && body.at(end - 1) == u']')
        --end;

    while (i < end) {
        // Skip separators before the next item.
        while (i < end && (body.at(i).isSpace() || body.at(i) == u','))
            ++i;
        if (i >= end)
            break;
        const QChar quote = body.at(i);
        // A quoted item is kept even when it is empty, so "['']" gives one empty item. A blank
        // bare item is dropped.
        if (quote == u'\'' || quote == u'"') {
            QString item;
            ++i;
            while (i < end && body.at(i) != quote) {
                // The character after a backslash is taken literally, even when it is the quote. A
                // backslash that is the last character before the end is kept as it is.
                if (body.at(i) == u'\\' && i + 1 < end)
                    ++i;
                item += body.at(i);
                ++i;
            }
            // For an unterminated quote this moves i past end, which ends the outer loop with the
            // partial item still added.
            ++i;  // the closing quote
            items << item;
        } else {
            const qsizetype start = i;
            while (i < end && body.at(i) != u',')
                ++i;
            const QString item = body.mid(start, i - start).trimmed();
            if (!item.isEmpty())
                items << item;
        }
    }
    return items;
}

}  // namespace zdm
