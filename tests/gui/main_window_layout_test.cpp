// The main window's form: object names, texts, status tips, icons and
// shortcuts of every action, the widgets and their texts, the menus, the
// download list's columns and an accessible name on every control.

#include "main_window_fixture.h"

#include "resources/resources.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// One row of kActions: the action's object name, the icon name handed to gui::themeIcon, the
// expected text and status tip, and the key sequence its separate QShortcut must carry.
struct ActionCase {
    const char *name;
    const char *icon;  // "" when the action has none
    const char *text;
    const char *status_tip;
    const char *shortcut;  // default key sequence, "" when none
};

// Drives EveryActionHasItsNameTextStatusTipIconAndShortcut. Nine rows give a key sequence (Ctrl+V,
// Ctrl+W, Ctrl+N, Ctrl+O, Ctrl+Q, Ctrl+R, Ctrl+D, Ctrl+Up, Ctrl+Down), which is where the count of
// 9 at the end of that test comes from. Several actions share an icon name, such as "file",
// "folder" or "about".
const ActionCase kActions[] = {
    {"videoFinderAddLinkAction", "video_finder", "Find Video Links...",
     "Download video or audio from Youtube, Vimeo, etc.", "Ctrl+V"},
    {"stopAllAction", "stop_all", "Stop All Active Downloads", "Stop All Active Downloads", ""},
    {"sort_file_name_Action", "", "File Name", "", ""},
    {"sort_file_size_Action", "", "File Size", "", ""},
    {"sort_first_try_date_Action", "", "First Try Date", "", ""},
    {"sort_last_try_date_Action", "", "Last Try Date", "", ""},
    {"sort_download_status_Action", "", "Download Status", "", ""},
    {"trayAction", "", "Show System Tray Icon", "Show/Hide system tray icon", ""},
    {"showMenuBarAction", "", "Show Menubar", "Show Menubar", ""},
    {"showSidePanelAction", "", "Show Side Panel", "Show Side Panel", ""},
    {"minimizeAction", "minimize", "Minimize to System Tray", "Minimize to System Tray", "Ctrl+W"},
    {"addlinkAction", "add", "Add New Download Link...", "Add New Download Link", "Ctrl+N"},
    {"addtextfileAction", "file", "Import Links from Text File...",
     "Create a text file and put links in it, line by line!", "Ctrl+O"},
    {"addFromClipboardAction", "clipboard", "Import Links from Clipboard...", "Import Links From Clipboard", ""},
    {"resumeAction", "play", "Resume Download", "Resume Download", ""},
    {"pauseAction", "pause", "Pause Download", "Pause Download", ""},
    {"stopAction", "stop", "Stop Download", "Stop/Cancel Download", ""},
    {"propertiesAction", "setting", "Properties", "Properties", ""},
    {"progressAction", "window", "Progress", "Progress", ""},
    {"openFileAction", "file", "Open File...", "Open File...", ""},
    {"openDownloadFolderAction", "folder", "Open Download Folder", "Open Download Folder", ""},
    {"openDefaultDownloadFolderAction", "folder", "Open Default Download Folder", "Open Default Download Folder", ""},
    {"exitAction", "exit", "Exit", "Exit", "Ctrl+Q"},
    {"clearAction", "multi_remove", "Clear Download List", "Clear all items in download list", ""},
    {"removeSelectedAction", "remove", "Remove Selected Downloads from List", "Remove Selected Downloads from List",
     "Ctrl+R"},
    {"deleteSelectedAction", "trash", "Delete Selected Download Files", "Delete Selected Download Files", "Ctrl+D"},
    {"moveSelectedDownloadsAction", "folder", "Move Selected Download Files to Another Folder...",
     "Move Selected Download Files to Another Folder", ""},
    {"createQueueAction", "add_queue", "Create New Queue...", "Create new download queue", ""},
    {"removeQueueAction", "remove_queue", "Remove Queue", "Remove this queue", ""},
    {"startQueueAction", "start_queue", "Start this queue", "Start Queue", ""},
    {"stopQueueAction", "stop_queue", "Stop this queue", "Stop Queue", ""},
    {"moveUpSelectedAction", "multi_up", "Move Selected Items Up", "Move currently selected items up by one row",
     "Ctrl+Up"},
    {"moveDownSelectedAction", "multi_down", "Move Selected Items Down",
     "Move currently selected items down by one row", "Ctrl+Down"},
    {"preferencesAction", "preferences", "Preferences", "Preferences", ""},
    {"aboutAction", "about", "About", "About", ""},
    {"issueAction", "about", "Report an Issue", "Report an issue", ""},
    {"logAction", "about", "Show Log File", "Help", ""},
    {"helpAction", "about", "Help", "Help", ""},
};

