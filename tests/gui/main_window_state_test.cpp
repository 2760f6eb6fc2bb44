// The main window at start: the download list filled from "All Downloads",
// the restored geometry and columns, the bars and tray from the settings,
// the tool bar and context menus of each kind of category, the icon themes,
// screenshots, and how long a start with 10,000 downloads takes.

#include "main_window_fixture.h"

#include "dialogs/about_window.h"
#include "dialogs/log_window.h"
#include "resources/resources.h"
#include "support/logger.h"

#include <QAction>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// Returns the text of one column for every row of the table's download model, top row first, so a
// test can compare a whole column as one list; an empty model gives an empty list.
QStringList columnTexts(const gui::MainWindow &window, int column)
{
    QStringList texts;
    auto *model = window.download_table->downloadModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->text(row, column);
    return texts;
}

// With no downloads stored, the tree holds only the fixed categories, each bold and not editable,
// and "All Downloads" is current and selected at row 0.
TEST_F(MainWindowTest, FirstStartShowsTheFixedCategoriesAndAnEmptyList)
{
    auto window = makeWindow();
    QStringList categories;
    for (int row = 0; row < window->category_tree_model->rowCount(); ++row) {
        const QStandardItem *item = window->category_tree_model->item(row);
        categories << item->text();
        EXPECT_TRUE(item->font().bold());
        EXPECT_FALSE(item->isEditable());
    }
    // The order is checked exactly, so reordering or adding a fixed category breaks this test.
    EXPECT_EQ(categories, (QStringList{u"All Downloads"_s, u"Single Downloads"_s, u"Scheduled Downloads"_s}));
    EXPECT_EQ(window->download_table->model()->rowCount(), 0);
    EXPECT_EQ(window->currentCategory(), u"All Downloads"_s);
    EXPECT_EQ(window->category_tree->currentIndex().row(), 0);
    EXPECT_TRUE(window->queue_panel_widget->isHidden());
    // The polling thread, the selection ticker, the version check, the
    // keep-awake ticker and the marker-file watcher.
    EXPECT_EQ(window->threadPool().size(), 5);
}

// Downloads are added with gids 1, 2 and 3 and come back as 3, 2, 1. The "downloading" one shows
// as "stopped", while "error" and "complete" keep their status.
TEST_F(MainWindowTest, ListShowsAllDownloadsWithTheLastOnTopAndUnfinishedOnesStopped)
{
    // Only the third download has a seventh field, "Night", and that value appears in its category
    // column; the two without it show "Single Downloads".
    addDownloads({{u"0000000000000001"_s, u"first.iso"_s, u"complete"_s, u"1 GiB"_s, u"1 GiB"_s, u"100%"_s},
                  {u"0000000000000002"_s, u"second.zip"_s, u"downloading"_s, u"20 MiB"_s, u"5 MiB"_s, u"25%"_s},
                  {u"0000000000000003"_s, u"third.mp4"_s, u"error"_s, u"8 MiB"_s, u"1 MiB"_s, u"12%"_s,
                   u"Night"_s}},
                 {u"Night"_s});
    auto window = makeWindow();
    EXPECT_EQ(columnTexts(*window, gui::Column::gid),
              (QStringList{u"0000000000000003"_s, u"0000000000000002"_s, u"0000000000000001"_s}));
    EXPECT_EQ(columnTexts(*window, gui::Column::file_name),
              (QStringList{u"third.mp4"_s, u"second.zip"_s, u"first.iso"_s}));
    EXPECT_EQ(columnTexts(*window, gui::Column::status), (QStringList{u"error"_s, u"stopped"_s, u"complete"_s}));
    EXPECT_EQ(columnTexts(*window, gui::Column::category),
              (QStringList{u"Night"_s, u"Single Downloads"_s, u"Single Downloads"_s}));
    // The top row is the third download, so its link ends in third.mp4.
    EXPECT_EQ(columnTexts(*window, gui::Column::link).first(), u"https://files.example.org/third.mp4"_s);
    // "Night" becomes a fourth tree row, after the three fixed categories.
    EXPECT_EQ(window->category_tree_model->rowCount(), 4);
    EXPECT_EQ(window->category_tree_model->item(3)->text(), u"Night"_s);
}

