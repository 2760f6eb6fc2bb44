#include "init/compatibility.h"

#include "storage/data_base.h"
#include "storage/record.h"
#include "support/logger.h"
#include "support/osCommands.h"
#include "support/useful_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// No old file line is anywhere near this long.
constexpr qint64 kMaxLineBytes = 16 * 1024 * 1024;

const QString kQueuesList = u"queues_list"_s;
const QString kDownloadList = u"download_list_file"_s;
const QString kDownloadListActive = u"download_list_file_active"_s;
const QString kCategoryFolder = u"category_folder"_s;
const QString kQueueInfo = u"queue_info"_s;
const QString kDownloadInfo = u"download_info"_s;

[[noreturn]] void fail(const QString &text)
{
    throw CompatibilityError(text.toStdString());
}

// An old file, opened for reading; only regular files are read, so that a
// FIFO or a device in its place cannot hold up the start.
void openOldFile(QFile &file)
{
    if (!QFileInfo(file.fileName()).isFile())
        fail(u"No such file: "_s + file.fileName());
    if (!file.open(QIODevice::ReadOnly))
        fail(u"Cannot read "_s + file.fileName() + u": "_s + file.errorString());
}

// The next line of an old file without its line feed.
QByteArray readOldLine(QFile &file)
{
    QByteArray line = file.readLine(kMaxLineBytes);
    if (line.endsWith('\n'))
        line.chop(1);
    else if (!file.atEnd())
        fail(u"A line too long in "_s + file.fileName());
    return line;
}