// Renders an icon into a 24x24 image so that two QIcon objects can be compared by their pixels
// rather than as objects.
QImage iconImage(const QIcon &icon) { return icon.pixmap(24, 24).toImage(); }

TEST_F(MainWindowTest, EveryActionHasItsNameTextStatusTipIconAndShortcut)
{
    auto window = makeWindow();
    // The icon prefix comes from the fixture's settings, so the expected icon is built with the
    // same theme the window used.
    const QString prefix = gui::iconPrefix(*settings_);
    const QList<QAction *> all_actions = window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    for (const ActionCase &expected : kActions) {
        SCOPED_TRACE(expected.name);
        // Finds the action by object name anywhere under the window. A missing name ends this row
        // through ASSERT_NE, and SCOPED_TRACE labels the failure with the action's name.
        auto *action = window->findChild<QAction *>(QString::fromLatin1(expected.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromLatin1(expected.text));
        EXPECT_EQ(action->statusTip(), QString::fromLatin1(expected.status_tip));
        // A row with no icon name requires a null icon, so giving one of those actions an icon
        // fails here.
        if (*expected.icon == '\0') {
            EXPECT_TRUE(action->icon().isNull());
        } else {
            ASSERT_FALSE(action->icon().isNull());
            EXPECT_EQ(iconImage(action->icon()), iconImage(gui::themeIcon(prefix, QString::fromLatin1(expected.icon))));
        }
        // Shortcuts are QShortcut objects named after their action plus "_shortcut", e.g.
        // "exitAction_shortcut". For rows without a key sequence, no object of that name may
        // exist.
        auto *shortcut = window->findChild<QShortcut *>(QString::fromLatin1(expected.name) + u"_shortcut"_s);
        if (*expected.shortcut == '\0') {
            EXPECT_EQ(shortcut, nullptr);
        } else {
            ASSERT_NE(shortcut, nullptr);
            EXPECT_EQ(shortcut->key(), QKeySequence(QString::fromLatin1(expected.shortcut)));
            // With Qt::WindowShortcut the key works wherever focus sits inside the main window,
            // not just on a single widget.
            EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);
        }
    }
    // Nine is the number of kActions rows that carry a key sequence. Any extra QShortcut under the
    // window, named or not, therefore fails here, and the window's own shortcuts list must hold
    // the same count.
    EXPECT_EQ(window->findChildren<QShortcut *>().size(), 9);
    EXPECT_EQ(window->shortcuts.size(), 9u);
}