// The first window is built from empty settings inside its own scope, so it is destroyed before
// the settings are rewritten by hand.
TEST_F(MainWindowTest, GeometryAndColumnWidthsComeBackAtTheNextStart)
{
    {
        auto window = makeWindow();
        // With nothing stored, the window opens at 862x554 at position 300,300, and each column
        // takes its default width.
        EXPECT_EQ(window->size(), QSize(862, 554));
        EXPECT_EQ(window->pos(), QPoint(300, 300));
        for (const gui::ColumnSetting &column : gui::columnSettings())
            EXPECT_EQ(window->download_table->columnWidth(column.column), column.default_width) << column.column;
    }
    // What the exit writes.
    settings_->setValue(u"MainWindow/size"_s, QSize(1000, 640));
    settings_->setValue(u"MainWindow/position"_s, QPoint(120, 80));
    for (const gui::ColumnSetting &column : gui::columnSettings())
        settings_->setValue(u"MainWindow/column"_s + QString::number(column.column), 60 + column.column * 7);
    // Flushes the values so the next window reads them back from storage.
    settings_->sync();
    auto window = makeWindow();
    EXPECT_EQ(window->size(), QSize(1000, 640));
    EXPECT_EQ(window->pos(), QPoint(120, 80));
    // No "maximized" key has been written yet, so the restored window is not maximized.
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
    for (const gui::ColumnSetting &column : gui::columnSettings())
        EXPECT_EQ(window->download_table->columnWidth(column.column), 60 + column.column * 7) << column.column;

    // The string "yes" under MainWindow/maximized is enough to make the next window start
    // maximized.
    settings_->setValue(u"MainWindow/maximized"_s, u"yes"_s);
    auto maximized = makeWindow();
    EXPECT_TRUE(maximized->windowState() & Qt::WindowMaximized);
}

// Each case has four inputs: three settings strings plus the start-in-tray flag and the icon-size
// string. The rest are the expected results: which bars show, whether the tray shows, and the
// minimise action's enabled state and text.
struct BarsCase {
    const char *show_menubar;
    const char *show_sidepanel;
    const char *tray_icon;
    bool start_in_tray;
    const char *icon_size;
    bool menubar_shown;
    bool sidepanel_shown;
    bool tray_shown;
    bool minimize_enabled;
    const char *minimize_text;
};

// Google Test uses PrintTo to describe a parameter in failure output; only the inputs are printed.
void PrintTo(const BarsCase &c, std::ostream *os)
{
    *os << "menubar " << c.show_menubar << ", side panel " << c.show_sidepanel << ", tray " << c.tray_icon
        << (c.start_in_tray ? ", started in the tray" : "");
}

class MainWindowBarsTest : public MainWindowTest, public ::testing::WithParamInterface<BarsCase> {};

