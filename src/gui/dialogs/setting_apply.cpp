// OK of the preferences dialog: every value is stored, and what can change
// at once changes on the running main window and its open windows.

#include "dialogs/setting.h"

#include "desktop/startup.h"
#include "dialogs/about_window.h"
#include "dialogs/after_download.h"
#include "dialogs/link_options_window.h"
#include "dialogs/log_window.h"
#include "dialogs/progress.h"
#include "dialogs/text_queue.h"
#include "dialogs/video_finder_progress.h"
#include "forms/customized_widgets.h"
#include "init/initialization.h"
#include "mainwindow/main_window.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"
#include "support/osCommands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QDir>
#include <QFontComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QSystemTrayIcon>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// Gives an open window the icons of `theme`, by its class; a window of a
// class not named here takes them through its invokable changeIcon.
void changeWindowIcon(QWidget *window, const QString &theme)
{
    // The casts are tried in this order and the first match wins, so a TextQueue, being a
    // LinkQueueWindow, takes LinkQueueWindow::changeIcon. Any other class is reached by name
    // through Qt's meta-object call. If that class has no invokable changeIcon, the call returns
    // false, Qt prints a warning, and the result is ignored here.
    if (auto *log = dynamic_cast<LogWindow *>(window))
        log->changeIcon(theme);
    else if (auto *about = dynamic_cast<AboutWindow *>(window))
        about->changeIcon(theme);
    else if (auto *link = dynamic_cast<LinkOptionsWindow *>(window))
        link->changeIcon(theme);
    else if (auto *after = dynamic_cast<AfterDownloadWindow *>(window))
        after->changeIcon(theme);
    else if (auto *job = dynamic_cast<VideoFinderProgressWindow *>(window))
        job->changeIcon(theme);
    else if (auto *progress = dynamic_cast<ProgressWindow *>(window))
        progress->changeIcon(theme);
    else if (auto *queue = dynamic_cast<LinkQueueWindow *>(window))
        queue->changeIcon(theme);
    else
        QMetaObject::invokeMethod(window, "changeIcon", Q_ARG(QString, theme));
}

}  // namespace

// The order matters. applyWindowOptions may tick the tray box before it reads it. askForRestart
// compares the store's current values with snapshot_, so it must come after every setter. sync
// writes everything before close().
void PreferencesWindow::okPushButtonPressed()
{
    storeDownloadOptions();
    applyIcons();
    applyLook();
    applyWindowOptions();
    applyColumnsAndShortcuts();
    askForRestart();
    prefs_.sync();
    close();
}

void PreferencesWindow::storeDownloadOptions()
{
    prefs_.set(key::max_tries, tries_spinBox->value());
    prefs_.set(key::chunk_size, chunk_size_spinBox->value());
    prefs_.set(key::retry_wait, wait_spinBox->value());
    prefs_.set(key::timeout, time_out_spinBox->value());
    prefs_.set(key::connections, connections_spinBox->value());
    prefs_.set(key::download_path, download_folder_lineEdit->text());
    prefs_.set(key::sound_volume, volume_dial->value());
    prefs_.set(key::notification, notification_comboBox->currentText());
    // The field is split at ':' and a missing part counts as "0". For example, "23:45" stores
    // ("23", "45") and "7" stores ("7", "0").
    const QStringList wait_queue = wait_queue_time->text().split(u':');
    prefs_.setWaitQueue(wait_queue.value(0, u"0"_s), wait_queue.value(1, u"0"_s));
    prefs_.set(key::dont_check_certificate, dont_check_certificate_checkBox->isChecked());
    prefs_.set(key::look_for_checksum_files, look_for_checksum_files_checkBox->isChecked());
    prefs_.set(key::dont_show_addlinkwindow, dont_show_add_link_window_checkBox->isChecked());
}