TEST_F(MainWindowTest, ActionStatesAtStart)
{
    auto window = makeWindow();
    // These three actions toggle window features, so they must be checkable. The three selection
    // actions checked below start disabled when the window is built.
    for (QAction *action : {window->trayAction, window->showMenuBarAction, window->showSidePanelAction})
        EXPECT_TRUE(action->isCheckable()) << action->objectName().toStdString();
    for (QAction *action :
         {window->removeSelectedAction, window->deleteSelectedAction, window->moveSelectedDownloadsAction})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    // With these menu roles, Qt can move Preferences and About into the application menu on
    // platforms that have one.
    EXPECT_EQ(window->preferencesAction->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(window->aboutAction->menuRole(), QAction::AboutRole);
}

TEST_F(MainWindowTest, ShortcutsComeFromTheSettings)
{
    // Settings written before makeWindow replace the default keys. quit_shortcut drives exitAction
    // and move_up_selection_shortcut drives moveUpSelectedAction.
    settings_->setValue(u"settings/shortcuts/quit_shortcut"_s, u"Ctrl+Shift+X"_s);
    settings_->setValue(u"settings/shortcuts/move_up_selection_shortcut"_s, u"Alt+Up"_s);
    auto window = makeWindow();
    EXPECT_EQ(window->shortcutOf(window->exitAction)->key(), QKeySequence(u"Ctrl+Shift+X"_s));
    EXPECT_EQ(window->shortcutOf(window->moveUpSelectedAction)->key(), QKeySequence(u"Alt+Up"_s));
    // An action with no stored setting keeps its default, here Ctrl+N as listed in kActions.
    EXPECT_EQ(window->shortcutOf(window->addlinkAction)->key(), QKeySequence(u"Ctrl+N"_s));
}

// One row of kWidgets: the object name, the full meta-object class name including its namespaces,
// and an optional text read through widgetText.
struct WidgetCase {
    const char *name;
    const char *class_name;
    const char *text;  // nullptr: no text to compare
};

// The expected widget tree. Texts are compared exactly as written: the reverse_checkBox text keeps
// its newline and leading space, and the labels keep their rich-text tags.
const WidgetCase kWidgets[] = {
    {"category_tree_qwidget", "QWidget", nullptr},
    {"category_tree", "zdm::gui::CategoryTreeView", nullptr},
    {"queue_panel_widget", "QWidget", nullptr},
    {"queue_panel_show_button", "QPushButton", "Hide Options"},
    {"queue_panel_widget_frame", "QFrame", nullptr},
    {"start_end_frame", "QFrame", nullptr},
    {"start_checkBox", "QCheckBox", "Start Time"},
    {"start_frame", "QFrame", nullptr},
    {"start_time_qDataTimeEdit", "zdm::gui::MyQDateTimeEdit", nullptr},
    {"end_checkBox", "QCheckBox", "End Time"},
    {"end_frame", "QFrame", nullptr},
    {"end_time_qDateTimeEdit", "zdm::gui::MyQDateTimeEdit", nullptr},
    {"reverse_checkBox", "QCheckBox", "Download bottom of\n the list first"},
    {"limit_after_frame", "QFrame", nullptr},
    {"limit_frame", "QFrame", nullptr},
    {"limit_dial", "QDial", nullptr},
    {"limit_label", "QLabel", "Speed : Maximum"},
    {"after_checkBox", "QCheckBox", "After download"},
    {"after_frame", "QFrame", nullptr},
    {"after_comboBox", "QComboBox", "Shut Down"},
    {"after_pushButton", "QPushButton", "Apply"},
    {"keep_awake_checkBox", "QCheckBox", "Keep System Awake!"},
    {"download_table", "zdm::gui::DownloadTableWidget", nullptr},
    {"video_finder_widget", "QWidget", nullptr},
    {"muxing_pushButton", "QPushButton", "Start Mixing"},
    {"video_label", "QLabel", "<b>Video File Status: </b>"},
    {"audio_label", "QLabel", "<b>Audio File Status: </b>"},
    {"video_finder_status_label", "QLabel", "<b>Status: </b>"},
    {"muxing_status_label", "QLabel", "<b>Mixing status: </b>"},
    {"menubar", "QMenuBar", nullptr},
    {"qmenu", "zdm::gui::MenuWidget", nullptr},
    {"toolBar", "QToolBar", nullptr},
    {"toolBar2", "QToolBar", nullptr},
    {"statusbar", "QStatusBar", nullptr},
};

// Gets the text of the widget kinds that have one. Buttons and labels give their text directly. A
// combo box gives its first item, plus " (more entries)" unless it holds exactly one item; for
// example, two items give "Shut Down (more entries)". Any other widget gives an empty string.
QString widgetText(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->itemText(0) + (combo->count() == 1 ? QString() : u" (more entries)"_s);
    return {};
}

TEST_F(MainWindowTest, EveryWidgetHasItsNameClassAndText)
{
    auto window = makeWindow();
    EXPECT_EQ(window->windowTitle(), u"Zelvaronix Download Manager"_s);
    // Window icons are compared as 32 px images. The null check that follows stops two null icons
    // from passing as equal.
    EXPECT_EQ(window->windowIcon().pixmap(32).toImage(), gui::windowIcon().pixmap(32).toImage());
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_TRUE(window->acceptDrops());
    // At start the status bar shows the program's title as its message.
    EXPECT_EQ(window->statusbar->currentMessage(), u"Zelvaronix Download Manager"_s);
    for (const WidgetCase &expected : kWidgets) {
        SCOPED_TRACE(expected.name);
        auto *widget = window->findChild<QWidget *>(QString::fromLatin1(expected.name));
        ASSERT_NE(widget, nullptr);
        // className() names the most-derived class, so a subclass of the expected type fails.
        // Types under zdm::gui carry their namespace in the name.
        EXPECT_STREQ(widget->metaObject()->className(), expected.class_name);
        if (expected.text != nullptr) {
            // Expected texts are decoded as UTF-8, while object names are read as Latin-1.
            EXPECT_EQ(widgetText(widget), QString::fromUtf8(expected.text));
        }
    }
    EXPECT_EQ(window->start_time_qDataTimeEdit->displayFormat(), u"H:mm"_s);
    EXPECT_EQ(window->end_time_qDateTimeEdit->displayFormat(), u"H:mm"_s);
    // The speed dial starts at its maximum of 10, which agrees with the "Speed : Maximum" label
    // text.
    EXPECT_EQ(window->limit_dial->value(), 10);
    EXPECT_EQ(window->limit_dial->maximum(), 10);
    EXPECT_TRUE(window->limit_dial->notchesVisible());
    EXPECT_TRUE(window->keep_awake_checkBox->toolTip().contains(u"prevent the system from going to sleep"_s));
    // The video finder panel starts hidden; findChild still found it by name in the loop above.
    EXPECT_TRUE(window->video_finder_widget->isHidden());
    // Both tool bars sit fixed in the top area with 32x32 icons, and neither can be moved or torn
    // off.
    for (QToolBar *bar : {window->toolBar, window->toolBar2}) {
        EXPECT_FALSE(bar->isFloatable());
        EXPECT_FALSE(bar->isMovable());
        EXPECT_EQ(window->toolBarArea(bar), Qt::TopToolBarArea);
        EXPECT_EQ(bar->iconSize(), QSize(32, 32));
    }
}

// Turns a menu's entries into strings. A separator becomes "|", a submenu becomes "menu:" plus the
// submenu's object name, and any other entry becomes its action's object name. The separator test
// runs before the submenu test.
QStringList actionNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *action : actions)
        names << (action->isSeparator() ? u"|"_s : action->menu() ? u"menu:"_s + action->menu()->objectName()
                                                                   : action->objectName());
    return names;
}