TEST_P(MainWindowBarsTest, BarsPanelAndTrayFollowTheSettings)
{
    const BarsCase &c = GetParam();
    settings_->setValue(u"settings/show-menubar"_s, QString::fromLatin1(c.show_menubar));
    settings_->setValue(u"settings/show-sidepanel"_s, QString::fromLatin1(c.show_sidepanel));
    settings_->setValue(u"settings/tray-icon"_s, QString::fromLatin1(c.tray_icon));
    settings_->setValue(u"settings/toolbar_icon_size"_s, QString::fromLatin1(c.icon_size));
    // start_in_tray is passed straight to makeWindow, so the window is built as it would be for a
    // start in the tray.
    auto window = makeWindow(c.start_in_tray);
    EXPECT_EQ(!window->menubar->isHidden(), c.menubar_shown);
    EXPECT_EQ(window->showMenuBarAction->isChecked(), c.menubar_shown);
    // The second tool bar shows exactly when the menu bar is hidden, so one of the two is always
    // visible.
    EXPECT_EQ(!window->toolBar2->isHidden(), !c.menubar_shown);
    EXPECT_EQ(!window->category_tree_qwidget->isHidden(), c.sidepanel_shown);
    EXPECT_EQ(window->showSidePanelAction->isChecked(), c.sidepanel_shown);
    EXPECT_EQ(window->system_tray_icon->isVisible(), c.tray_shown);
    EXPECT_EQ(window->trayAction->isChecked(), c.tray_shown);
    // The minimise action has its operation (minMaxTray) and the state the
    // start asked for.
    EXPECT_TRUE(window->actionGate().hasOperation(window->minimizeAction));
    EXPECT_EQ(window->minimizeAction->isEnabled(), c.minimize_enabled);
    EXPECT_EQ(window->minimizeAction->text(), QString::fromLatin1(c.minimize_text));
    // The icon-size setting is read as an integer, so "32" gives 32x32 icons on both tool bars.
    const int size = QString::fromLatin1(c.icon_size).toInt();
    EXPECT_EQ(window->toolBar->iconSize(), QSize(size, size));
    EXPECT_EQ(window->toolBar2->iconSize(), QSize(size, size));
    // Every case expects this same list, so the tray menu's entries and their order do not depend
    // on the settings.
    const QStringList tray_entries = {u"addlinkAction"_s,          u"videoFinderAddLinkAction"_s,
                                      u"stopAllAction"_s,          u"addFromClipboardAction"_s,
                                      u"minimizeAction"_s,         u"exitAction"_s};
    QStringList names;
    for (QAction *action : window->system_tray_icon->contextMenu()->actions())
        names << action->objectName();
    EXPECT_EQ(names, tray_entries);
}

// Case 2 turns the tray off and gets a hidden tray with the minimise action disabled. Case 3 also
// sets the tray to "no" but starts in the tray: the icon shows anyway, and the action is enabled
// with the text "Show main Window". The name generator labels the cases Case0 to Case3.
INSTANTIATE_TEST_SUITE_P(
    Settings, MainWindowBarsTest,
    ::testing::Values(BarsCase{"no", "yes", "yes", false, "32", false, true, true, true, "Minimize to System Tray"},
                      BarsCase{"yes", "no", "yes", false, "16", true, false, true, true, "Minimize to System Tray"},
                      BarsCase{"no", "yes", "no", false, "48", false, true, false, false, "Minimize to System Tray"},
                      BarsCase{"yes", "yes", "no", true, "24", true, true, true, true, "Show main Window"}),
    [](const ::testing::TestParamInfo<BarsCase> &param_info) { return "Case" + std::to_string(param_info.index); });

// Describes one category to select and whether the "Night" runner is still running. It also holds
// the expected tool bar, table menu, tree menu, send-to entries and queue-panel visibility.
struct CategoryCase {
    const char *category;
    bool running;
    QStringList tool_bar;
    QStringList table_menu;
    QStringList tree_menu;
    QStringList send_to;
    bool queue_panel;
    // stop, start, remove queue, move up, move down
    std::array<bool, 5> enabled;
};

// "|" stands for a separator, and "menu:" followed by a name stands for a submenu, matching what
// names() produces.
const QStringList kFixedToolBar = {u"addlinkAction"_s, u"videoFinderAddLinkAction"_s, u"|"_s, u"resumeAction"_s,
                                   u"pauseAction"_s, u"stopAction"_s, u"|"_s, u"removeSelectedAction"_s,
                                   u"deleteSelectedAction"_s, u"|"_s, u"propertiesAction"_s, u"progressAction"_s,
                                   u"|"_s, u"minimizeAction"_s, u"exitAction"_s, u"|"_s};
const QStringList kFixedTableMenu = {u"menu:sendMenu"_s, u"openFileAction"_s, u"openDownloadFolderAction"_s,
                                     u"resumeAction"_s, u"pauseAction"_s, u"stopAction"_s, u"removeSelectedAction"_s,
                                     u"deleteSelectedAction"_s, u"propertiesAction"_s, u"progressAction"_s,
                                     u"moveSelectedDownloadsAction"_s, u"menu:sortMenu"_s};