void PreferencesWindow::applyIcons()
{
    // The theme is always stored, but open windows are re-iconed only when it differs from
    // current_icon_.
    const QString theme = icon_comboBox->currentText();
    prefs_.set(key::icons, theme);
    if (theme != current_icon_)
        changeIconOfOpenWindows(parent_, theme);

    // The combo's text is the pixel size. For example, "24" makes both tool bars 24×24. Both bars
    // are set because toolBar2 is the one shown when the menu bar is hidden.
    const int size = icons_size_comboBox->currentText().toInt();
    prefs_.set(key::toolbar_icon_size, size);
    for (QToolBar *bar : {parent_.toolBar, parent_.toolBar2})
        bar->setIconSize(QSize(size, size));
}

void PreferencesWindow::applyLook()
{
    const QString style = style_comboBox->currentText();
    const QString color_scheme = color_comboBox->currentText();
    prefs_.set(key::style, style);
    prefs_.set(key::locale, chosenLocale());
    prefs_.set(key::color_scheme, color_scheme);
    // A stored family this system lacks shows as another one; it stays
    // stored unless the user picked a font.
    const QString family = fontComboBox->currentFont().key().section(u',', 0, 0);
    // QFont::key() begins with the family before the first comma. For example, "Sans Serif,10,…"
    // gives "Sans Serif".
    if (family != opening_font_family_)
        prefs_.set(key::font, family);
    prefs_.set(key::font_size, font_size_spinBox->value());
    prefs_.set(key::custom_font, font_checkBox->isChecked());

    // The look changes at once as well (the rest of the restart-bound
    // changes wait for the next start): a named style of Qt, then the
    // colour scheme's style sheet, or none.
    if (style != snapshot_.value(QString(key::style.name)) && style != u"System"_s &&
        QStyleFactory::keys().contains(style))
        QApplication::setStyle(style);
    // The sheet is reapplied when either the style or the scheme differs from snapshot_. A change
    // of style alone therefore also reapplies the sheet of the unchanged scheme.
    if (style != snapshot_.value(QString(key::style.name)) ||
        color_scheme != snapshot_.value(QString(key::color_scheme.name)))
        qApp->setStyleSheet(styleSheetFor(color_scheme));
}

void PreferencesWindow::applyWindowOptions()
{
    // Qt notifications are shown by the tray icon.
    if (notification_comboBox->currentText() == u"QT notification"_s)
        enable_system_tray_checkBox->setChecked(true);
    prefs_.set(key::browser_zelvaronix, start_zelvaronix_checkBox->isChecked());
    prefs_.set(key::hide_window, hide_window_checkBox->isChecked());

    // This is read after the forced tick above, so choosing "QT notification" also stores
    // tray_icon as true and shows the icon.
    const bool tray = enable_system_tray_checkBox->isChecked();
    prefs_.set(key::tray_icon, tray);
    // The tray icon, the minimize action and the tray action all follow the one checkbox.
    parent_.system_tray_icon->setVisible(tray);
    parent_.minimizeAction->setEnabled(tray);
    parent_.trayAction->setChecked(tray);

    prefs_.set(key::after_dialog, after_download_checkBox->isChecked());

    const bool menu_bar = show_menubar_checkbox->isChecked();
    prefs_.set(key::show_menubar, menu_bar);
    parent_.menubar->setVisible(menu_bar);
    // The menu bar and toolBar2 are kept opposite, so exactly one of them is visible.
    parent_.toolBar2->setVisible(!menu_bar);
    parent_.showMenuBarAction->setChecked(menu_bar);

    const bool side_panel = show_sidepanel_checkbox->isChecked();
    prefs_.set(key::show_sidepanel, side_panel);
    parent_.category_tree_qwidget->setVisible(side_panel);
    parent_.showSidePanelAction->setChecked(side_panel);

    prefs_.set(key::show_progress, show_progress_window_checkbox->isChecked());

    const bool startup = startup_checkbox->isChecked();
    prefs_.set(key::startup, startup);
    // The startup entry is reconciled with checkStartUp(): it is added only when absent and
    // removed only when present, so pressing OK again does not add it twice.
    if (startup && !checkStartUp())
        addStartUp(parent_.exec_dictionary);
    else if (!startup && checkStartUp())
        removeStartUp();

    const bool awake = keep_awake_checkBox->isChecked();
    prefs_.set(key::awake, awake);
    // This mirrors the choice into the main window's own keep-awake checkbox so both show the same
    // state.
    parent_.keep_awake_checkBox->setChecked(awake);

    prefs_.set(key::check_clipboard, check_clipboard_checkBox->isChecked());

    const bool subfolders = subfolder_checkBox->isChecked();
    prefs_.set(key::subfolder, subfolders);
    const QString folder = download_folder_lineEdit->text();
    // The folder is created on every OK, even when it is unchanged.
    osCommands::makeDirs(folder);
    if (subfolders) {
        // Each subfolder name k becomes folder/k through QDir::filePath.
        for (const QString &kind : kKindSubfolders)
            osCommands::makeDirs(QDir(folder).filePath(kind));
    }

    prefs_.set(key::sound, enable_notifications_checkBox->isChecked());
}