TEST_F(MainWindowTest, MenuBarAndMenuButtonHoldTheSameMenus)
{
    auto window = makeWindow();
    // Menu bar titles carry & mnemonics; the menu button's titles are the same words without them.
    const QStringList bar_titles = {u"&File"_s, u"&Edit"_s,  u"&View"_s,        u"&Download"_s,
                                    u"&Queue"_s, u"V&ideo Finder"_s, u"&Help"_s};
    const QStringList button_titles = {u"File"_s, u"Edit"_s, u"View"_s, u"Download"_s,
                                       u"Queue"_s, u"Video Finder"_s, u"Help"_s};
    // The expected entries of each menu, in menu bar order. None of these lists holds "|", so the
    // menus must contain no separators.
    const QList<QStringList> entries = {
        {u"addlinkAction"_s, u"addtextfileAction"_s, u"addFromClipboardAction"_s, u"openFileAction"_s,
         u"openDownloadFolderAction"_s, u"openDefaultDownloadFolderAction"_s, u"exitAction"_s},
        {u"clearAction"_s, u"removeSelectedAction"_s, u"deleteSelectedAction"_s, u"moveSelectedDownloadsAction"_s,
         u"preferencesAction"_s},
        {u"menu:sortMenu"_s, u"trayAction"_s, u"showMenuBarAction"_s, u"showSidePanelAction"_s, u"minimizeAction"_s},
        {u"stopAllAction"_s, u"resumeAction"_s, u"pauseAction"_s, u"stopAction"_s, u"propertiesAction"_s,
         u"progressAction"_s},
        {u"createQueueAction"_s, u"removeQueueAction"_s, u"startQueueAction"_s, u"stopQueueAction"_s,
         u"moveUpSelectedAction"_s, u"moveDownSelectedAction"_s},
        {u"videoFinderAddLinkAction"_s},
        {u"aboutAction"_s, u"issueAction"_s, u"logAction"_s, u"helpAction"_s}};

    const QList<QAction *> bar_menus = window->menubar->actions();
    // qmenu is a button whose QMenu mirrors the menu bar, so the two lists are compared position
    // by position.
    const QList<QAction *> button_menus = window->qmenu->menu()->actions();
    ASSERT_EQ(bar_menus.size(), 7);
    ASSERT_EQ(button_menus.size(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(button_titles.at(i).toStdString());
        EXPECT_EQ(bar_menus.at(i)->text(), bar_titles.at(i));
        EXPECT_EQ(button_menus.at(i)->text(), button_titles.at(i));
        EXPECT_EQ(actionNames(bar_menus.at(i)->menu()->actions()), entries.at(i));
        // The button's menus equal the bar's menus with two changes: moveSelectedDownloadsAction
        // is left out, and the sort submenu is sortMenu_button instead of sortMenu. So the Edit
        // list loses one entry, and View's first entry is renamed.
        QStringList without_move = entries.at(i);
        without_move.removeAll(u"moveSelectedDownloadsAction"_s);
        without_move.replaceInStrings(u"menu:sortMenu"_s, u"menu:sortMenu_button"_s);
        EXPECT_EQ(actionNames(button_menus.at(i)->menu()->actions()), without_move);
    }
    const QStringList sorts = {u"sort_file_name_Action"_s, u"sort_file_size_Action"_s, u"sort_first_try_date_Action"_s,
                               u"sort_last_try_date_Action"_s, u"sort_download_status_Action"_s};
    EXPECT_EQ(window->sortMenu->title(), u"Sort by"_s);
    EXPECT_EQ(actionNames(window->sortMenu->actions()), sorts);
    // toolBar2 holds a single entry of any kind, whether an action, a submenu or a separator.
    EXPECT_EQ(actionNames(window->toolBar2->actions()).size(), 1);
    EXPECT_TRUE(window->qmenu->isFlat());
    EXPECT_FALSE(window->qmenu->icon().isNull());
}

TEST_F(MainWindowTest, DownloadListColumnsAndTheirVisibility)
{
    // This switches off columns 3 (Downloaded) and 11 (Last Try Date). settings/columnN addresses
    // the header at index N.
    settings_->setValue(u"settings/column3"_s, u"no"_s);
    settings_->setValue(u"settings/column11"_s, u"no"_s);
    auto window = makeWindow();
    const QStringList headers = {u"File Name"_s,     u"Status"_s,       u"Size"_s,       u"Downloaded"_s,
                                 u"Percentage"_s,    u"Connections"_s,  u"Transfer Rate"_s,
                                 u"Estimated Time Left"_s, u"Gid"_s, u"Link"_s, u"First Try Date"_s,
                                 u"Last Try Date"_s, u"Category"_s};
    auto *model = window->download_table->model();
    ASSERT_EQ(model->columnCount(), 13);
    for (int column = 0; column < 13; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), headers.at(column));
        // Gid (8) and Link (9) are hidden even though no setting names them, so they start hidden
        // by default.
        const bool hidden = column == 3 || column == 8 || column == 9 || column == 11;
        EXPECT_EQ(window->download_table->isColumnHidden(column), hidden);
    }
    auto *table = window->download_table;
    EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows);
    // Rows are selected whole and can't be edited in place. The first column can be resized by
    // hand, and the last one stretches to fill the width.
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(table->verticalHeader()->isHidden());
    EXPECT_FALSE(table->wordWrap());
    EXPECT_TRUE(table->horizontalHeader()->stretchLastSection());
    EXPECT_EQ(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    // The category tree model has a single header of its own, "Category".
    EXPECT_EQ(window->category_tree_model->headerData(0, Qt::Horizontal).toString(), u"Category"_s);
}