const QStringList kQueueToolBar = {u"addlinkAction"_s, u"videoFinderAddLinkAction"_s, u"|"_s,
                                   u"removeSelectedAction"_s, u"deleteSelectedAction"_s, u"|"_s,
                                   u"propertiesAction"_s, u"|"_s, u"startQueueAction"_s, u"stopQueueAction"_s,
                                   u"removeQueueAction"_s, u"moveUpSelectedAction"_s, u"moveDownSelectedAction"_s,
                                   u"|"_s, u"minimizeAction"_s, u"exitAction"_s, u"|"_s};
const QStringList kQueueTableMenu = {u"menu:sendMenu"_s, u"openFileAction"_s, u"openDownloadFolderAction"_s,
                                     u"removeSelectedAction"_s, u"deleteSelectedAction"_s, u"propertiesAction"_s,
                                     u"moveSelectedDownloadsAction"_s, u"menu:sortMenu"_s};
const QStringList kQueueTreeMenu = {u"startQueueAction"_s, u"stopQueueAction"_s, u"removeQueueAction"_s};

// Turns an action list into comparable strings: "|" for a separator, "menu:" plus the submenu's
// object name for a submenu, and otherwise the object name, or the visible text when texts is
// true.
QStringList names(const QList<QAction *> &actions, bool texts = false)
{
    QStringList result;
    for (QAction *action : actions) {
        if (action->isSeparator())
            result << u"|"_s;
        else if (action->menu())
            result << u"menu:"_s + action->menu()->objectName();
        else
            result << (texts ? action->text() : action->objectName());
    }
    return result;
}

void PrintTo(const CategoryCase &c, std::ostream *os)
{
    *os << c.category << (c.running ? " with a running runner" : "");
}

class ToolBarTest : public MainWindowTest, public ::testing::WithParamInterface<CategoryCase> {};

// Two queue categories exist, but only "Night" gets a runner in queue_list_dict. Each case then
// rebuilds the tool bar and menus for one category and checks them.
TEST_P(ToolBarTest, ToolBarAndContextMenusFollowTheCategory)
{
    const CategoryCase &c = GetParam();
    addDownloads({}, {u"Night"_s, u"Weekend"_s});
    auto window = makeWindow();
    // A runner counts as running from its creation until it is stopped;
    // this one is never started.
    gui::Queue::Options options;
    options.category = u"Night"_s;
    gui::Queue runner(options, *window, nullptr);
    // Asking the runner to stop before anything uses it makes it count as not running for this
    // case.
    if (!c.running)
        runner.requestStop();
    window->queue_list_dict.insert(u"Night"_s, &runner);
    // An empty operation is attached to each of the five queue actions before the menus are
    // rebuilt, so their enabled state comes from the category and runner alone.
    for (QAction *action : {window->stopQueueAction, window->startQueueAction, window->removeQueueAction,
                            window->moveUpSelectedAction, window->moveDownSelectedAction})
        window->connectOperation(action, [] {});
    window->toolBarAndContextMenuItems(QString::fromLatin1(c.category));

    EXPECT_EQ(names(window->toolBar->actions()), c.tool_bar);
    EXPECT_EQ(names(window->tablewidget_menu->actions()), c.table_menu);
    EXPECT_EQ(names(window->category_tree_menu->actions()), c.tree_menu);
    EXPECT_EQ(window->sendMenu->title(), u"Send to"_s);
    EXPECT_EQ(names(window->sendMenu->actions(), true), c.send_to);
    // Each send-to entry's status tip is "Add to " followed by its own text, for example "Add to
    // Night", and each entry has an icon.
    for (QAction *send : window->sendMenu->actions()) {
        EXPECT_EQ(send->statusTip(), u"Add to "_s + send->text());
        EXPECT_FALSE(send->icon().isNull());
    }
    EXPECT_EQ(!window->queue_panel_widget->isHidden(), c.queue_panel);
    const std::array<QAction *, 5> queue_actions = {window->stopQueueAction, window->startQueueAction,
                                                    window->removeQueueAction, window->moveUpSelectedAction,
                                                    window->moveDownSelectedAction};
    for (size_t i = 0; i < queue_actions.size(); ++i)
        EXPECT_EQ(queue_actions[i]->isEnabled(), c.enabled[i]) << queue_actions[i]->objectName().toStdString();

    // Selecting several items changes only the send menu's title; its entries stay the same as for
    // a single selection.
    window->multi_items_selected = true;
    window->toolBarAndContextMenuItems(QString::fromLatin1(c.category));
    EXPECT_EQ(window->sendMenu->title(), u"Send selected downloads to"_s);
    EXPECT_EQ(names(window->sendMenu->actions(), true), c.send_to);
}