void PreferencesWindow::applyColumnsAndShortcuts()
{
    for (auto it = column_checkBoxes.cbegin(); it != column_checkBoxes.cend(); ++it) {
        // column_checkBoxes is keyed by column index. Each column is stored as shown and hidden in
        // the table when its box is unticked.
        prefs_.setColumnShown(it.key(), it.value()->isChecked());
        parent_.download_table->setColumnHidden(it.key(), !it.value()->isChecked());
    }

    // Each shortcut takes its row's sequence now, and keeps it: the next
    // start reads it from the store.
    const QList<ShortcutKey> &keys = shortcutKeys();
    // Rows of shortcut_list_ line up with shortcutKeys() by index. A missing row gives an empty
    // string, which is stored and makes an empty QKeySequence, leaving that shortcut with no key.
    for (qsizetype row = 0; row < keys.size(); ++row) {
        const QString sequence = shortcut_list_.value(row);
        prefs_.setShortcut(keys.at(row), sequence);
        // Every action entry whose shortcut_key names this key gets the sequence. Actions without
        // a live QShortcut are skipped.
        for (const ActionEntry &entry : parent_.actionEntries()) {
            if (entry.shortcut_key != keys.at(row).name)
                continue;
            if (QShortcut *live = parent_.shortcutOf(entry.action))
                live->setKey(QKeySequence(sequence, QKeySequence::PortableText));
        }
    }

    prefs_.set(key::video_finder_max_links, max_links_spinBox->value());
}

void PreferencesWindow::askForRestart()
{
    const QMap<QString, QString> now = prefs_.snapshot();
    bool changed = false;
    // Only keys in restartKeys() count. The || stops comparing after the first difference.
    for (const QString &name : restartKeys())
        changed = changed || now.value(name) != snapshot_.value(name);
    if (!changed)
        return;
    // The box is modal and parented to the dialog. exec() blocks, so the dialog only closes after
    // the user dismisses it.
    QMessageBox box(
        QMessageBox::Information, setting_src_ui_tr::tr("Restart Zelvaronix!"),
        setting_src_ui_tr::tr("<b><center>Restart Zelvaronix Please!</center></b><br><center>Some changes take effect "
                              "after restarting Zelvaronix</center>"),
        QMessageBox::Ok, this);
    box.setObjectName(u"restart_messageBox"_s);
    box.exec();
}

void changeIconOfOpenWindows(MainWindow &window, const QString &theme)
{
    // The main window is re-iconed first, then the progress windows and every window still open in
    // the lists below.
    window.changeIcon(theme);
    QList<QWidget *> windows = window.progressWindows().windows();
    for (const QList<QPointer<QWidget>> *list :
         {&window.logwindow_list, &window.about_window_list, &window.addlinkwindows_list,
          &window.propertieswindows_list, &window.afterdownload_list, &window.text_queue_window_list,
          &window.plugin_queue_window_list}) {
        // A QPointer becomes null once its window is deleted, so closed windows are skipped.
        for (const QPointer<QWidget> &open : *list) {
            if (open)
                windows << open.data();
        }
    }
    // All windows are gathered before any is changed.
    for (QWidget *open : windows)
        changeWindowIcon(open, theme);
}

}  // namespace zdm::gui
