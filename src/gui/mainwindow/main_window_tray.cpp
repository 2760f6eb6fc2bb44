// What keeps the window alive around the downloads: the tray icon and the
// window's visibility, the menu bar and side panel, keep-awake, the version
// check at start, the Help menu's web pages, "Stop All Active Downloads",
// and the way out of the program.

#include "mainwindow/main_window.h"

#include "dialogs/project_links.h"
#include "engine/download_session.h"
#include "mainwindow/exit_sequence.h"
#include "mainwindow/window_threads.h"
#include "resources/translation_contexts.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/osCommands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QMenuBar>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QToolBar>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// The help page is the web site address with "/help" appended.
const QString kHelpUrl = kWebSiteUrl + u"/help"_s;

}  // namespace

void MainWindow::connectTrayAndExit()
{
    // The exit sequence is made here because closeEvent and closeAction both use exit_sequence_.
    exit_sequence_ = std::make_unique<ExitSequence>(download_sessions_list_, thread_pool_, zelvaronix_tmp);
    connectOperation(exitAction, [this] { closeAction(); });
    connectOperation(minimizeAction, [this] { minMaxTray(); });
    connectOperation(stopAllAction, [this] { stopAllDownloads(); });
    connectOperation(trayAction, [this] { showTray(); });
    connectOperation(showMenuBarAction, [this] { showMenuBar(); });
    connectOperation(showSidePanelAction, [this] { showSidePanel(); });
    connectOperation(issueAction, [this] { reportIssue(); });
    connectOperation(helpAction, [this] { zelvaronixHelp(); });
    connect(system_tray_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { systemTrayPressed(int(reason)); });
    connect(keep_awake_checkBox, &QCheckBox::toggled, this, &MainWindow::keepAwakeCheckBoxToggled);
}

void MainWindow::startWatchers()
{
    // An empty desktop_env is passed as nullopt rather than as an empty string.
    auto *versions = new CheckVersionsThread(PlatformInfo{os_type, desktop_env.isEmpty() ? std::nullopt
                                                                                        : std::optional(desktop_env)},
                                             this);
    registerThread(versions);
    versions->start();

    auto *keep_awake = new KeepAwakeThread(this);
    // The signal is queued so the slot runs on the window's thread; tick gets the cursor position
    // and yields a flag only when it returns one, and only then is keepAwake called.
    connect(keep_awake, &KeepAwakeThread::KEEPSYSTEMAWAKESIGNAL, this,
            [this] {
                if (const auto flag = keep_awake_.tick(QCursor::pos()))
                    keepAwake(*flag);
            },
            Qt::QueuedConnection);
    registerThread(keep_awake);
    keep_awake->start();

    // One thread reports both the plugin check and requests to show the window; both slots run
    // queued on the window's thread.
    auto *markers = new CheckingThread(show_window_file, plugin_ready, this);
    connect(markers, &CheckingThread::CHECKPLUGINDBSIGNAL, this, &MainWindow::checkPluginCall, Qt::QueuedConnection);
    connect(markers, &CheckingThread::SHOWMAINWINDOWSIGNAL, this, &MainWindow::showMainWindow, Qt::QueuedConnection);
    registerThread(markers);
    markers->start();

    // The clipboard watcher is created only when clipboard checking is on; it is parented to the
    // window and not registered or started here.
    if (settingFlag(zelvaronix_setting, u"settings/check-clipboard"_s)) {
        auto *watcher = new ClipboardWatcher(*QGuiApplication::clipboard(), this);
        connect(watcher, &ClipboardWatcher::CHECKCLIPBOARDSIGNAL, this, &MainWindow::importLinksFromClipboard);
    }
}

void MainWindow::keepAwake(bool flag)
{
    // The cursor is moved only with the awake setting on and at least one download ongoing.
    if (!settingFlag(zelvaronix_setting, u"settings/awake"_s) || ongoing_downloads == 0)
        return;
    // A true flag with the box checked moves the cursor by (1, 1), anything else by (-1, -1);
    // alternating flags move it there and back.
    const QPoint step = flag && keep_awake_checkBox->isChecked() ? QPoint(1, 1) : QPoint(-1, -1);
    QCursor::setPos(QCursor::pos() + step);
}

void MainWindow::keepAwakeCheckBoxToggled(bool checked)
{
    // Stores the checkbox state under the same key that keepAwake reads, so unchecking it stops
    // the cursor moves.
    zelvaronix_setting.setValue(u"settings/awake"_s, yesNo(checked));
    zelvaronix_setting.sync();
}

void MainWindow::showTray()
{
    const bool shown = trayAction->isChecked();
    system_tray_icon->setVisible(shown);
    // Without a tray icon, the minimize-to-tray entry is disabled.
    minimizeAction->setEnabled(shown);
    zelvaronix_setting.setValue(u"settings/tray-icon"_s, yesNo(shown));
    zelvaronix_setting.sync();
}

