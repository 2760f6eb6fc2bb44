// The preferences dialog on a real main window: the lists that follow the
// style, OK's stores and live changes, shortcut capture, Defaults, Cancel,
// autostart in the test's HOME, the restart message, and pictures of every
// tab in both colour schemes.

#include "progress_windows_fixture.h"

#include "desktop/startup.h"
#include "dialogs/key_capturing.h"
#include "dialogs/progress.h"
#include "dialogs/setting.h"

#include <QAbstractSpinBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// Closes every message box that comes up, remembering its name and text,
// and answers a folder chooser with `folder`.
class ModalAnswers {
public:
    // Polls every 20 ms instead of answering once, so a box or chooser that a click opens is
    // handled from the event loop that keeps running while that click waits for it; the object
    // must exist before the click that opens the dialog.
    ModalAnswers()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    // One entry per closed box, in the order they were closed; tests count these entries to tell
    // whether a click raised a message.
    QStringList boxes;  // "<object name>: <text>"
    // Text typed into the chooser's file name line; if the test never sets it, an empty string is
    // typed.
    QString folder;
    // One title per answered chooser, so a test can check that exactly one chooser opened and what
    // it was called.
    QStringList chooser_titles;

private:
    // Looks only at the current active modal widget, so at most one dialog is answered per tick;
    // anything else that is modal is left alone.
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes << box->objectName() + u": "_s + box->text();
            box->accept();
        } else if (auto *chooser = qobject_cast<QFileDialog *>(modal); chooser && chooser->isVisible()) {
            chooser_titles << chooser->windowTitle();
            // The folder's whole path is typed as a person would (the
            // chooser starts with the old folder's name typed in). Closing
            // it as accepted skips the chooser's own look at the disk, which
            // on a busy machine may still be filling in its list.
            if (auto *typed = chooser->findChild<QLineEdit *>(u"fileNameEdit"_s))
                typed->setText(folder);
            static_cast<QDialog *>(chooser)->done(QDialog::Accepted);
        }
    }
    // Owned by value, so the polling stops when a test's ModalAnswers goes out of scope; each test
    // declares one just before the click it wants answered.
    QTimer timer_;
};

// Returns every entry text in row order, and an empty list for an empty box; tests compare whole
// lists, so order matters.
QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Builds every dialog against the fixture's settings_ store, so values a test writes there before
// opening are the ones the dialog reads.
class PreferencesTest : public MainWindowTest {
protected:
    // Each call builds a new dialog that reads the store again; the unique_ptr deletes it at the
    // end of the caller's scope.
    std::unique_ptr<gui::PreferencesWindow> openPreferences(gui::MainWindow &main)
    {
        return std::make_unique<gui::PreferencesWindow>(main, *settings_);
    }
    // Reads a key under the "settings/" group as text; a missing key gives an empty string.
    QString stored(const char *name) const
    {
        return settings_->value(u"settings/"_s + QString::fromLatin1(name)).toString();
    }
    // PortableText gives the "Ctrl+Q" spelling on every platform, the same spelling the shortcut
    // table shows.
    static QString shortcutText(gui::MainWindow &main, QAction *action)
    {
        return main.shortcutOf(action)->key().toString(QKeySequence::PortableText);
    }
};

