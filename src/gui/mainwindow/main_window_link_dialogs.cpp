// The add-link and properties dialogs of the main window.

#include "mainwindow/link_dialogs.h"

#include "mainwindow/main_window.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/useful_tools.h"

#include <QAction>
#include <QMessageBox>

#include <random>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// 16 lower-case hexadecimal digits, the first never "0", not yet in the list.
QString newGid(ZelvaronixDB &db)
{
    static std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<quint64> draw(quint64(1) << 60, ~quint64(0));
    const auto all = db.searchCategoryInCategoryTable(QString::fromLatin1(kAllDownloads));
    const QStringList taken = all ? all->gid_list.value_or(QStringList()) : QStringList();
    QString gid;
    do {
        gid = QString::number(draw(generator), 16);
    } while (taken.contains(gid));
    return gid;
}

}  // namespace

AddLinkWindow *makeAddLinkWindow(MainWindow &window, AddLinkCallback callback,
                                 const Record &plugin_add_link_dictionary)
{
    auto *dialog =
        new AddLinkWindow(window, std::move(callback), window.zelvaronix_setting, plugin_add_link_dictionary);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

PropertiesWindow *makePropertiesWindow(MainWindow &window, PropertiesCallback callback, const QString &gid,
                                       const std::optional<Record> &video_finder_dictionary)
{
    try {
        auto *dialog =
            new PropertiesWindow(window, std::move(callback), gid, window.zelvaronix_setting, video_finder_dictionary);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    } catch (const std::exception &error) {
        sendToLog(u"Properties could not be opened - GID: "_s + gid, u"ERROR");
        sendToLog(QString::fromLocal8Bit(error.what()), u"ERROR");
        return nullptr;
    }
}

void connectAddLinkCommand(MainWindow &window)
{
    QObject::connect(window.addlinkAction, &QAction::triggered, &window, [&window] {
        AddLinkWindow *dialog =
            makeAddLinkWindow(window, [&window](const Record &record, bool, const QString &category) {
                storeNewDownloadWithoutStarting(window, record, category);
            });
        window.addlinkwindows_list.append(dialog);
        dialog->show();
    });
}

QString storeNewDownloadWithoutStarting(MainWindow &window, Record add_link_dictionary, const QString &category)
{
    ZelvaronixDB &db = window.database();
    const QString gid = newGid(db);
    add_link_dictionary.insert(u"gid"_s, gid);
    const QString out = text(add_link_dictionary, u"out"_s);
    const QString date = nowDate();
    const QString placeholder = u"***"_s;
    const Record row{{u"file_name"_s, out.isEmpty() ? placeholder : out},
                     {u"status"_s, u"stopped"_s},
                     {u"size"_s, placeholder},
                     {u"downloaded_size"_s, placeholder},
                     {u"percent"_s, placeholder},
                     {u"connections"_s, placeholder},
                     {u"rate"_s, placeholder},
                     {u"estimate_time_left"_s, placeholder},
                     {u"gid"_s, gid},
                     {u"link"_s, text(add_link_dictionary, u"link"_s)},
                     {u"first_try_date"_s, date},
                     {u"last_try_date"_s, date},
                     {u"category"_s, category}};
    try {
        db.insertInDownloadTable({row});
        try {
            db.insertInAddLinkTable({add_link_dictionary});
        } catch (...) {
            // No row without its request record.
            db.deleteItemInDownloadTable(gid, category);
            throw;
        }
    } catch (const std::exception &error) {
        sendToLog(u"The new download could not be stored - GID: "_s + gid, u"ERROR");
        sendToLog(QString::fromLocal8Bit(error.what()), u"ERROR");
        QMessageBox::warning(&window, window.windowTitle(), QString::fromLocal8Bit(error.what()));
        return QString();
    }
    sendToLog(u"New download stored - GID: "_s + gid, u"DOWNLOADS");

    const QString shown = window.currentCategory();
    if (shown == category || shown == QString::fromLatin1(kAllDownloads)) {
        DownloadRow texts;
        for (const QString &name : downloadTableFields())
            texts << text(row, name);
        window.download_table->downloadModel()->insertRow(0, texts);
    }
    return gid;
}

}  // namespace zdm::gui
