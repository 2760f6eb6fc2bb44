#pragma once
// The main window: owner of the three databases, the running download
// sessions, the background threads and the child windows. Its concerns live
// in one file each; this one builds the window and its state at start.

#include "engine/session_host.h"
#include "media/video_finder.h"
#include "forms/mainwindow_ui.h"
#include "mainwindow/action_table.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/process_state.h"
#include "mainwindow/session_registry.h"
#include "support/program_location.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QApplication;
class QSettings;
class QSystemTrayIcon;
class QThread;

namespace zdm {
class PluginsDB;
class TempDB;
class ZelvaronixDB;
class DownloadSession;
}  // namespace zdm

namespace zdm::gui {

class Bubble;
class CheckDownloadInfoThread;
class NotificationQueue;

class MainWindow : public MainWindow_Ui, public MediaJobHost {
    Q_OBJECT
public:
    // Builds the window and its state (it does not show the window).
    MainWindow(bool start_in_tray, QApplication &app, QSettings &settings, QWidget *parent = nullptr);
    ~MainWindow() override;

    // SessionHost
    ZelvaronixDB &database() override { return *zelvaronix_db; }
    TempDB &tempDatabase() override { return *temp_db; }
    void registerThread(QThread *thread) override;
    void notifySend(const QString &title, const QString &text, int milliseconds, const QString &sign) override;
    // MediaJobHost
    void startDownloadSession(const QString &gid, std::unique_ptr<DownloadSession> session) override;
    bool shuttingDown() const override { return shutdown_notification.load() != 0; }

    // Rebuilds the tool bar and both context menus for `category` and sets
    // the enabled state of the five queue actions.
    void toolBarAndContextMenuItems(const QString &category);
    // Switches every icon to the theme `theme`.
    void changeIcon(const QString &theme);

    // The category shown in the download list.
    QString currentCategory() const;

    // Open a new About window or log window, kept in about_window_list or
    // logwindow_list.
    void openAbout();
    void showLog();

    // The running sessions, the thread list, the progress windows, the
    // makers of the child windows and the gate of the actions.
    SessionRegistry &sessions() { return download_sessions_list_; }
    ThreadRegistry &threadPool() { return thread_pool_; }
    ProgressWindows &progressWindows() { return progress_windows_; }
    WindowMakers &windowMakers() { return window_makers_; }
    ActionGate &actionGate() { return action_gate_; }
    // Connects an action of the window (and its shortcut) to its operation.
    // `available` tells whether it can do anything at the moment (for
    // example, whether its dialog exists).
    template <typename Operation>
    void connectOperation(QAction *action, Operation operation, std::function<bool()> available = {})
    {
        action_gate_.connectOperation(action, shortcutOf(action), this, std::move(operation), std::move(available));
    }

    // Status polling (main_window_polling.cpp).
    void checkDownloadInfo(const RecordList &records);
    // Runs `second_half` once the polling thread has granted the table lock
    // (at once when it holds it already) and releases the lock after it.
    void runLocked(std::function<void()> second_half);
    // Removes the first session of `gid` once it has closed, off the
    // interface thread.
    void removeSession(const QString &gid);

    // Download commands (main_window_commands.cpp).
    QString gidGenerator();
    void addLinkButtonPressed();
    void callBack(Record add_link_dictionary, bool download_later, const QString &category);
    void spiderUpdate(const Record &probe);
    void resumeButtonPressed();
    void pauseButtonPressed();
    void stopButtonPressed();
    // Makes a session for `add_link_dictionary`, enters it and starts its thread.
    void startDownload(const QString &gid, const Record &add_link_dictionary);

    // Child windows of a download (main_window_windows.cpp).
    void propertiesButtonPressed();
    void propertiesCallback(const Record &add_link_dictionary, const QString &gid, const QString &category,
                            const std::optional<Record> &video_finder_dictionary);
    void progressButtonPressed();
    void progressBarOpen(const QString &gid);

