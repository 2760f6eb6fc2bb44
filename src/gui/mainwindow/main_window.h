#pragma once
// The main window: owner of the three databases, the running download
// sessions, the background threads and the child windows. Its concerns live
// in one file each; this one builds the window and its state at start.

#include "engine/session_host.h"
#include "media/video_finder.h"
#include "forms/mainwindow_ui.h"
#include "mainwindow/action_table.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/intake_threads.h"
#include "mainwindow/process_state.h"
#include "mainwindow/queue_runner.h"
#include "mainwindow/session_registry.h"
#include "support/program_location.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QApplication;
class QSettings;
class QStandardItem;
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
class ExitSequence;
class NotificationQueue;
class Queue;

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
    // Probes the name and size of a download that waits (spiderUpdate shows them).
    void startSpider(const Record &add_link_dictionary);
    void resumeButtonPressed();
    void pauseButtonPressed();
    void stopButtonPressed();
    // Makes a session for `add_link_dictionary`, enters it and starts its thread.
    void startDownload(const QString &gid, const Record &add_link_dictionary);
    // Enters `session` into the running sessions and starts its thread;
    // callable from any thread.
    std::shared_ptr<DownloadSession> enterSession(const QString &gid, std::unique_ptr<DownloadSession> session);

    // Queues (main_window_queues.cpp).
    // Asks for a name and creates the queue; its name, or no value.
    std::optional<QString> createQueue();
    void removeQueue();
    void categoryTreeSelected(const QModelIndex &index);
    void queuePanelWidget(const QString &category);
    void startFrame();
    void endFrame();
    void afterFrame();
    void showQueuePanelOptions();
    void limitDialIsChanged(int value);
    void limitDialIsReleased();
    void afterPushButtonPressed();
    void startQueue();
    void stopQueue();
    void addToQueue(const QString &category);
    void moveUpSelected();
    void moveDownSelected();
    // The job thread of a queue's video-and-audio job, started unless a
    // thread of the job still runs (then no value).
    VideoFinder *startQueueJobThread(const Record &job);
    // How often the runners of queues started from now on look at their downloads.
    QueueTiming &queueTiming() { return queue_timing_; }

    // Sorting and clearing the list (main_window_sorting.cpp).
    void sortByName();
    void sortBySize();
    void sortByStatus();
    void sortByFirstTry();
    void sortByLastTry();
    void clearDownloadList();

    // Removing, opening and moving downloads (main_window_removing.cpp).
    void removeSelected();
    void deleteSelected();
    void openFile();
    void openDownloadFolder();
    void openDefaultDownloadFolder();
    void moveSelectedDownloads();

    // Child windows of a download (main_window_windows.cpp).
    void propertiesButtonPressed();
    void propertiesCallback(const Record &add_link_dictionary, const QString &gid, const QString &category,
                            const std::optional<Record> &video_finder_dictionary);
    void progressButtonPressed();
    void progressBarOpen(const QString &gid);

    // Media downloads (main_window_media.cpp).
    void showVideoFinderAddLinkWindow(const Record &video_dict = {});
    void videoFinderCallBack(const RecordList &records, bool download_later, const QString &category);
    void videoFinderCompleted(const Record &result);
    void muxingPushButtonPressed();

    // Preferences (main_window_preferences.cpp): a new dialog each time.
    void openPreferences();
    QPointer<QWidget> preferenceswindow;

    // Selection (main_window_selection.cpp).
    QList<int> userSelectedRows() const;
    std::optional<int> selectedRow() const;
    void checkSelectedRow();
    void selectDownloads();

    // Tray, menus and exit (main_window_tray.cpp).
    // The exit sequence; the program ends once it has run.
    void closeAction();
    void stopAllDownloads();
    void systemTrayPressed(int reason);
    void minMaxTray();
    void showMainWindow();
    void showTray();
    void showMenuBar();
    void showSidePanel();
    void keepAwake(bool flag);
    void keepAwakeCheckBoxToggled(bool checked);
    void reportIssue();
    void zelvaronixHelp();

    // Link intake (main_window_intake.cpp).
    void checkPluginCall();
    void pluginAddLink(const Record &plugin_add_link_dictionary);
    void pluginQueue(const RecordList &list_of_links);
    void importText();
    void importLinksFromClipboard();
    void importLinksFromClipboard2();
    void queueCallback(RecordList add_link_dictionary_list, const QString &category);

    QSettings &zelvaronix_setting;
    QApplication &zelvaronix_main;
    std::unique_ptr<PluginsDB> plugins_db;
    std::unique_ptr<ZelvaronixDB> zelvaronix_db;
    std::unique_ptr<TempDB> temp_db;

    // Queue runners of this process by category.
    QueueRunners queue_list_dict;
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
    // Tray, menus and exit; link intake.
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setUpTray(bool start_in_tray);
    void applyBarsAndPanel();
    void logExecutablePath();
    void openDatabases();
    void fillCategoryTree();
    QStandardItem *appendCategoryItem(const QString &category);
    void prepareQueuePanel();
    void restoreGeometryAndColumns();
    void connectContextMenus();
    void connectHelpWindows();
    void connectPreferences();
    void probeMediaLibrary();
    void startThreads();
    void connectCommands();
    // media jobs (main_window_media.cpp)
    void connectMediaJobs();
    // New download rows on top of the list when their category is shown.
    void showNewRows(const RecordList &rows, const QString &category);
    VideoFinder *startVideoFinder(const Record &job);
    void finishVideoFinderJob(const Record &result);
    void endThreads();
    // Tray, menus and exit; link intake.
    void connectTrayAndExit();
    void connectLinkIntake();
    void startWatchers();
    void setMinimizeEntry(bool window_shown);
    // One plug-in link: straight to "Single Downloads" when the user switched
    // the add-link dialog off, else the dialog.
    void takePluginLink(const Record &plugin_add_link_dictionary);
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

    // Queues, sorting, removing (their own files).
    void connectQueueCommands();
    void connectListCommands();
    void categoryTreeSelected2(const QPersistentModelIndex &index);
    // Swaps the selected rows with their neighbours (-1 up, +1 down).
    void moveSelected(int direction);
    void moveSelected2(int direction);
    void showEndedDownload(const Record &status);
    // Orders the shown rows by `before` (stable) and writes the order back.
    void sortRows(const std::function<bool(const DownloadRow &, const DownloadRow &)> &before);
    void removeOrDelete(bool delete_files);
    // Yes/No with the warning icon and "don't show this message again"
    // while the setting `key` allows it; a ticked box switches it off
    // whatever the answer. True for Yes (or when it does not ask).
    bool confirmWithWarning(const QString &key, const QString &question);
    // The path of the selected finished file, when it is there (else the
    // user is told why not).
    std::optional<QString> finishedFileOfSelection();
    void runLockedHalves();

    Bubble *bubble_ = nullptr;
    std::unique_ptr<NotificationQueue> notifications_;
    std::jthread media_probe_;
    SessionRegistry download_sessions_list_;
    ThreadRegistry thread_pool_;
    ProgressWindows progress_windows_;
    WindowMakers window_makers_;
    ActionGate action_gate_;
    CheckDownloadInfoThread *polling_thread_ = nullptr;
    // Second halves of locked commands waiting for the table, in order.
    std::deque<std::function<void()>> locked_halves_;
    QueueTiming queue_timing_;
    // The idle queue whose options the queue panel holds.
    QString queue_panel_loaded_for_;
    // Tray, menus and exit.
    std::unique_ptr<ExitSequence> exit_sequence_;
    KeepAwakeState keep_awake_;
};

// A new download's row: its name and status, "***" in the six progress
// columns, its gid and link, `date` as first and last try, its category.
Record newDownloadRow(const QString &gid, const QString &file_name, const QString &status, const QString &link,
                      const QString &category, const QString &date);

// The width key and default width of each column that has one; the rest
// (8 "Gid", 9 "Link") are always hidden.
struct ColumnSetting {
    int column;
    int default_width;
};
const QList<ColumnSetting> &columnSettings();

}  // namespace zdm::gui
