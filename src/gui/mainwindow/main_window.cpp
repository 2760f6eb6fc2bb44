// The main window at start: its state, its databases, the category tree, the
// download list and the window geometry of the last run.

#include "mainwindow/main_window.h"

#include "bubble/bubble.h"
#include "engine/download_session.h"
#include "mainwindow/exit_sequence.h"
#include "mainwindow/link_dialogs.h"
#include "mainwindow/notification_queue.h"
#include "mainwindow/window_threads.h"
#include "media/muxer.h"
#include "media/ytdlp_adapter.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/useful_tools.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDial>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardItemModel>
#include <QSystemTrayIcon>
#include <QThread>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// Only the exact string "Darwin" counts.
bool isMacOs(const QString &os) { return os == u"Darwin"_s; }

}  // namespace

const QList<ColumnSetting> &columnSettings()
{
    // Each pair is a column index and the width used when no width is saved. Columns 8 and 9 have
    // no entry, so they get neither a saved width nor a visibility setting.
    static const QList<ColumnSetting> columns = {{0, 169}, {1, 100}, {2, 200},  {3, 200},  {4, 200}, {5, 100},
                                                 {6, 119}, {7, 109}, {10, 120}, {11, 134}, {12, 185}};
    return columns;
}

// Builds the window's state in dependency order but does not show the window. The caller does
// that.
MainWindow::MainWindow(bool start_in_tray, QApplication &app, QSettings &settings, QWidget *parent)
    : MainWindow_Ui(settings, parent), zelvaronix_setting(settings), zelvaronix_main(app)
{
    const PlatformInfo platform = osAndDesktopEnvironment();
    os_type = platform.os;
    desktop_env = platform.desktop.value_or(QString());
    config_folder = determineConfigFolder();
    zelvaronix_tmp = scratchFolder();
    plugin_ready = pluginReadyMarkerPath();
    show_window_file = showWindowMarkerPath();

    // One window per process: a new one starts with the flags of a fresh start.
    shutdown_notification.store(0);
    checking_flag.store(0);
    button_pressed_counter.store(0);

    multi_items_selected = false;
    show_queue_panel = true;
    // setUpTray also creates bubble_ and notifications_, so notifySend only works from this point
    // on.
    setUpTray(start_in_tray);
    applyBarsAndPanel();
    connectCommands();
    // Queues, sorting, removing and moving
    connectQueueCommands();
    connectListCommands();
    checkSelectedRow();

    logExecutablePath();
    // The databases must exist and have their tables before the category tree, the download list
    // and returnVideoFinderGids read from them.
    openDatabases();
    fillCategoryTree();
    fillDownloadTable(QString::fromLatin1(kAllDownloads));

    const VideoFinderGids jobs = zelvaronix_db->returnVideoFinderGids();
    all_video_finder_gid_list = jobs.all;
    all_video_finder_video_gid_list = jobs.video;
    all_video_finder_audio_gid_list = jobs.audio;
    ongoing_downloads = 0;
    // The probe runs on its own thread, so the window does not wait for it. The destructor joins
    // it.
    probeMediaLibrary();

    // The polling thread and the selection ticker start here; the watchers
    // of the tray-and-exit and link-intake concerns in startWatchers(). The
    // operations behind the remaining actions come with the concerns that
    // define them (queues, sorting, removing and moving); until each
    // arrives, its action stays disabled (ActionGate).
    startThreads();
    prepareQueuePanel();
    connectContextMenus();
    connectHelpWindows();
    // Tray, menus and exit; link intake.
    connectTrayAndExit();
    connectLinkIntake();
    startWatchers();
    connectPreferences();  // preferences
    // The link dialogs are installed before refresh, so the gate sees the add-link and properties
    // makers and enables those actions.
    installLinkDialogs(*this);
    // media jobs: "Find Video Links" and the muxing button
    connectMediaJobs();
    action_gate_.refresh();  // the add-link and properties actions have their dialogs now

    // Tree row 0 is selected, and the tool bar and menus are built for kAllDownloads to match the
    // list filled above.
    current_category_tree_index = category_tree_model->index(0, 0);
    category_tree->setCurrentIndex(current_category_tree_index);
    toolBarAndContextMenuItems(QString::fromLatin1(kAllDownloads));
    category_tree_qwidget->setEnabled(true);

    keep_awake_checkBox->setChecked(settingFlag(settings, u"settings/awake"_s));

    restoreGeometryAndColumns();
    // The icon size defaults to 32 and is applied to both tool bars and the menu.
    const int icon_size = settingInt(settings, u"settings/toolbar_icon_size"_s, 32);
    toolBar->setIconSize(QSize(icon_size, icon_size));
    toolBar2->setIconSize(QSize(icon_size, icon_size));
    qmenu->setIconSize(QSize(icon_size, icon_size));
    reverse_checkBox->setChecked(false);
}