void MainWindow::showMenuBar()
{
    const bool shown = showMenuBarAction->isChecked();
    menubar->setVisible(shown);
    // The menu bar and toolBar2 are shown one at a time: showing one hides the other.
    toolBar2->setVisible(!shown);
    zelvaronix_setting.setValue(u"settings/show-menubar"_s, yesNo(shown));
    zelvaronix_setting.sync();
}

void MainWindow::showSidePanel()
{
    const bool shown = showSidePanelAction->isChecked();
    category_tree_qwidget->setVisible(shown);
    zelvaronix_setting.setValue(u"settings/show-sidepanel"_s, yesNo(shown));
    zelvaronix_setting.sync();
}

void MainWindow::systemTrayPressed(int reason)
{
    // Only the Trigger reason toggles the window; other activations of the icon are ignored.
    if (reason == QSystemTrayIcon::Trigger)
        minMaxTray();
}

void MainWindow::setMinimizeEntry(bool window_shown)
{
    // The entry names the next action: "Minimize to system tray" while the window is shown, "Show
    // main Window" while it is hidden.
    minimizeAction->setText(window_shown ? mainwindow_ui_tr::tr("Minimize to system tray")
                                         : mainwindow_ui_tr::tr("Show main Window"));
    setActionIconName(minimizeAction, window_shown ? u"minimize"_s : u"window"_s);
}

void MainWindow::minMaxTray()
{
    if (isVisible()) {
        setMinimizeEntry(false);
        hide();
    } else {
        show();
        setMinimizeEntry(true);
    }
}

void MainWindow::showMainWindow()
{
    // Clears the minimized and maximized states before showNormal, so a window minimized or hidden
    // to the tray comes back at normal size, in front and focused.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    showNormal();
    raise();
    activateWindow();
    setMinimizeEntry(true);
}

void MainWindow::reportIssue() { osCommands::xdgOpen(kIssueTrackerUrl); }

void MainWindow::zelvaronixHelp() { osCommands::xdgOpen(kHelpUrl); }

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Once the exit sequence has started, the close is accepted without asking anything more.
    if (exit_sequence_ && exit_sequence_->started()) {
        event->accept();
        return;
    }
    // Read as it stands now: another start (with "--default") may have changed it.
    zelvaronix_setting.sync();
    if (settingFlag(zelvaronix_setting, u"settings/hide-window"_s)) {
        // Closing only hides: the application does not end with its last window.
        setMinimizeEntry(false);
        event->accept();
        return;
    }
    // Otherwise the close is refused here and left to closeAction, which may return without
    // exiting when the sequence does not run.
    event->ignore();
    closeAction();
}

void MainWindow::stopAllDownloads()
{
    // Every queue is asked to stop first; then the latest session of each active single download
    // is stopped directly.
    for (Queue *runner : queue_list_dict.all())
        runner->requestStop();
    const QStringList active = zelvaronix_db->findActiveDownloads(QString::fromLatin1(kSingleDownloads));
    for (const QString &gid : active) {
        if (const auto session = download_sessions_list_.latest(gid))
            session->downloadStop();
    }
}

void MainWindow::closeAction()
{
    // The steps are only handed over here; ExitSequence::run decides when each runs and whether
    // the program ends.
    ExitSequence::Steps steps;
    steps.save_window = [this] {
        QSettings &settings = zelvaronix_setting;
        settings.setValue(u"MainWindow/size"_s, size());
        settings.setValue(u"MainWindow/position"_s, pos());
        const QHeaderView *header = download_table->horizontalHeader();
        // One width is stored for each column from columnSettings, under a key ending in the
        // column's number.
        for (const ColumnSetting &column : columnSettings())
            settings.setValue(u"MainWindow/column"_s + QString::number(column.column),
                              QString::number(header->sectionSize(column.column)));
        settings.setValue(u"MainWindow/maximized"_s, yesNo(isMaximized()));
        settings.sync();
    };
    steps.hide_window = [this] { hide(); };
    steps.stop_all = [this] { stopAllDownloads(); };
    steps.hide_tray = [this] { system_tray_icon->hide(); };
    steps.record_statuses = [this](const RecordList &statuses) { zelvaronix_db->updateDownloadTable(statuses); };
    steps.close_databases = [this] {
        zelvaronix_db->closeConnections();
        plugins_db->closeConnections();
        temp_db->closeConnections();
    };
    if (!exit_sequence_->run(steps, ExitSequence::Limits{}))
        return;
    // std::_Exit ends the process without running destructors or exit handlers; without leftover
    // threads the normal event-loop exit is used.
    if (!exit_sequence_->leftRunning().isEmpty()) {
        // A thread that would not end may still use what the process's
        // normal end destroys: the process ends here, with the log written.
        std::_Exit(0);
    }
    QCoreApplication::exit(0);
}

}  // namespace zdm::gui
