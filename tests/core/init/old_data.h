#pragma once
// Old data as versions before 2.6 left it in the configuration folder, for
// the import tests.

#include "test_env.h"

#include <QDir>
#include <QString>
#include <QStringList>

namespace zdm::test {

using namespace Qt::StringLiterals;

// A text in the old notation: single quotes, or double quotes when the
// text holds a single quote.
inline QString oldText(const QString &text)
{
    QString escaped = text;
    escaped.replace(u"\\"_s, u"\\\\"_s);
    if (!text.contains(u'\''))
        return u'\'' + escaped + u'\'';
    return u'"' + escaped.replace(u"\""_s, u"\\\""_s) + u'"';
}

struct OldDownload {
    QString gid;
    QString category;
    QString size = u"1.5 MB"_s;
    // The request record's entries after the link, in the old notation.
    QString request_extra = u"'user-agent': None, 'load-cookies': None"_s;

    QString line() const
    {
        return u"{'list': ['file-"_s + gid + u".iso', 'complete', "_s + oldText(size) + u", "_s + oldText(size) +
               u", '100%', '0', '0', '0', '"_s + gid + u"', {'link': 'http://127.0.0.1/"_s + gid + u"', "_s +
               request_extra + u"}, '2019/01/02 , 03:04:05', '2019/01/03 , 04:05:06', "_s + oldText(category) +
               u"]}"_s;
    }
};

// Writes the old layout into `folder`: the queue names, the list of all
// downloads, a list per category and a file per download.
inline void writeOldData(const QString &folder, const QStringList &queues, const QList<OldDownload> &downloads)
{
    const QDir dir(folder);
    QStringList all;
    QMap<QString, QStringList> lists;
    lists[u"Single Downloads"_s];
    for (const QString &queue : queues)
        lists[queue];
    for (const OldDownload &download : downloads) {
        all << download.gid;
        lists[download.category] << download.gid;
        writeFile(dir.filePath(u"download_info/"_s + download.gid), (download.line() + u'\n').toUtf8());
    }
    writeFile(dir.filePath(u"queues_list"_s), (queues.join(u'\n') + u'\n').toUtf8());
    // Blanks around a line are no part of it.
    writeFile(dir.filePath(u"download_list_file"_s), (u"  "_s + all.join(u" \t\n  "_s) + u"\r\n"_s).toUtf8());
    writeFile(dir.filePath(u"download_list_file_active"_s), QByteArray());
    writeFile(dir.filePath(u"queue_info/"_s + queues.value(0, u"q"_s)), "old queue settings\n");
    for (auto it = lists.cbegin(); it != lists.cend(); ++it)
        writeFile(dir.filePath(u"category_folder/"_s + it.key()), (it.value().join(u"\n"_s) + u'\n').toUtf8());
}

}  // namespace zdm::test
