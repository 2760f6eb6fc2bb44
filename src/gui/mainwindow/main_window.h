#pragma once
// The main window: owner of the three databases, the running download
// sessions, the background threads and the child windows. Its concerns live
// in one file each; this one builds the window and its state at start.

#include "engine/session_host.h"
#include "forms/mainwindow_ui.h"
#include "mainwindow/process_state.h"
#include "support/program_location.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>

#include <memory>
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

// A running session and the download it serves.
struct SessionRecord {
    QString gid;
    std::shared_ptr<DownloadSession> download_session;
};

class MainWindow : public MainWindow_Ui, public SessionHost {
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

    QSettings &zelvaronix_setting;
    QApplication &zelvaronix_main;
    std::unique_ptr<PluginsDB> plugins_db;
    std::unique_ptr<ZelvaronixDB> zelvaronix_db;
    std::unique_ptr<TempDB> temp_db;

    QList<SessionRecord> download_sessions_list;
    QList<QThread *> threadPool;
    // Queue runners of this process by category; a runner reports whether it
    // runs through its boolean property "start".
    QMap<QString, QPointer<QObject>> queue_list_dict;
    QMap<QString, QPointer<QObject>> video_finder_threads_dict;
    QStringList all_video_finder_gid_list;
    QStringList all_video_finder_video_gid_list;
    QStringList all_video_finder_audio_gid_list;

    QList<QPointer<QWidget>> progress_window_list;
    QHash<QString, int> progress_window_list_dict;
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
    void fillDownloadTable();
    void prepareQueuePanel();
    void restoreGeometryAndColumns();
    void connectContextMenus();
    void connectHelpWindows();
    void probeMediaLibrary();

    Bubble *bubble_ = nullptr;
    std::jthread media_probe_;
};

// The width key and default width of each column that has one; the rest
// (8 "Gid", 9 "Link") are always hidden.
struct ColumnSetting {
    int column;
    int default_width;
};
const QList<ColumnSetting> &columnSettings();

}  // namespace zdm::gui