// The send-to list never contains "All Downloads" or the current category. A stopped Night runner
// enables start, remove and both moves, while a running one enables only stop. "Weekend" has no
// runner of its own, so the running Night runner leaves its actions as if stopped. The fixed
// categories disable all five and hide the queue panel.
INSTANTIATE_TEST_SUITE_P(
    Categories, ToolBarTest,
    ::testing::Values(
        CategoryCase{"All Downloads", false, kFixedToolBar, kFixedTableMenu, {},
                     {u"Single Downloads"_s, u"Scheduled Downloads"_s, u"Night"_s, u"Weekend"_s}, false,
                     {false, false, false, false, false}},
        CategoryCase{"Single Downloads", true, kFixedToolBar, kFixedTableMenu, {},
                     {u"Scheduled Downloads"_s, u"Night"_s, u"Weekend"_s}, false,
                     {false, false, false, false, false}},
        CategoryCase{"Night", false, kQueueToolBar, kQueueTableMenu, kQueueTreeMenu,
                     {u"Single Downloads"_s, u"Scheduled Downloads"_s, u"Weekend"_s}, true,
                     {false, true, true, true, true}},
        CategoryCase{"Night", true, kQueueToolBar, kQueueTableMenu, kQueueTreeMenu,
                     {u"Single Downloads"_s, u"Scheduled Downloads"_s, u"Weekend"_s}, true,
                     {true, false, false, false, false}},
        CategoryCase{"Weekend", true, kQueueToolBar, kQueueTableMenu, kQueueTreeMenu,
                     {u"Single Downloads"_s, u"Scheduled Downloads"_s, u"Night"_s}, true,
                     {false, true, true, true, true}}),
    [](const ::testing::TestParamInfo<CategoryCase> &param_info) {
        // The test name is the category with its spaces removed, plus "WithRunner" when running,
        // plus the index. For example, case 3 becomes "NightWithRunner_3" and case 0 becomes
        // "AllDownloads_0".
        std::string name = QString::fromLatin1(param_info.param.category).remove(u' ').toStdString();
        return name + (param_info.param.running ? "WithRunner" : "") + "_" + std::to_string(param_info.index);
    });

// Renders an icon at 24x24 so that two icons can be compared pixel by pixel.
QImage picture(const QIcon &icon) { return icon.pixmap(24, 24).toImage(); }

TEST_F(MainWindowTest, ChangeIconGivesEveryActionTheIconOfTheTheme)
{
    addDownloads({}, {u"Night"_s});
    auto window = makeWindow();
    // Selecting "Single Downloads" fills the send menu (with "Scheduled Downloads" and "Night"),
    // so its icons are checked too.
    window->toolBarAndContextMenuItems(u"Single Downloads"_s);
    ASSERT_EQ(gui::iconThemes().size(), 5);
    for (const QString &theme : gui::iconThemes()) {
        SCOPED_TRACE(theme.toStdString());
        window->changeIcon(theme);
        const QString prefix = gui::iconPrefix(theme);
        // changeIcon stores the theme's prefix in the window's icons field.
        EXPECT_EQ(window->icons, prefix);
        int with_icon = 0;
        // Entries with no icon name are skipped; exactly 30 of the entries name an icon, and each
        // must render like the theme's icon of that name.
        for (const gui::ActionEntry &entry : window->actionEntries()) {
            if (entry.icon.isEmpty())
                continue;
            ++with_icon;
            ASSERT_FALSE(entry.action->icon().isNull()) << entry.action->objectName().toStdString();
            EXPECT_EQ(picture(entry.action->icon()), picture(gui::themeIcon(prefix, entry.icon)))
                << entry.action->objectName().toStdString();
        }
        EXPECT_EQ(with_icon, 30);
        // The menu button uses the theme's "menu" icon, and every send-to entry uses "add_queue".
        EXPECT_EQ(picture(window->qmenu->icon()), picture(gui::themeIcon(prefix, u"menu"_s)));
        for (QAction *send : window->sendMenu->actions())
            EXPECT_EQ(picture(send->icon()), picture(gui::themeIcon(prefix, u"add_queue"_s)));
    }
    // The themes differ, so the check above would see a stale icon.
    EXPECT_NE(picture(gui::themeIcon(gui::iconPrefix(u"Breeze"_s), u"add"_s)),
              picture(gui::themeIcon(gui::iconPrefix(u"Papirus"_s), u"add"_s)));
}