TEST(PreferenceRules, StylesSchemesAndIconThemes)
{
    // Six names in, three kept in their input order ("Windows", "Fusion", "Adwaita"), and "System"
    // added last.
    EXPECT_EQ(gui::preferenceStyles({u"Windows"_s, u"Fusion"_s, u"bb10dark"_s, u"gtk2"_s, u"GTK"_s, u"Adwaita"_s}),
              (QStringList{u"Windows"_s, u"Fusion"_s, u"Adwaita"_s, u"System"_s}));
    // Only Fusion gets two schemes and an enabled list; Adwaita gets just "System" with the list
    // disabled.
    EXPECT_EQ(gui::colorSchemesFor(u"Fusion"_s).schemes, (QStringList{u"Dark Fusion"_s, u"Light Fusion"_s}));
    EXPECT_TRUE(gui::colorSchemesFor(u"Fusion"_s).enabled);
    EXPECT_EQ(gui::colorSchemesFor(u"Adwaita"_s).schemes, QStringList{u"System"_s});
    EXPECT_FALSE(gui::colorSchemesFor(u"Adwaita"_s).enabled);

    // Every theme known to the test, in the order iconThemesFor returns them when nothing is
    // filtered out.
    const QStringList all = {u"Breeze"_s, u"Breeze-Dark"_s, u"Papirus"_s, u"Papirus-Dark"_s, u"Papirus-Light"_s};
    struct Case {
        const char *style;
        const char *scheme;
        int size;
        QStringList themes;
    };
    // The toolbar size narrows the list as well as the scheme: Dark Fusion at 32 gives three
    // themes, at 48 only Breeze-Dark; Light Fusion drops Papirus-Light between 24 and 128; Windows
    // at 32 keeps all five.
    const Case cases[] = {
        {"Fusion", "Dark Fusion", 32, {u"Breeze-Dark"_s, u"Papirus-Dark"_s, u"Papirus"_s}},
        {"Fusion", "Dark Fusion", 48, {u"Breeze-Dark"_s}},
        {"Fusion", "Light Fusion", 24, {u"Breeze"_s, u"Papirus"_s, u"Papirus-Light"_s}},
        {"Fusion", "Light Fusion", 128, {u"Breeze"_s, u"Papirus"_s}},
        {"Adwaita-Dark", "System", 16, {u"Breeze-Dark"_s, u"Papirus-Dark"_s, u"Papirus"_s}},
        {"Adwaita", "System", 64, {u"Breeze"_s, u"Papirus"_s}},
        {"Windows", "System", 32, all},
        {"System", "System", 48, {u"Breeze"_s, u"Breeze-Dark"_s, u"Papirus"_s}},
    };
    // The stream message names the failing case, since all cases share one assertion line.
    for (const Case &c : cases) {
        EXPECT_EQ(gui::iconThemesFor(QString::fromLatin1(c.style), QString::fromLatin1(c.scheme), c.size), c.themes)
            << c.style << " " << c.scheme << " " << c.size;
    }
}

// Unlike the previous test, this goes through a real dialog: the stored style, scheme and size
// decide the lists when the dialog opens.
TEST_F(PreferencesTest, StyleDecidesColorSchemesAndIconThemes)
{
    struct Case {
        const char *style;
        const char *scheme;
        // Stored as text, the same way the dialog writes it back.
        const char *size;
        QStringList schemes;
        bool schemes_enabled;
        QStringList themes;
    };
    const Case cases[] = {
        {"Windows", "Dark Fusion", "32", {u"System"_s}, false,
         {u"Breeze"_s, u"Breeze-Dark"_s, u"Papirus"_s, u"Papirus-Dark"_s, u"Papirus-Light"_s}},
        {"Fusion", "Dark Fusion", "64", {u"Dark Fusion"_s, u"Light Fusion"_s}, true, {u"Breeze-Dark"_s}},
    };
    auto main = makeWindow();
    // A new dialog per case, because the lists are filled from the store when the dialog is built.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        // A stored "Dark Fusion" scheme under Windows is not offered; the scheme list falls back
        // to "System" and is disabled.
        settings_->setValue(u"settings/style"_s, QString::fromLatin1(c.style));
        settings_->setValue(u"settings/color-scheme"_s, QString::fromLatin1(c.scheme));
        settings_->setValue(u"settings/toolbar_icon_size"_s, QString::fromLatin1(c.size));
        auto dialog = openPreferences(*main);
        EXPECT_EQ(dialog->style_comboBox->currentText(), QString::fromLatin1(c.style));
        EXPECT_EQ(items(dialog->color_comboBox), c.schemes);
        EXPECT_EQ(dialog->color_comboBox->isEnabled(), c.schemes_enabled);
        EXPECT_EQ(items(dialog->icon_comboBox), c.themes);
    }

    // Switching the scheme and the size rebuilds the list; the theme in use
    // stays chosen while it is offered.
    settings_->setValue(u"settings/icons"_s, u"Papirus"_s);
    // The store still holds the last case: Fusion, Dark Fusion, size 64, now with Papirus as the
    // icon theme.
    auto dialog = openPreferences(*main);
    dialog->color_comboBox->setCurrentText(u"Light Fusion"_s);
    // Light Fusion at 64 offers Breeze and Papirus, so Papirus, which was not in the Dark Fusion
    // list, stays selected.
    EXPECT_EQ(items(dialog->icon_comboBox), (QStringList{u"Breeze"_s, u"Papirus"_s}));
    EXPECT_EQ(dialog->icon_comboBox->currentText(), u"Papirus"_s);
    // Under Windows at size 64 only three themes are offered, not the five iconThemesFor gives
    // Windows at size 32.
    dialog->style_comboBox->setCurrentText(u"Windows"_s);
    EXPECT_EQ(items(dialog->color_comboBox), QStringList{u"System"_s});
    EXPECT_EQ(items(dialog->icon_comboBox), (QStringList{u"Breeze"_s, u"Breeze-Dark"_s, u"Papirus"_s}));
}

