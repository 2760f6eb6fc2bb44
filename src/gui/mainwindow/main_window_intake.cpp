// Link intake: links handed over by the browser or a second start, links
// from the clipboard (on request or watched), from a text file, and links
// dropped on the window; and the downloads a multi-link dialog adds.

#include "mainwindow/main_window.h"

#include "mainwindow/link_intake.h"
#include "mainwindow/window_threads.h"
#include "resources/translation_contexts.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// The window is raised and activated as well as shown, so it comes to the front and takes the
// focus.
void present(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

// The third argument ties the text-file action to whether a text-queue maker is installed.
void MainWindow::connectLinkIntake()
{
    setAcceptDrops(true);
    connectOperation(addtextfileAction, [this] { importText(); }, [this] { return bool(window_makers_.text_queue); });
    connectOperation(addFromClipboardAction, [this] { importLinksFromClipboard(); });
}

void MainWindow::checkPluginCall()
{
    QList<RecordList> handoffs;
    try {
        // If reading fails, the error is logged and handoffs stays empty, so nothing is
        // dispatched.
        handoffs = plugins_db->returnNewHandOffs();
    } catch (const std::exception &e) {
        sendToLog(u"The handed-over links could not be read: "_s + QString::fromUtf8(e.what()), u"ERROR");
    }
    // The check counts as done on every path, a failed read included.
    plugin_links_checked.store(true);
    if (handoffs.isEmpty())
        return;

    // Settings are synced before they are read, so values saved elsewhere since the last read
    // apply here.
    zelvaronix_setting.sync();
    // With no stored value, the limit is 3.
    const int max_links = settingInt(zelvaronix_setting, u"settings/video_finder/max_links"_s, 3);
    // Each hand-off (one browser message, one second start) on its own: two
    // starts that came within one look are still two single links.
    for (const RecordList &links : std::as_const(handoffs)) {
        const PluginDispatch plan = planPluginDispatch(links, max_links);
        for (const Record &media : plan.media)
            showVideoFinderAddLinkWindow(media);

        // One leftover link goes to the single-link path, two or more to the queue dialog, and
        // none to nothing.
        if (plan.rest.size() == 1)
            takePluginLink(plan.rest.first());
        else if (plan.rest.size() > 1)
            pluginQueue(plan.rest);
    }
}

// With the "don't show" flag set, the link skips the dialog: it is completed from the settings and
// sent to callBack into "Single Downloads", to start now.
void MainWindow::takePluginLink(const Record &plugin_add_link_dictionary)
{
    if (settingFlag(zelvaronix_setting, u"settings/dont-show-addlinkwindow"_s))
        callBack(completedPluginRecord(plugin_add_link_dictionary, zelvaronix_setting), false,
                 QString::fromLatin1(kSingleDownloads));
    else
        pluginAddLink(plugin_add_link_dictionary);
}

void MainWindow::pluginAddLink(const Record &plugin_add_link_dictionary)
{
    if (!window_makers_.add_link)
        return;
    QWidget *window = window_makers_.add_link(*this, plugin_add_link_dictionary);
    if (window == nullptr)
        return;
    addlinkwindows_list.append(window);
    present(window);
}

void MainWindow::pluginQueue(const RecordList &list_of_links)
{
    if (!window_makers_.plugin_queue) {
        // Without the dialog for several links each one is taken on its own,
        // so that none is lost.
        for (const Record &link : list_of_links)
            takePluginLink(link);
        return;
    }
    QWidget *window = window_makers_.plugin_queue(*this, list_of_links);
    if (window == nullptr)
        return;
    plugin_queue_window_list.append(window);
    present(window);
}

void MainWindow::importText()
{
    if (!window_makers_.text_queue)
        return;
    // A cancelled file dialog returns an empty path, and such a path, like any path that is not a
    // regular file, ends the import here.
    const QString path =
        QFileDialog::getOpenFileName(this, mainwindow_src_ui_tr::tr("Select the text file that contains links"),
                                     settingText(zelvaronix_setting, u"settings/download_path"_s));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    QWidget *window = window_makers_.text_queue(*this, path);
    if (window == nullptr)
        return;
    text_queue_window_list.append(window);
    window->show();
}

// The clipboard is read only after ClipboardTextWait reports WINDOWISACTIVESIGNAL, which comes
// after the window has been shown.
void MainWindow::importLinksFromClipboard()
{
    showMainWindow();
    auto *wait = new ClipboardTextWait(*QGuiApplication::clipboard(), this);
    connect(wait, &ClipboardTextWait::WINDOWISACTIVESIGNAL, this, &MainWindow::importLinksFromClipboard2);
}

void MainWindow::importLinksFromClipboard2()
{
    const QString clipboard_text = QGuiApplication::clipboard()->text();
    const QStringList links = linkLines(clipboard_text);
    // One link opens a dialog, none does nothing, and two or more go to the text import dialog
    // through a file.
    if (links.size() == 1) {
        // Both dialogs read the link from the clipboard themselves.
        if (checkVideoFinderSupportedSites(links.first()))
            showVideoFinderAddLinkWindow();
        else
            addLinkButtonPressed();
        return;
    }
    if (links.size() < 2 || !window_makers_.text_queue)
        return;
    // The text import dialog reads its file while it is made; the file
    // goes when this function ends.
    QTemporaryFile file(QDir::tempPath() + u"/zelvaronixXXXXXX.txt"_s);
    if (!file.open()) {
        sendToLog(u"The clipboard's links could not be written to a temporary file."_s, u"ERROR");
        return;
    }
    file.write(clipboard_text.toUtf8());
    // The buffer is flushed so that the dialog, which opens the file by name, reads every byte.
    file.flush();
    QWidget *window = window_makers_.text_queue(*this, file.fileName());
    if (window == nullptr)
        return;
    text_queue_window_list.append(window);
    window->show();
}

// Each link gets its own gid and a "stopped" row. All rows and requests are stored in one insert,
// so on failure none is shown and none is probed.
void MainWindow::queueCallback(RecordList add_link_dictionary_list, const QString &category)
{
    RecordList rows;
    for (Record &add_link_dictionary : add_link_dictionary_list) {
        const QString gid = gidGenerator();
        add_link_dictionary[u"gid"_s] = gid;
        rows << placeholderDownloadRow(gid, add_link_dictionary, u"stopped"_s, category);
    }
    try {
        zelvaronix_db->insertNewDownloads(rows, add_link_dictionary_list);
    } catch (const std::exception &e) {
        sendToLog(u"The new downloads could not be stored: "_s + QString::fromUtf8(e.what()), u"ERROR");
        notifySend(mainwindow_src_ui_tr::tr("Operation was not successful."), category, 10000, Sign::fail);
        return;
    }
    showNewRows(rows, category);
    // The probes start only after the storage has succeeded, one for each request.
    for (const Record &add_link_dictionary : std::as_const(add_link_dictionary_list))
        startSpider(add_link_dictionary);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag is accepted only when its trimmed text passes the link test; otherwise it is refused.
    if (event->mimeData()->hasText() && passesLinkTest(event->mimeData()->text().trimmed()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString dropped = event->mimeData()->text().trimmed();
    if (!passesLinkTest(dropped)) {
        event->ignore();
        return;
    }
    // The add-link dialog takes its link from the clipboard.
    QGuiApplication::clipboard()->setText(dropped);
    event->acceptProposedAction();
    addLinkButtonPressed();
}

}  // namespace zdm::gui
