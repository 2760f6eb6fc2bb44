/*
 * Declares the preferences form as a widget whose constructor builds every page and the bottom
 * button row itself, storing a public pointer to each field so other code can read and set them.
 * The private builders fill those pointers page by page; each is null only until construction
 * ends. Column check boxes are kept in a map keyed by column number instead of separate fields.
 * The settings object is held by reference and used during construction for the locale and the
 * icon prefix.
 */
#pragma once
// The preferences form: seven tabs of settings and the buttons "Defaults",
// "Cancel" and "OK" (context "setting_ui_tr"). Fields carry the text of
// their label as their accessible name.

#include <QMap>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDial;
class QFontComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace zdm::gui {

class MyQDateTimeEdit;

class Setting_Ui : public QWidget {
    Q_OBJECT
public:
    // `settings` is kept by reference in settings_, so it must outlive the form.
    explicit Setting_Ui(QSettings &settings, QWidget *parent = nullptr);

    QTabWidget *setting_tabWidget = nullptr;

    // "Download Options"
    QWidget *download_options_tab = nullptr;
    QSpinBox *tries_spinBox = nullptr;
    QSpinBox *wait_spinBox = nullptr;
    QSpinBox *time_out_spinBox = nullptr;
    QSpinBox *connections_spinBox = nullptr;
    QSpinBox *chunk_size_spinBox = nullptr;
    // Built in buildDownloadOptionsTab with the display format H:mm.
    MyQDateTimeEdit *wait_queue_time = nullptr;
    QCheckBox *dont_check_certificate_checkBox = nullptr;
    QCheckBox *look_for_checksum_files_checkBox = nullptr;

    // "Save As"
    QWidget *save_as_tab = nullptr;
    QLineEdit *download_folder_lineEdit = nullptr;
    QPushButton *download_folder_pushButton = nullptr;
    QCheckBox *subfolder_checkBox = nullptr;

    // "Notifications"
    QWidget *notifications_tab = nullptr;
    QCheckBox *enable_notifications_checkBox = nullptr;
    QFrame *volume_frame = nullptr;
    QLabel *volume_label = nullptr;
    QDial *volume_dial = nullptr;
    // formField does not return the labels it makes, so this one is fetched back from its form
    // row.
    QLabel *notification_label = nullptr;
    QComboBox *notification_comboBox = nullptr;

    // "Preferences"
    QWidget *style_tab = nullptr;
    QComboBox *style_comboBox = nullptr;
    QComboBox *lang_comboBox = nullptr;
    QComboBox *color_comboBox = nullptr;
    QComboBox *icon_comboBox = nullptr;
    QComboBox *icons_size_comboBox = nullptr;
    QCheckBox *font_checkBox = nullptr;
    QFontComboBox *fontComboBox = nullptr;
    QSpinBox *font_size_spinBox = nullptr;
    QCheckBox *start_zelvaronix_checkBox = nullptr;
    QCheckBox *hide_window_checkBox = nullptr;
    QCheckBox *enable_system_tray_checkBox = nullptr;
    QCheckBox *after_download_checkBox = nullptr;
    QCheckBox *show_menubar_checkbox = nullptr;
    QCheckBox *show_sidepanel_checkbox = nullptr;
    QCheckBox *show_progress_window_checkbox = nullptr;
    QCheckBox *startup_checkbox = nullptr;
    QCheckBox *keep_awake_checkBox = nullptr;
    QCheckBox *check_clipboard_checkBox = nullptr;
    QCheckBox *dont_show_add_link_window_checkBox = nullptr;

    // "Columns Customization": the box of each column that can be hidden.
    QWidget *columns_tab = nullptr;
    QMap<int, QCheckBox *> column_checkBoxes;

    // "Video Finder Options"
    QWidget *video_finder_tab = nullptr;
    QSpinBox *max_links_spinBox = nullptr;

    // "Shortcuts"
    QWidget *shortcut_tab = nullptr;
    // Starts with no rows and two columns, Action and Shortcut.
    QTableWidget *shortcut_table = nullptr;

    QPushButton *defaults_pushButton = nullptr;
    QPushButton *cancel_pushButton = nullptr;
    QPushButton *ok_pushButton = nullptr;

protected:
    QSettings &settings_;

private:
    // Each builder adds one page. The constructor runs them in the order declared here, with
    // buildButtons last.
    void buildDownloadOptionsTab();
    void buildSaveAsTab();
    void buildNotificationsTab();
    void buildStyleTab();
    void buildColumnsTab();
    void buildVideoFinderTab();
    void buildShortcutTab();
    void buildButtons(QVBoxLayout *layout);
};

}  // namespace zdm::gui