TEST_F(PreferencesTest, OpeningFillsEveryTabFromTheStore)
{
    settings_->setValue(u"settings/max-tries"_s, u"12"_s);
    // The queue time is a list of an hour and a minute as text; "05" is read as 5, which gives
    // 1:05 below.
    settings_->setValue(u"settings/wait-queue"_s, QStringList{u"1"_s, u"05"_s});
    // 100 is stored but the dial shows 99, and the label text follows the dial.
    settings_->setValue(u"settings/sound-volume"_s, 100);
    settings_->setValue(u"settings/locale"_s, u"fa_IR"_s);
    settings_->setValue(u"settings/tray-icon"_s, u"no"_s);
    settings_->setValue(u"settings/column4"_s, u"no"_s);
    // Nested keys under "settings/" work the same way as top-level ones.
    settings_->setValue(u"settings/video_finder/max_links"_s, u"7"_s);
    settings_->setValue(u"settings/look-for-checksum-files"_s, u"no"_s);
    auto main = makeWindow();
    auto dialog = openPreferences(*main);
    // The stored locale is Persian: the dialog speaks it.
    const auto persian = [](const char *text) { return QCoreApplication::translate("setting_ui_tr", text); };
    // Guards the next checks: if no Persian text were loaded, the translated and English titles
    // would be equal and the title check would pass anyway.
    EXPECT_NE(persian("Preferences"), u"Preferences"_s);
    EXPECT_EQ(dialog->windowTitle(), persian("Preferences"));
    EXPECT_FALSE(dialog->look_for_checksum_files_checkBox->isChecked());
    EXPECT_EQ(dialog->setting_tabWidget->currentWidget(), dialog->style_tab);
    // Seven tabs; the screenshot test relies on the same count.
    EXPECT_EQ(dialog->setting_tabWidget->count(), 7);
    EXPECT_EQ(dialog->tries_spinBox->value(), 12);
    EXPECT_EQ(dialog->wait_queue_time->time(), QTime(1, 5));
    EXPECT_EQ(dialog->volume_dial->value(), 99);
    EXPECT_EQ(dialog->volume_label->text(), persian("Volume : ") + u"99"_s);
    EXPECT_EQ(dialog->lang_comboBox->currentData().toString(), u"fa_IR"_s);
    EXPECT_EQ(dialog->lang_comboBox->currentText(), QLocale(u"fa_IR"_s).nativeLanguageName());
    EXPECT_EQ(dialog->lang_comboBox->count(), 18);
    EXPECT_FALSE(dialog->enable_system_tray_checkBox->isChecked());
    EXPECT_TRUE(dialog->enable_notifications_checkBox->isChecked()) << "the tray leaves the sound alone";
    EXPECT_FALSE(dialog->column_checkBoxes.value(4)->isChecked());
    EXPECT_TRUE(dialog->column_checkBoxes.value(5)->isChecked());
    // Columns 8 and 9 have no check box; the map holds only the eleven columns listed.
    EXPECT_EQ(dialog->column_checkBoxes.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12}));
    EXPECT_EQ(dialog->max_links_spinBox->value(), 7);
    EXPECT_FALSE(dialog->fontComboBox->isEnabled()) << "custom font is off";
    // ASSERT, because rows 0 and 8 are read next and item() gives null for a row that does not
    // exist.
    ASSERT_EQ(dialog->shortcut_table->rowCount(), 9);
    EXPECT_EQ(dialog->shortcut_table->item(0, 0)->text(), persian("Quit"));
    EXPECT_EQ(dialog->shortcut_table->item(0, 1)->text(), u"Ctrl+Q"_s);
    EXPECT_EQ(dialog->shortcut_table->item(8, 0)->text(), persian("Import Links from Text File"));
    EXPECT_EQ(dialog->shortcut_table->item(8, 1)->text(), u"Ctrl+O"_s);
    // Every control has a name; a spin box's or font box's own line is part of it.
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        // Buttons, combo boxes, spin boxes, dials, line edits and tables count as controls that
        // must carry an accessible name.
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget) ||
                             qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QDial *>(widget) ||
                             qobject_cast<QLineEdit *>(widget) || qobject_cast<QTableWidget *>(widget);
        // Parts Qt draws inside a control: a spin box's line, a tab bar's
        // scroll arrows, a table's corner button.
        QWidget *parent = widget->parentWidget();
        // A widget whose parent is itself a control (or a tab bar) is part of that control and is
        // not checked on its own.
        const bool inner = qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QComboBox *>(parent) ||
                           qobject_cast<QTabBar *>(parent) || qobject_cast<QTableWidget *>(parent);
        if (control && !inner) {
            EXPECT_FALSE(widget->accessibleName().isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
    }
}