MainWindow::~MainWindow()
{
    // The probe thread writes media_library_installed and tool_probes_running, so it is joined
    // before the rest of the window is torn down.
    if (media_probe_.joinable())
        media_probe_.join();
    // Threads end before the database connections close, so none of them is left using a closed
    // connection.
    endThreads();
    // The notification queue holds a reference to *bubble_. It is dropped here, while the bubble,
    // a child of the window, still exists.
    notifications_.reset();
    if (temp_db)
        temp_db->closeConnections();
    if (zelvaronix_db)
        zelvaronix_db->closeConnections();
    if (plugins_db)
        plugins_db->closeConnections();
}

void MainWindow::registerThread(QThread *thread) { thread_pool_.add(thread); }

void MainWindow::notifySend(const QString &title, const QString &text, int milliseconds, const QString &sign)
{
    notifications_->notifySend(title, text, milliseconds, sign);
}

void MainWindow::setUpTray(bool start_in_tray)
{
    system_tray_icon = new QSystemTrayIcon(gui::trayIcon(), this);
    system_tray_icon->setObjectName(u"system_tray_icon"_s);
    system_tray_icon->setToolTip(mainwindow_ui_tr::tr("Zelvaronix Download Manager"));
    auto *tray_menu = new QMenu(this);
    tray_menu->setObjectName(u"tray_menu"_s);
    tray_menu->addActions({addlinkAction, videoFinderAddLinkAction, stopAllAction, addFromClipboardAction,
                           minimizeAction, exitAction});
    system_tray_icon->setContextMenu(tray_menu);
    system_tray_icon->show();
    trayAction->setChecked(true);
    // The icon is hidden only when the tray setting is off and the window does not start in the
    // tray. Starting in the tray keeps the icon even when the setting is off.
    if (!settingFlag(zelvaronix_setting, u"settings/tray-icon"_s, true) && !start_in_tray) {
        minimizeAction->setEnabled(false);
        trayAction->setChecked(false);
        system_tray_icon->hide();
    }
    // The window starts hidden, so the minimize entry is relabelled to show it instead.
    if (start_in_tray) {
        minimizeAction->setText(mainwindow_ui_tr::tr("Show main Window"));
        setActionIconName(minimizeAction, u"window"_s);
    }
    bubble_ = new Bubble(system_tray_icon, QDBusConnection::sessionBus(), this);
    notifications_ = std::make_unique<NotificationQueue>(*bubble_);
}

void MainWindow::applyBarsAndPanel()
{
    // The menu bar and toolBar2 are shown alternately: with the menu bar on (default off) the
    // second tool bar hides. On macOS that tool bar always hides and the toggle is disabled.
    const bool menu_bar = settingFlag(zelvaronix_setting, u"settings/show-menubar"_s);
    menubar->setVisible(menu_bar);
    showMenuBarAction->setChecked(menu_bar);
    toolBar2->setVisible(!menu_bar);
    if (isMacOs(os_type)) {
        showMenuBarAction->setEnabled(false);
        toolBar2->setVisible(false);
    }
    const bool side_panel = settingFlag(zelvaronix_setting, u"settings/show-sidepanel"_s, true);
    category_tree_qwidget->setVisible(side_panel);
    showSidePanelAction->setChecked(side_panel);
}

void MainWindow::logExecutablePath()
{
    exec_dictionary = getExecPath();
    exec_file_path = exec_dictionary.exec_file_path;
    is_bundle = exec_dictionary.bundle;
    is_test = exec_dictionary.test;
    sendToLog(u"Zelvaronix path is:\n\t"_s + exec_file_path, u"INFO");
    if (is_bundle)
        sendToLog(u"Zelvaronix is run as a bundle."_s, u"INFO");
    else if (is_test)
        sendToLog(u"Zelvaronix is run from test directory."_s, u"INFO");
    else
        sendToLog(u"Zelvaronix is run as an installed module."_s, u"INFO");
}

void MainWindow::openDatabases()
{
    // mkpath creates any missing parents and does nothing when the folder already exists.
    QDir().mkpath(zelvaronix_tmp);
    plugins_db = std::make_unique<PluginsDB>();
    zelvaronix_db = std::make_unique<ZelvaronixDB>();
    temp_db = std::make_unique<TempDB>();
    plugins_db->createTables();
    zelvaronix_db->createTables();
    temp_db->createTables();
    zelvaronix_db->setDBTablesToDefaultValue();
}