// The names listed in a file, one per line, blanks around them removed and
// empty lines skipped.
QStringList readNames(const QString &path)
{
    QFile file(path);
    openOldFile(file);
    QStringList names;
    while (!file.atEnd()) {
        const QString name = QString::fromUtf8(readOldLine(file)).trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// Queue names and gids become file names in the old folders; one that
// would reach outside them is not taken as one.
QString plainName(const QString &name, const QString &listed_in)
{
    if (name == u"."_s || name == u".."_s || name.contains(u'/') || name.contains(u'\\') || name.contains(QChar()))
        fail(u"Not a plain name in "_s + listed_in + u": "_s + name);
    return name;
}

QString decimalText(double number)
{
    QString text = QString::number(number, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text;
}

// An item as a column value: what the old version's database layer stored
// for it (True and False as 1 and 0, None as no value).
Value columnValue(const old_format::Literal &item, const QString &what)
{
    struct Visitor {
        const QString &what;
        Value operator()(const old_format::None &) const { return std::nullopt; }
        Value operator()(bool flag) const { return flag ? u"1"_s : u"0"_s; }
        Value operator()(std::int64_t number) const { return QString::number(number); }
        Value operator()(double number) const { return decimalText(number); }
        Value operator()(const std::string &text) const { return QString::fromStdString(text); }
        Value operator()(const old_format::List &) const { fail(what + u" is a list"_s); }
        Value operator()(const old_format::Map &) const { fail(what + u" is a map"_s); }
    };
    return std::visit(Visitor{what}, item.value);
}

CategoryRecord categoryRecord(const QString &name, const QStringList &gids)
{
    const QString no = u"no"_s;
    CategoryRecord category;
    category.fields = Record{{u"category"_s, name},     {u"start_time_enable"_s, no}, {u"start_time"_s, u"0:0"_s},
                             {u"end_time_enable"_s, no}, {u"end_time"_s, u"0:0"_s},   {u"reverse"_s, no},
                             {u"limit_enable"_s, no},    {u"limit_value"_s, u"0K"_s}, {u"after_download"_s, no}};
    category.gid_list = gids;
    return category;
}

struct OldDownload {
    Record row;
    Record request;
};

OldDownload readDownload(const QString &path)
{
    const old_format::List items = readList(path);
    const QString where = QFileInfo(path).fileName() + u": "_s;
    static const QStringList row_items = {u"file_name"_s, u"status"_s,   u"size"_s,
                                          u"downloaded_size"_s, u"percent"_s, u"connections"_s,
                                          u"rate"_s,            u"estimate_time_left"_s, u"gid"_s};
    OldDownload download;
    for (int i = 0; i < row_items.size(); ++i)
        download.row.insert(row_items.at(i), columnValue(items.at(i), where + row_items.at(i)));
    download.row.insert(u"first_try_date"_s, columnValue(items.at(10), where + u"first_try_date"_s));
    download.row.insert(u"last_try_date"_s, columnValue(items.at(11), where + u"last_try_date"_s));
    download.row.insert(u"category"_s, columnValue(items.at(12), where + u"category"_s));

    const old_format::Map *old_request = items.at(9).map();
    if (!old_request)
        fail(where + u"the request record is not a map"_s);
    for (const QString &key : addLinkFields())
        download.request.insert(key, std::nullopt);
    static const QHash<QString, QString> renamed = {{u"user-agent"_s, u"user_agent"_s},
                                                    {u"load-cookies"_s, u"load_cookies"_s}};
    for (const auto &[old_key, item] : *old_request) {
        const QString key = renamed.value(QString::fromStdString(old_key), QString::fromStdString(old_key));
        // Keys the current record does not have are left behind.
        if (download.request.contains(key))
            download.request.insert(key, columnValue(item, where + key));
    }
    download.request.insert(u"gid"_s, download.row.value(u"gid"_s));
    download.request.insert(u"limit_value"_s, u"0"_s);
    download.row.insert(u"link"_s, download.request.value(u"link"_s));
    return download;
}

}  // namespace

old_format::List readList(const QString &file_path)
{
    QFile file(file_path);
    openOldFile(file);
    const QByteArray line = readOldLine(file);
    const old_format::ParseResult parsed = old_format::parseLiteral(std::string_view(line.constData(), line.size()));
    if (!parsed.literal)
        fail(u"Cannot read "_s + file_path + u": "_s + QString::fromStdString(parsed.error));
    const old_format::Literal *list = parsed.literal->find("list");
    if (!list || !list->list())
        fail(file_path + u" holds no map with a list under 'list'"_s);
    if (list->list()->size() != kOldListItems)
        fail(file_path + u" holds a list of "_s + QString::number(list->list()->size()) + u" items, not "_s +
             QString::number(kOldListItems));
    return *list->list();
}

namespace {

// One bad old file or record costs only itself: it is logged and skipped.
void logSkipped(const QString &what, const std::exception &failure)
{
    sendToLog(u"compatibility: "_s + what + u" skipped: "_s + QString::fromUtf8(failure.what()), u"ERROR");
}

// The names listed in `path`; no value when the file cannot be read.
std::optional<QStringList> readNamesOrSkip(const QString &path, const QString &what)
{
    try {
        return readNames(path);
    } catch (const CompatibilityError &failure) {
        logSkipped(what, failure);
        return std::nullopt;
    }
}

}  // namespace

void importOldFormat(const QString &config_folder, ZelvaronixDB &db)
{
    const QDir folder(config_folder);
    const QString queues_file = folder.filePath(kQueuesList);
    if (!QFileInfo::exists(queues_file))
        return;
    const QStringList queues = readNamesOrSkip(queues_file, u"the queue list"_s).value_or(QStringList());
    osCommands::remove(queues_file);

    // A category whose list cannot be read gets its downloads in the order
    // in which they are imported.
    const QDir categories(folder.filePath(kCategoryFolder));
    QList<CategoryRecord> lists;
    lists << categoryRecord(QString::fromLatin1(kAllDownloads), QStringList());
    lists.first().gid_list = readNamesOrSkip(folder.filePath(kDownloadList), u"the download list"_s);
    for (const QString &category : QStringList{QString::fromLatin1(kSingleDownloads)} + queues) {
        try {
            const QString file = categories.filePath(plainName(category, kQueuesList));
            lists << categoryRecord(category, QStringList());
            lists.last().gid_list = readNamesOrSkip(file, u"the list of "_s + category);
        } catch (const CompatibilityError &failure) {
            logSkipped(u"a queue"_s, failure);
        }
    }
    QSet<QString> refused;
    for (const CategoryRecord &queue : lists.mid(2)) {
        const QString name = queue.fields.value(u"category"_s).value_or(QString());
        try {
            db.insertInCategoryTable(queue);
        } catch (const DatabaseError &failure) {
            logSkipped(u"the queue "_s + name, failure);
            refused.insert(name);
        }
    }
    lists.removeIf([&](const CategoryRecord &list) {
        return refused.contains(list.fields.value(u"category"_s).value_or(QString()));
    });

    // Each download on its own: a file that cannot be read, or a record that
    // the database refuses (a queue that is gone), leaves the others alone.
    const QDir downloads_folder(folder.filePath(kDownloadInfo));
    QSet<QString> imported;
    for (const QString &gid : lists.first().gid_list.value_or(QStringList())) {
        if (imported.contains(gid))
            continue;
        try {
            OldDownload download = readDownload(downloads_folder.filePath(plainName(gid, kDownloadList)));
            db.insertNewDownloads({download.row}, {download.request});
            imported.insert(gid);
        } catch (const CompatibilityError &failure) {
            logSkipped(u"download "_s + gid, failure);
        } catch (const DatabaseError &failure) {
            logSkipped(u"download "_s + gid, failure);
        }
    }

    // Inserting the rows appended their gids to the lists once more: the
    // lists are written again as the old files had them, without what was
    // skipped.
    for (CategoryRecord &list : lists) {
        if (list.gid_list)
            list.gid_list->removeIf([&](const QString &gid) { return !imported.contains(gid); });
    }
    db.updateCategoryTable(lists);
    // The imported rows are as old as the files they came from: every
    // upgrade of the database is to run on them.
    if (!imported.isEmpty())
        db.setSchemaVersion(kSchemaUnstamped);

    osCommands::remove(folder.filePath(kDownloadList));
    osCommands::remove(folder.filePath(kDownloadListActive));
    osCommands::removeDir(folder.filePath(kCategoryFolder));
    osCommands::removeDir(folder.filePath(kQueueInfo));
}

void compatibility()
{
    const QString config_folder = determineConfigFolder();
    if (!QFileInfo::exists(QDir(config_folder).filePath(kQueuesList)))
        return;
    ZelvaronixDB db;  // closed when it goes, also by a failure
    importOldFormat(config_folder, db);
    db.closeConnections();
}

}  // namespace zdm