    // Preferences (main_window_preferences.cpp): a new dialog each time;
    // showHiddenWindow shows the window hidden in the tray again.
    void openPreferences();
    void showHiddenWindow();
    QPointer<QWidget> preferenceswindow;

    // Selection (main_window_selection.cpp).
    QList<int> userSelectedRows() const;
    std::optional<int> selectedRow() const;
    void checkSelectedRow();
    void selectDownloads();

    QSettings &zelvaronix_setting;
    QApplication &zelvaronix_main;
    std::unique_ptr<PluginsDB> plugins_db;
    std::unique_ptr<ZelvaronixDB> zelvaronix_db;
    std::unique_ptr<TempDB> temp_db;

    // Queue runners of this process by category; a runner reports whether it
    // runs through its boolean property "start".
    QMap<QString, QPointer<QObject>> queue_list_dict;
    QMap<QString, QPointer<QObject>> video_finder_threads_dict;
    QStringList all_video_finder_gid_list;
    QStringList all_video_finder_video_gid_list;
    QStringList all_video_finder_audio_gid_list;

    QList<QPointer<QWidget>> addlinkwindows_list;
    QList<QPointer<QWidget>> propertieswindows_list;
    QList<QPointer<QWidget>> afterdownload_list;
    QList<QPointer<QWidget>> text_queue_window_list;
    QList<QPointer<QWidget>> about_window_list;
    QList<QPointer<QWidget>> plugin_queue_window_list;
    QList<QPointer<QWidget>> logwindow_list;
    QList<QPointer<QWidget>> capturekeywindows_list;

    bool multi_items_selected = false;
    bool show_queue_panel = true;
    int ongoing_downloads = 0;
    QModelIndex current_category_tree_index;

    QString os_type;
    QString desktop_env;
    QString config_folder;
    QString zelvaronix_tmp;
    QString plugin_ready;
    QString show_window_file;

    ExecPath exec_dictionary;
    QString exec_file_path;
    bool is_bundle = false;
    bool is_test = false;

    QSystemTrayIcon *system_tray_icon = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setUpTray(bool start_in_tray);
    void applyBarsAndPanel();
    void logExecutablePath();
    void openDatabases();
    void fillCategoryTree();
    void prepareQueuePanel();
    void restoreGeometryAndColumns();
    void connectContextMenus();
    void connectHelpWindows();
    void connectPreferences();
    void probeMediaLibrary();
    void startThreads();
    void connectCommands();
    void endThreads();
    // Refills the list with the downloads of `category`, in its order.
    void fillDownloadTable(const QString &category);
    // Shows `category` in the tree and the list (refilled when another
    // category was shown).
    void showCategory(const QString &category);
    // The end of a download in checkDownloadInfo.
    void downloadEnded(const Record &record, bool job_member);
    void checkFreeSpace(const Record &record);
    void openAfterDownload(const Record &record);
    QString gidOfRow(int row) const;
    // A job part's partner and job record, when `gid` belongs to a job.
    std::optional<Record> jobRecordOf(const QString &gid);
    void showVideoFinderPanel(const QString &gid);
    // Shows, raises and activates the progress window of `gid`; opens one
    // when it has none and `open_when_missing`.
    void raiseProgressWindow(const QString &gid, bool open_when_missing);
    // The first selected row for a command on single downloads: disables
    // `action`, and says `refusal` + category for a row of a queue.
    std::optional<int> singleDownloadRow(QAction *action, const char *refusal);

    Bubble *bubble_ = nullptr;
    std::unique_ptr<NotificationQueue> notifications_;
    std::jthread media_probe_;
    SessionRegistry download_sessions_list_;
    ThreadRegistry thread_pool_;
    ProgressWindows progress_windows_;
    WindowMakers window_makers_;
    ActionGate action_gate_;
    CheckDownloadInfoThread *polling_thread_ = nullptr;
};

// The width key and default width of each column that has one; the rest
// (8 "Gid", 9 "Link") are always hidden.
struct ColumnSetting {
    int column;
    int default_width;
};
const QList<ColumnSetting> &columnSettings();

}  // namespace zdm::gui
