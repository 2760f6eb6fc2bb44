#pragma once
// The form of the main window: every widget, column, menu, action, tool bar
// and shortcut with its object name and text (context "mainwindow_ui_tr").
// The behaviour lives in MainWindow, which inherits this class.

#include "forms/customized_widgets.h"
#include "forms/download_table.h"

#include <QMainWindow>
#include <QString>

#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDial;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSettings;
class QShortcut;
class QSplitter;
class QStandardItemModel;
class QStatusBar;
class QToolBar;
class QWidget;

namespace zdm::gui {

// An action of the window with the icon it takes from every theme (empty:
// none), and the key of its shortcut inside "settings/shortcuts" (empty: none).
struct ActionEntry {
    QAction *action;
    QString icon;
    QString shortcut_key;
};

class MainWindow_Ui : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow_Ui(QSettings &settings, QWidget *parent = nullptr);

    // The actions in the order of the action table, with icons and shortcut keys.
    const std::vector<ActionEntry> &actionEntries() const { return action_entries_; }
    // Gives every action (and the menu button) its icon from the theme of `icons`.
    void setActionIcons(const QString &icons);
    // Gives `action` another icon name (kept for later theme changes).
    void setActionIconName(QAction *action, const QString &icon);

    QString icons;  // ":/" + theme + "/"

    // Central area and side panel
    QSplitter *horizontal_splitter = nullptr;
    QWidget *category_tree_qwidget = nullptr;
    CategoryTreeView *category_tree = nullptr;
    QStandardItemModel *category_tree_model = nullptr;
    QWidget *queue_panel_widget = nullptr;
    QPushButton *queue_panel_show_button = nullptr;
    QFrame *queue_panel_widget_frame = nullptr;
    QFrame *start_end_frame = nullptr;
    QCheckBox *start_checkBox = nullptr;
    QFrame *start_frame = nullptr;
    MyQDateTimeEdit *start_time_qDataTimeEdit = nullptr;
    QCheckBox *end_checkBox = nullptr;
    QFrame *end_frame = nullptr;
    MyQDateTimeEdit *end_time_qDateTimeEdit = nullptr;
    QCheckBox *reverse_checkBox = nullptr;
    QFrame *limit_after_frame = nullptr;
    QFrame *limit_frame = nullptr;
    QDial *limit_dial = nullptr;
    QLabel *limit_label = nullptr;
    QCheckBox *after_checkBox = nullptr;
    QFrame *after_frame = nullptr;
    QComboBox *after_comboBox = nullptr;
    QPushButton *after_pushButton = nullptr;
    QCheckBox *keep_awake_checkBox = nullptr;

    // Table area
    QSplitter *vertical_splitter = nullptr;
    DownloadTableWidget *download_table = nullptr;
    QMenu *tablewidget_menu = nullptr;
    QMenu *sendMenu = nullptr;
    QMenu *category_tree_menu = nullptr;
    QWidget *video_finder_widget = nullptr;
    QPushButton *muxing_pushButton = nullptr;
    QLabel *video_label = nullptr;
    QLabel *audio_label = nullptr;
    QLabel *video_finder_status_label = nullptr;
    QLabel *muxing_status_label = nullptr;

    // Menus, tool bars, status bar
    QMenuBar *menubar = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *sortMenu = nullptr;
    QMenu *downloadMenu = nullptr;
    QMenu *queueMenu = nullptr;
    QMenu *videoFinderMenu = nullptr;
    QMenu *helpMenu = nullptr;
    MenuWidget *qmenu = nullptr;
    QToolBar *toolBar = nullptr;
    QToolBar *toolBar2 = nullptr;
    QStatusBar *statusbar = nullptr;

    // Actions
    QAction *videoFinderAddLinkAction = nullptr;
    QAction *stopAllAction = nullptr;
    QAction *sort_file_name_Action = nullptr;
    QAction *sort_file_size_Action = nullptr;
    QAction *sort_first_try_date_Action = nullptr;
    QAction *sort_last_try_date_Action = nullptr;
    QAction *sort_download_status_Action = nullptr;
    QAction *trayAction = nullptr;
    QAction *showMenuBarAction = nullptr;
    QAction *showSidePanelAction = nullptr;
    QAction *minimizeAction = nullptr;
    QAction *addlinkAction = nullptr;
    QAction *addtextfileAction = nullptr;
    QAction *addFromClipboardAction = nullptr;
    QAction *resumeAction = nullptr;
    QAction *pauseAction = nullptr;
    QAction *stopAction = nullptr;
    QAction *propertiesAction = nullptr;
    QAction *progressAction = nullptr;
    QAction *openFileAction = nullptr;
    QAction *openDownloadFolderAction = nullptr;
    QAction *openDefaultDownloadFolderAction = nullptr;
    QAction *exitAction = nullptr;
    QAction *clearAction = nullptr;
    QAction *removeSelectedAction = nullptr;
    QAction *deleteSelectedAction = nullptr;
    QAction *moveSelectedDownloadsAction = nullptr;
    QAction *createQueueAction = nullptr;
    QAction *removeQueueAction = nullptr;
    QAction *startQueueAction = nullptr;
    QAction *stopQueueAction = nullptr;
    QAction *moveUpSelectedAction = nullptr;
    QAction *moveDownSelectedAction = nullptr;
    QAction *preferencesAction = nullptr;
    QAction *aboutAction = nullptr;
    QAction *issueAction = nullptr;
    QAction *logAction = nullptr;
    QAction *helpAction = nullptr;

    // The window-wide shortcuts, each named after its action + "_shortcut".
    std::vector<QShortcut *> shortcuts;
    QShortcut *shortcutOf(const QAction *action) const;

private:
    void buildSidePanel(QSettings &settings);
    QWidget *buildQueuePanel();
    QWidget *buildTableArea(QSettings &settings);
    void buildActions();
    QAction *makeAction(QAction *&member, const char *name, const char *icon, const char *text,
                        const char *status_tip, const char *shortcut_key = nullptr, bool translate_tip = true);
    void buildMenus();
    void buildToolBars(QSettings &settings);
    void buildShortcuts(QSettings &settings);

    std::vector<ActionEntry> action_entries_;
    QMenu *qmenu_button_menu_ = nullptr;
};

}  // namespace zdm::gui