void MainWindow::fillCategoryTree()
{
    const QStringList categories = zelvaronix_db->categoriesList();
    for (const QString &category : categories)
        appendCategoryItem(category);
}

QStandardItem *MainWindow::appendCategoryItem(const QString &category)
{
    QFont bold = category_tree->font();
    bold.setBold(true);
    auto *item = new QStandardItem(category);
    item->setEditable(false);
    item->setFont(bold);
    // Each category row is the bold font's height plus 12 pixels tall.
    item->setSizeHint(QSize(0, QFontMetrics(bold).height() + 12));
    item->setData(category, Qt::AccessibleTextRole);
    category_tree_model->appendRow(item);
    return item;
}

void MainWindow::fillDownloadTable(const QString &category)
{
    // For kAllDownloads the row query gets no category filter.
    const bool all_downloads = category == QLatin1String(kAllDownloads);
    QHash<QString, DownloadRow> rows = zelvaronix_db->returnTextsInDownloadTable(
        Column::count, all_downloads ? std::nullopt : std::optional(category));
    const auto record = zelvaronix_db->searchCategoryInCategoryTable(category);
    // An unknown category, or one without a gid list, gives an empty table.
    const QStringList gids = record ? record->gid_list.value_or(QStringList()) : QStringList();
    std::vector<DownloadRow> table;
    table.reserve(static_cast<size_t>(gids.size()));
    // Each gid of the list goes on top of the ones before it.
    for (auto it = gids.crbegin(); it != gids.crend(); ++it) {
        const auto found = rows.find(*it);
        if (found == rows.end())
            continue;
        table.push_back(std::move(found.value()));
        // Erasing the row after use drops repeats, and the later listing wins: [a, b, a] shows as
        // a, b.
        rows.erase(found);  // a gid listed twice shows once
    }
    download_table->downloadModel()->setRows(std::move(table));
}

void MainWindow::prepareQueuePanel()
{
    for (QCheckBox *box : {start_checkBox, end_checkBox, after_checkBox})
        box->setChecked(false);
    start_frame->setEnabled(false);
    end_frame->setEnabled(false);
    after_frame->setEnabled(false);
    limit_dial->setValue(10);
    limit_label->setText(QCoreApplication::translate("mainwindow_src_ui_tr", "Speed : Maximum"));
}

void MainWindow::connectContextMenus()
{
    connect(download_table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &point) { tablewidget_menu->popup(download_table->viewport()->mapToGlobal(point)); });
    connect(category_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &point) {
        // The tree menu is only shown when it has entries.
        if (!category_tree_menu->isEmpty())
            category_tree_menu->popup(category_tree->viewport()->mapToGlobal(point));
    });
}

void MainWindow::probeMediaLibrary()
{
    // The counter rises before the thread starts, so readers never see zero while the probe is
    // still pending.
    ++tool_probes_running;
    media_probe_ = std::jthread([] {
        media_library_installed = YtdlpProgram::probeDefault().isPresent();
        --tool_probes_running;
    });
}

void MainWindow::restoreGeometryAndColumns()
{
    QSettings &settings = zelvaronix_setting;
    // Without saved values, the window is 862 by 554 at (300, 300).
    resize(settings.value(u"MainWindow/size"_s, QSize(862, 554)).toSize());
    move(settings.value(u"MainWindow/position"_s, QPoint(300, 300)).toPoint());
    QHeaderView *header = download_table->horizontalHeader();
    for (const ColumnSetting &column : columnSettings()) {
        // Widths are read from "MainWindow/column<n>" and visibility from "settings/column<n>".
        // Visibility defaults to shown.
        const QString key = u"MainWindow/column"_s + QString::number(column.column);
        header->resizeSection(column.column, settingInt(settings, key, column.default_width));
        const bool shown = settingFlag(settings, u"settings/column"_s + QString::number(column.column), true);
        download_table->setColumnHidden(column.column, !shown);
    }
    // These two columns are hidden whatever the settings say.
    download_table->setColumnHidden(Column::gid, true);
    download_table->setColumnHidden(Column::link, true);
    // Maximizing comes after resize and move, so the restored size remains the normal geometry.
    if (settingFlag(settings, u"MainWindow/maximized"_s))
        setWindowState(windowState() | Qt::WindowMaximized);
}

QString MainWindow::currentCategory() const
{
    // With no valid tree index, the result is an empty string.
    return current_category_tree_index.isValid() ? current_category_tree_index.data().toString() : QString();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // close() goes through closeEvent, so Escape acts like the window's close button.
        close();
        return;
    }
    MainWindow_Ui::keyPressEvent(event);
}

}  // namespace zdm::gui