// Every control a person uses answers a screen reader with a name.
TEST_F(MainWindowTest, EveryControlHasAnAccessibleName)
{
    auto window = makeWindow();
    // Fills the tool bar and context menu for the Single Downloads category so that their buttons
    // exist when counted. show() then makes the widgets available to the accessibility layer.
    window->toolBarAndContextMenuItems(u"Single Downloads"_s);
    window->show();
    int controls = 0;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // A control is any button, spin box (the date-time edits are spin boxes), combo box,
        // slider (the dial) or item view.
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSpinBox *>(widget) ||
                             qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSlider *>(widget) ||
                             qobject_cast<QAbstractItemView *>(widget);
        // Scroll bars, the tool bars' overflow buttons and the corner button
        // of the hidden row header are Qt's own parts, not the window's controls.
        if (!control || widget->inherits("QScrollBar") || widget->objectName().startsWith(u"qt_"_s) ||
            widget->inherits("QTableCornerButton"))
            continue;
        ++controls;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        // A name made only of whitespace fails. The failure message gives the class and object
        // name so the unnamed control can be found.
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
    // More than 20 controls must have been checked, so a filter that skipped everything cannot
    // pass unnoticed.
    EXPECT_GT(controls, 20);
}

}  // namespace
}  // namespace zdm::test