// After a start in the tray, the minimise action shows the "window" icon, and it still does after
// a theme change.
TEST_F(MainWindowTest, StartedInTheTrayTheMinimiseActionShowsTheWindowIconInEveryTheme)
{
    auto window = makeWindow(true);
    for (const QString &theme : {u"Breeze"_s, u"Papirus-Dark"_s}) {
        window->changeIcon(theme);
        EXPECT_EQ(picture(window->minimizeAction->icon()),
                  picture(gui::themeIcon(gui::iconPrefix(theme), u"window"_s)))
            << theme.toStdString();
    }
}

TEST_F(MainWindowTest, EscapeClosesTheWindow)
{
    auto window = makeWindow();
    window->show();
    // Waiting until the window is exposed makes sure the key press reaches a shown window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Escape leaves the window no longer visible.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, TheStartLogsWhereTheProgramRunsFrom)
{
    // The length of the initialization log is recorded before the window is built, and only the
    // text added after that point is searched, so lines from earlier starts do not count.
    const QString log_path =
        QDir(determineConfigFolder()).filePath(QString::fromLatin1(kInitializationLogFile));
    const qsizetype before = QString::fromUtf8(readFile(log_path)).size();
    auto window = makeWindow();
    const QString added = QString::fromUtf8(readFile(log_path)).mid(before);
    // The executable path is logged on its own line after a newline and a tab.
    EXPECT_TRUE(added.contains(u"Zelvaronix path is:\n\t"_s + window->exec_file_path)) << added.toStdString();
    EXPECT_FALSE(window->exec_file_path.isEmpty());
    // Neither bundle nor test mode is set, so the log reports a run as an installed module.
    EXPECT_FALSE(window->is_bundle);
    EXPECT_FALSE(window->is_test);
    EXPECT_TRUE(added.contains(u"Zelvaronix is run as an installed module."_s)) << added.toStdString();
}

TEST_F(MainWindowTest, TheHelpActionsOpenANewAboutOrLogWindowEachTimeAndKeepIt)
{
    auto window = makeWindow();
    // Pairs each help action with the list that keeps its opened windows and the class those
    // windows must have.
    struct Case {
        QAction *action;
        const QList<QPointer<QWidget>> *list;
        const char *class_name;
    };
    const Case cases[] = {{window->aboutAction, &window->about_window_list, "zdm::gui::AboutWindow"},
                          {window->logAction, &window->logwindow_list, "zdm::gui::LogWindow"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.class_name);
        // Two triggers must open two distinct, visible top-level windows of the expected class,
        // both kept in the list.
        c.action->trigger();
        c.action->trigger();
        ASSERT_EQ(c.list->size(), 2);
        EXPECT_NE(c.list->at(0).data(), c.list->at(1).data());
        for (const QPointer<QWidget> &opened : *c.list) {
            ASSERT_FALSE(opened.isNull());
            EXPECT_STREQ(opened->metaObject()->className(), c.class_name);
            EXPECT_TRUE(opened->isVisible());
            EXPECT_TRUE(opened->isWindow());
        }
        // A closed window goes away; the list keeps no dangling pointer.
        c.list->at(0)->close();
        // Runs pending deferred deletions now, so the closed window is destroyed and its QPointer
        // in the list reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(c.list->at(0).isNull());
        // The second window is closed and deleted as well, so no help window stays open after its
        // case.
        c.list->at(1)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace zdm::test