// Choosing Qt notifications forces the tray icon on when OK is pressed, even though the store said
// "no".
TEST_F(PreferencesTest, QtNotificationTurnsTheTrayIconOn)
{
    settings_->setValue(u"settings/tray-icon"_s, u"no"_s);
    auto main = makeWindow();
    ASSERT_FALSE(main->system_tray_icon->isVisible());
    auto dialog = openPreferences(*main);
    dialog->notification_comboBox->setCurrentText(u"QT notification"_s);
    // Made before the click so any box OK raises is closed and recorded; the last check expects
    // none.
    ModalAnswers answers;
    dialog->ok_pushButton->click();
    EXPECT_EQ(stored("tray-icon"), u"yes"_s);
    EXPECT_EQ(stored("notification"), u"QT notification"_s);
    // OK shows the tray icon and checks the main window's tray action, not only the stored value.
    EXPECT_TRUE(main->system_tray_icon->isVisible());
    EXPECT_TRUE(main->trayAction->isChecked());
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(u"; "_s).toStdString();
}

TEST_F(PreferencesTest, CapturedShortcutIsRefusedWhenTakenAndAppliedAndStoredOtherwise)
{
    auto main = makeWindow();
    auto dialog = openPreferences(*main);
    // Shown, and the tab made current, so mouse clicks reach the table's viewport.
    dialog->show();
    dialog->setting_tabWidget->setCurrentWidget(dialog->shortcut_tab);
    dialog->shortcut_table->selectRow(0);  // Quit, Ctrl+Q
    // Clicks then double-clicks row 0's shortcut cell, expects exactly one new capture window in
    // the main window's list, presses the given keys there and confirms with its OK button.
    const auto capture = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        const QRect cell = dialog->shortcut_table->visualItemRect(dialog->shortcut_table->item(0, 1));
        const int before = int(main->capturekeywindows_list.size());
        QTest::mouseClick(dialog->shortcut_table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(dialog->shortcut_table->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(main->capturekeywindows_list.size(), before + 1) << "a double click opens one capture window";
        // Returns early so a missing or wrongly typed window is never dereferenced.
        if (main->capturekeywindows_list.size() != before + 1)
            return;
        auto *window = qobject_cast<gui::KeyCapturingWindow *>(main->capturekeywindows_list.last());
        EXPECT_NE(window, nullptr);
        if (window == nullptr)
            return;
        EXPECT_EQ(window->windowTitle(), u"Preferences"_s);
        EXPECT_EQ(window->capture_label->text(), u"Press new keys"_s);
        QTest::keyClick(window, key, modifiers);
        // Read before OK, since OK closes the capture window.
        const QString shown = window->show_captured_keys_label->text();
        window->ok_pushButton->click();
        // The capture window may be deleted on close, so a null QPointer and a hidden window both
        // count as closed.
        const QPointer<QWidget> closed = main->capturekeywindows_list.last();
        EXPECT_TRUE(!closed || !closed->isVisible()) << "the capture window closes";
        EXPECT_FALSE(shown.isEmpty());
    };

    // Made before the first capture, since a refused shortcut raises a message box while the
    // capture window's OK is handled.
    ModalAnswers answers;
    // Ctrl+N is already on row 6, so it is refused with one box and neither row changes.
    capture(Qt::Key_N, Qt::ControlModifier);  // Add New Download Link has it
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_EQ(answers.boxes.first(), u"shortcut_used_messageBox: <b><center>This shortcut has been used before!"
                                     "                    Use another one!</center></b>"_s);
    EXPECT_EQ(dialog->shortcut_table->item(0, 1)->text(), u"Ctrl+Q"_s);
    EXPECT_EQ(dialog->shortcut_table->item(6, 1)->text(), u"Ctrl+N"_s);
    // Pressing the row's own Ctrl+Q is also refused: the box count goes from 1 to 2.
    capture(Qt::Key_Q, Qt::ControlModifier);  // its own
    EXPECT_EQ(answers.boxes.size(), 2);

    // Ctrl+Shift+K is free: no new box, the cell changes, but the main window keeps Ctrl+Q until
    // OK.
    capture(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(answers.boxes.size(), 2);
    EXPECT_EQ(dialog->shortcut_table->item(0, 1)->text(), u"Ctrl+Shift+K"_s);
    EXPECT_EQ(shortcutText(*main, main->exitAction), u"Ctrl+Q"_s) << "only OK applies it";
    // OK both applies the new key to the exit action and stores it under settings/shortcuts; other
    // actions keep theirs.
    dialog->ok_pushButton->click();
    EXPECT_EQ(shortcutText(*main, main->exitAction), u"Ctrl+Shift+K"_s);
    EXPECT_EQ(settings_->value(u"settings/shortcuts/quit_shortcut"_s).toString(), u"Ctrl+Shift+K"_s);
    EXPECT_EQ(shortcutText(*main, main->addlinkAction), u"Ctrl+N"_s);
}

TEST(KeyCapture, SequenceTexts)
{
    EXPECT_EQ(gui::keySequenceText(Qt::ControlModifier, Qt::Key_Q), u"Ctrl+Q"_s);
    // Modifiers come first, joined with "+", then the key name.
    EXPECT_EQ(gui::keySequenceText(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Down), u"Ctrl+Alt+Down"_s);
    // Key_Plus is written as "+", so the text ends in two plus signs.
    EXPECT_EQ(gui::keySequenceText(Qt::ControlModifier, Qt::Key_Plus), u"Ctrl++"_s);
    // When the key is itself a modifier, nothing follows the last "+".
    EXPECT_EQ(gui::keySequenceText(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Shift), u"Ctrl+Shift+"_s);
    // With no modifier the key name stands alone.
    EXPECT_EQ(gui::keySequenceText(Qt::NoModifier, Qt::Key_F5), u"F5"_s);
}

TEST_F(PreferencesTest, IconSizeAppliesAtOnceAndFontSizeAsksForARestart)
{
    auto main = makeWindow();
    {
        auto dialog = openPreferences(*main);
        // The icon size takes effect at once, so no restart box is expected.
        dialog->icons_size_comboBox->setCurrentText(u"16"_s);
        ModalAnswers answers;
        dialog->ok_pushButton->click();
        EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(u"; "_s).toStdString();
        // Both toolbars take the new size.
        EXPECT_EQ(main->toolBar->iconSize(), QSize(16, 16));
        EXPECT_EQ(main->toolBar2->iconSize(), QSize(16, 16));
        EXPECT_EQ(stored("toolbar_icon_size"), u"16"_s);
    }
    {
        auto dialog = openPreferences(*main);
        // Checking the custom font box enables the size spin box; while unchecked it cannot be
        // changed.
        dialog->font_checkBox->setChecked(true);
        EXPECT_TRUE(dialog->font_size_spinBox->isEnabled());
        dialog->font_size_spinBox->setValue(14);
        ModalAnswers answers;
        dialog->ok_pushButton->click();
        // A font size change raises exactly one box, the restart message, and still stores both
        // values.
        ASSERT_EQ(answers.boxes.size(), 1);
        EXPECT_EQ(answers.boxes.first(),
                  u"restart_messageBox: <b><center>Restart Zelvaronix Please!</center></b><br><center>Some changes "
                  "take effect after restarting Zelvaronix</center>"_s);
        EXPECT_EQ(stored("font-size"), u"14"_s);
        EXPECT_EQ(stored("custom-font"), u"yes"_s);
    }
}

TEST_F(PreferencesTest, OkAppliesBarsPanelColumnsAndAwakeToTheMainWindow)
{
    auto main = makeWindow();
    // Shown, because isVisible on the menu bar and side panel is only true inside a visible
    // window.
    main->show();
    auto dialog = openPreferences(*main);
    dialog->show_menubar_checkbox->setChecked(true);
    dialog->show_sidepanel_checkbox->setChecked(false);
    dialog->keep_awake_checkBox->setChecked(true);
    dialog->column_checkBoxes.value(2)->setChecked(false);
    // Stored back as {"2", "07"}: minutes keep two digits, hours do not.
    dialog->wait_queue_time->setTime(QTime(2, 7));
    dialog->max_links_spinBox->setValue(9);
    dialog->look_for_checksum_files_checkBox->setChecked(false);
    ModalAnswers answers;
    dialog->ok_pushButton->click();
    // Showing the menu bar hides the second toolbar, and the menu's own action follows the choice.
    EXPECT_TRUE(main->menubar->isVisible());
    EXPECT_FALSE(main->toolBar2->isVisible());
    EXPECT_TRUE(main->showMenuBarAction->isChecked());
    EXPECT_FALSE(main->category_tree_qwidget->isVisible());
    EXPECT_FALSE(main->showSidePanelAction->isChecked());
    EXPECT_TRUE(main->keep_awake_checkBox->isChecked());
    // Only the unchecked column is hidden; column 3 is left as it was.
    EXPECT_TRUE(main->download_table->isColumnHidden(2));
    EXPECT_FALSE(main->download_table->isColumnHidden(3));
    EXPECT_EQ(stored("column2"), u"no"_s);
    EXPECT_EQ(stored("awake"), u"yes"_s);
    EXPECT_EQ(settings_->value(u"settings/wait-queue"_s).toStringList(), (QStringList{u"2"_s, u"07"_s}));
    EXPECT_EQ(stored("video_finder/max_links"), u"9"_s);
    EXPECT_EQ(stored("look-for-checksum-files"), u"no"_s);
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(u"; "_s).toStdString();
    // The download folder and its kind subfolders exist.
    for (const char *kind : {"Audios", "Videos", "Others", "Documents", "Compressed"})
        EXPECT_TRUE(QDir(stored("download_path")).exists(QString::fromLatin1(kind))) << kind;
}

TEST_F(PreferencesTest, DefaultsFillTheWidgetsAndStoreNothing)
{
    // Non-default values, stored before opening so the dialog starts from them.
    settings_->setValue(u"settings/max-tries"_s, 30);
    settings_->setValue(u"settings/tray-icon"_s, u"no"_s);
    settings_->setValue(u"settings/column1"_s, u"no"_s);
    settings_->setValue(u"settings/awake"_s, u"yes"_s);
    settings_->setValue(u"settings/look-for-checksum-files"_s, u"no"_s);
    settings_->setValue(u"settings/toolbar_icon_size"_s, 128);
    settings_->setValue(u"settings/shortcuts/quit_shortcut"_s, u"Ctrl+K"_s);
    auto main = makeWindow();
    auto dialog = openPreferences(*main);
    // The stored quit shortcut reaches the table before Defaults is pressed.
    EXPECT_EQ(dialog->shortcut_table->item(0, 1)->text(), u"Ctrl+K"_s);
    // Calls the slot directly; no click and no message boxes are involved.
    dialog->defaultsPushButtonPressed();
    // Default values: 5 tries, tray on, column shown, awake off, checksum files on, menu bar off,
    // icons 32, 64 connections, 3 links.
    EXPECT_EQ(dialog->tries_spinBox->value(), 5);
    EXPECT_TRUE(dialog->enable_system_tray_checkBox->isChecked());
    EXPECT_TRUE(dialog->column_checkBoxes.value(1)->isChecked());
    EXPECT_FALSE(dialog->keep_awake_checkBox->isChecked());
    EXPECT_TRUE(dialog->look_for_checksum_files_checkBox->isChecked());
    EXPECT_FALSE(dialog->show_menubar_checkbox->isChecked());
    EXPECT_EQ(dialog->icons_size_comboBox->currentText(), u"32"_s);
    EXPECT_EQ(dialog->connections_spinBox->value(), 64);
    EXPECT_EQ(dialog->max_links_spinBox->value(), 3);
    EXPECT_EQ(dialog->shortcut_table->item(0, 1)->text(), u"Ctrl+Q"_s);
    // Defaults only changes the widgets: every key written above still holds its old value until
    // OK.
    EXPECT_EQ(stored("max-tries"), u"30"_s);
    EXPECT_EQ(stored("tray-icon"), u"no"_s);
    EXPECT_EQ(stored("column1"), u"no"_s);
    EXPECT_EQ(settings_->value(u"settings/shortcuts/quit_shortcut"_s).toString(), u"Ctrl+K"_s);
}

TEST_F(PreferencesTest, CancelAfterChangeKeepsTheNewFolderOnly)
{
    // A real folder, since the chooser's answer must point to a folder that exists.
    const QString chosen = makeScratchDir(u"chosen-downloads"_s);
    auto main = makeWindow();
    auto dialog = openPreferences(*main);
    dialog->show();
    // Changed before Cancel, so the stored "5" after Cancel shows this edit was dropped.
    dialog->tries_spinBox->setValue(40);
    ModalAnswers answers;
    answers.folder = chosen;
    // Opens the chooser; ModalAnswers types the chosen folder into it and accepts it.
    dialog->download_folder_pushButton->click();
    EXPECT_EQ(answers.chooser_titles, QStringList{u"Select a directory"_s});
    // The line edit shows the folder with the platform's own separators.
    EXPECT_EQ(dialog->download_folder_lineEdit->text(), QDir::toNativeSeparators(chosen));
    dialog->cancel_pushButton->click();
    EXPECT_FALSE(dialog->isVisible());
    // Synced before reading, so the check sees what the dialog wrote to disk.
    settings_->sync();
    // The folder is stored when it is chosen, so Cancel keeps it while the spin box edit is lost.
    EXPECT_EQ(stored("download_path"), QDir::toNativeSeparators(chosen));
    EXPECT_EQ(stored("max-tries"), u"5"_s);
}

TEST_F(PreferencesTest, RunAtStartupWritesAndRemovesTheEntry)
{
    // The autostart entry sits under the home folder's .config/autostart.
    const QString entry = QDir::home().filePath(u".config/autostart/zelvaronix.desktop"_s);
    // Stops the test unless HOME is the test's own, so the entry below is never written in a real
    // home.
    ASSERT_TRUE(QDir::homePath().startsWith(testHome()));
    // Removes any entry left by an earlier run, so its existence afterwards proves this run wrote
    // it.
    QFile::remove(entry);
    auto main = makeWindow();
    // Each toggle opens a new dialog, sets the box and presses OK; the store must hold "yes" or
    // "no" to match.
    const auto runAtStartup = [&](bool on) {
        auto dialog = openPreferences(*main);
        dialog->startup_checkbox->setChecked(on);
        ModalAnswers answers;
        dialog->ok_pushButton->click();
        EXPECT_EQ(stored("startup"), yesNo(on));
    };
    runAtStartup(true);
    ASSERT_TRUE(QFile::exists(entry));
    const QString text = QString::fromUtf8(readFile(entry));
    // The entry starts the program from the main window's exec path with "--tray".
    EXPECT_TRUE(text.contains(u"\nExec="_s + main->exec_dictionary.modified_exec_file_path + u" --tray\n"_s))
        << text.toStdString();
    runAtStartup(false);
    // Unchecking removes the entry.
    EXPECT_FALSE(QFile::exists(entry));
}

TEST_F(PreferencesTest, NewIconThemeReachesAnOpenProgressWindow)
{
    settings_->setValue(u"settings/style"_s, u"Fusion"_s);
    settings_->setValue(u"settings/color-scheme"_s, u"Light Fusion"_s);
    settings_->setValue(u"settings/icons"_s, u"Papirus"_s);
    auto main = makeWindow();
    // Built directly and registered under its gid, so the main window can reach it when the theme
    // changes.
    gui::ProgressWindow progress(*main, u"0123456789abcdef"_s, *settings_);
    main->progressWindows().add({u"0123456789abcdef"_s}, &progress);
    // Opens the About window so its button's icon is checked too.
    main->openAbout();
    // Icons are compared by their 24-pixel images, against the icon the named theme gives for that
    // name.
    const auto looksLike = [](const QIcon &icon, const QString &theme, const QString &name) {
        return icon.pixmap(24).toImage() == gui::themeIcon(gui::iconPrefix(theme), name).pixmap(24).toImage();
    };
    // Checks the starting point: the button shows Papirus and Papirus differs from Breeze, else
    // the later checks would prove nothing.
    ASSERT_TRUE(looksLike(progress.pause_pushButton->icon(), u"Papirus"_s, u"pause"_s));
    ASSERT_FALSE(looksLike(progress.pause_pushButton->icon(), u"Breeze"_s, u"pause"_s));

    auto dialog = openPreferences(*main);
    dialog->icon_comboBox->setCurrentText(u"Breeze"_s);
    ModalAnswers answers;
    dialog->ok_pushButton->click();
    EXPECT_EQ(stored("icons"), u"Breeze"_s);
    // After OK the new theme reaches the open progress window, a main window action and the open
    // About window.
    EXPECT_TRUE(looksLike(progress.pause_pushButton->icon(), u"Breeze"_s, u"pause"_s));
    EXPECT_TRUE(looksLike(progress.stop_pushButton->icon(), u"Breeze"_s, u"stop"_s));
    EXPECT_TRUE(looksLike(main->addlinkAction->icon(), u"Breeze"_s, u"add"_s));
    auto *about = qobject_cast<QWidget *>(main->about_window_list.first().data());
    ASSERT_NE(about, nullptr);
    auto *about_ok = about->findChild<QPushButton *>(u"pushButton"_s);
    ASSERT_NE(about_ok, nullptr);
    EXPECT_TRUE(looksLike(about_ok->icon(), u"Breeze"_s, u"ok"_s));
    // Closed so the About window does not outlive the test.
    about->close();
}

TEST_F(PreferencesTest, ClosingStoresGeometryAndShowsAHiddenMainWindow)
{
    auto main = makeWindow();
    // Shown and then hidden, so the main window starts hidden.
    main->show();
    main->hide();
    auto dialog = openPreferences(*main);
    dialog->show();
    dialog->resize(900, 640);
    dialog->move(120, 90);
    // Escape closes the dialog; closing also shows the hidden main window and stores the dialog's
    // size.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(main->isVisible());
    // Once the main window is shown again, its minimize action offers the tray.
    EXPECT_EQ(main->minimizeAction->text(), u"Minimize to system tray"_s);
    EXPECT_EQ(settings_->value(u"PreferencesWindow/size"_s).toSize(), QSize(900, 640));
    auto again = openPreferences(*main);
    // A new dialog opens at the stored size.
    EXPECT_EQ(again->size(), QSize(900, 640));
}

TEST_F(PreferencesTest, PreferencesOpensFromTheEditMenu)
{
    auto main = makeWindow();
    ASSERT_TRUE(main->preferencesAction->isEnabled());
    main->preferencesAction->trigger();
    // QPointer, so the check below can tell whether the closed dialog was deleted.
    QPointer<QWidget> first = main->preferenceswindow;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_NE(qobject_cast<gui::PreferencesWindow *>(first.data()), nullptr);
    first->close();
    // Runs pending deferred deletes, so a dialog that deletes itself later on close is gone before
    // the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "a closed dialog is gone";
}

class PreferencesScreenshotTest : public PreferencesTest {
protected:
    // Clears the application style sheet after each test, so one set while pictures are taken does
    // not reach later tests.
    void TearDown() override { qApp->setStyleSheet(QString()); }
};

TEST_F(PreferencesScreenshotTest, EveryTabInBothSchemes)
{
    // Fusion both for the application and in the store, so the dialog offers the scheme list.
    QApplication::setStyle(u"Fusion"_s);
    settings_->setValue(u"settings/style"_s, u"Fusion"_s);
    auto main = makeWindow();
    auto dialog = openPreferences(*main);
    // One picture name per tab, in tab order; the ASSERT below keeps the names and tabs in step.
    const QStringList tabs = {u"download-options"_s, u"save-as"_s, u"notifications"_s, u"preferences"_s,
                              u"columns"_s,          u"video-finder"_s, u"shortcuts"_s};
    ASSERT_EQ(dialog->setting_tabWidget->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) {
        dialog->setting_tabWidget->setCurrentIndex(i);
        takeScreenshots(*dialog, u"preferences-"_s + tabs.at(i));
    }
    // Nothing is cut: the form fits the window it opens in.
    dialog->setting_tabWidget->setCurrentWidget(dialog->style_tab);
    // The first tab's minimum height must fit the height the dialog opens with.
    EXPECT_LE(dialog->minimumSizeHint().height(), dialog->height());
}

}  // namespace
}  // namespace zdm::test
