// The main window's actions, menus, menu button, tool bars and shortcuts.

#include "forms/mainwindow_ui.h"

#include "resources/resources.h"
#include "resources/translation_contexts.h"
#include "settings/settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QToolBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zdm::gui {

// Creates the action with the window as its parent and stores it through `member` into the named
// field. It also appends an entry to action_entries_, so that list follows the order of the
// makeAction calls, and buildShortcuts and setActionIcons walk it later. A nullptr status tip
// reuses the text. An empty "" tip is not treated as nullptr: it goes through tr like any other
// tip. translate_tip false keeps the Latin-1 source string instead of the translation.
QAction *MainWindow_Ui::makeAction(QAction *&member, const char *name, const char *icon, const char *text,
                                   const char *status_tip, const char *shortcut_key, bool translate_tip)
{
    // The text is translated once, at creation, in context mainwindow_ui_tr, so each literal
    // passed here must be marked with QT_TRANSLATE_NOOP in that same context to be picked up for
    // translation.
    member = new QAction(mainwindow_ui_tr::tr(text), this);
    member->setObjectName(QString::fromLatin1(name));
    // Example: stopAllAction passes nullptr with translate_tip false, so its text is translated
    // while its status tip stays the English source "Stop All Active Downloads".
    if (status_tip == nullptr)
        member->setStatusTip(translate_tip ? member->text() : QString::fromLatin1(text));
    else
        member->setStatusTip(translate_tip ? mainwindow_ui_tr::tr(status_tip) : QString::fromLatin1(status_tip));
    // A nullptr icon or shortcut key becomes an empty QString here. setActionIcons and
    // buildShortcuts test for empty and skip such entries.
    action_entries_.push_back({member, QString::fromLatin1(icon), QString::fromLatin1(shortcut_key)});
    return member;
}

// buildMenus reads these action fields and buildShortcuts reads action_entries_, so this must run
// before both. The makeAction call order fixes the order of action_entries_ and of the shortcuts
// vector.
void MainWindow_Ui::buildActions()
{
    // nullptr as status tip: the same as the text.
    makeAction(videoFinderAddLinkAction, "videoFinderAddLinkAction", "video_finder",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Find Video Links..."),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Download video or audio from Youtube, Vimeo, etc."),
               "video_finder_shortcut");
    // translate_tip is false, so the status tip is the untranslated text even when a translation
    // is loaded.
    makeAction(stopAllAction, "stopAllAction", "stop_all",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Stop All Active Downloads"), nullptr, nullptr, false);
    // The sort actions take no icon and pass "" rather than nullptr as tip, so their status tip is
    // not a copy of the text.
    makeAction(sort_file_name_Action, "sort_file_name_Action", "", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "File Name"),
               "");
    makeAction(sort_file_size_Action, "sort_file_size_Action", "", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "File Size"),
               "");
    makeAction(sort_first_try_date_Action, "sort_first_try_date_Action", "",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "First Try Date"), "");
    makeAction(sort_last_try_date_Action, "sort_last_try_date_Action", "",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Last Try Date"), "");
    makeAction(sort_download_status_Action, "sort_download_status_Action", "",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Download Status"), "");
    makeAction(trayAction, "trayAction", "", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Show System Tray Icon"),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Show/Hide system tray icon"));
    makeAction(showMenuBarAction, "showMenuBarAction", "", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Show Menubar"),
               nullptr);
    makeAction(showSidePanelAction, "showSidePanelAction", "", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Show Side Panel"),
               nullptr);
    // Its key "hide_window_shortcut" makes buildShortcuts create a shortcut named
    // "minimizeAction_shortcut".
    makeAction(minimizeAction, "minimizeAction", "minimize",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Minimize to System Tray"), nullptr, "hide_window_shortcut");
    makeAction(addlinkAction, "addlinkAction", "add", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Add New Download Link..."),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Add New Download Link"), "add_new_download_shortcut");
    makeAction(addtextfileAction, "addtextfileAction", "file",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Import Links from Text File..."),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Create a text file and put links in it, line by line!"),
               "import_text_shortcut");
    makeAction(addFromClipboardAction, "addFromClipboardAction", "clipboard",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Import Links from Clipboard..."),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Import Links From Clipboard"));
    makeAction(resumeAction, "resumeAction", "play", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Resume Download"), nullptr);
    makeAction(pauseAction, "pauseAction", "pause", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Pause Download"), nullptr);
    makeAction(stopAction, "stopAction", "stop", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Stop Download"),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Stop/Cancel Download"));
    makeAction(propertiesAction, "propertiesAction", "setting", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Properties"),
               nullptr);
    makeAction(progressAction, "progressAction", "window", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Progress"), nullptr);
    makeAction(openFileAction, "openFileAction", "file", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Open File..."),
               nullptr);
    makeAction(openDownloadFolderAction, "openDownloadFolderAction", "folder",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Open Download Folder"), nullptr);
    makeAction(openDefaultDownloadFolderAction, "openDefaultDownloadFolderAction", "folder",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Open Default Download Folder"), nullptr);
    makeAction(exitAction, "exitAction", "exit", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Exit"), nullptr,
               "quit_shortcut");
    makeAction(clearAction, "clearAction", "multi_remove", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Clear Download List"),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Clear all items in download list"));
    makeAction(removeSelectedAction, "removeSelectedAction", "remove",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Remove Selected Downloads from List"), nullptr,
               "remove_shortcut");
    makeAction(deleteSelectedAction, "deleteSelectedAction", "trash",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Delete Selected Download Files"), nullptr, "delete_shortcut");
    makeAction(moveSelectedDownloadsAction, "moveSelectedDownloadsAction", "folder",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Move Selected Download Files to Another Folder..."),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Move Selected Download Files to Another Folder"));
    makeAction(createQueueAction, "createQueueAction", "add_queue",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Create New Queue..."),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Create new download queue"));
    makeAction(removeQueueAction, "removeQueueAction", "remove_queue",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Remove Queue"),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Remove this queue"));
    makeAction(startQueueAction, "startQueueAction", "start_queue",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Start this queue"),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Start Queue"));
    makeAction(stopQueueAction, "stopQueueAction", "stop_queue",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Stop this queue"),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Stop Queue"));
    makeAction(moveUpSelectedAction, "moveUpSelectedAction", "multi_up",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Move Selected Items Up"),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Move currently selected items up by one row"),
               "move_up_selection_shortcut");
    makeAction(moveDownSelectedAction, "moveDownSelectedAction", "multi_down",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Move Selected Items Down"),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Move currently selected items down by one row"),
               "move_down_selection_shortcut");
    makeAction(preferencesAction, "preferencesAction", "preferences",
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Preferences"), nullptr);
    makeAction(aboutAction, "aboutAction", "about", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "About"), nullptr);
    makeAction(issueAction, "issueAction", "about", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Report an Issue"),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Report an issue"));
    makeAction(logAction, "logAction", "about", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Show Log File"),
               QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Help"));
    makeAction(helpAction, "helpAction", "about", QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Help"), nullptr);

    // These three hold an on/off state; the menus show them as toggles.
    for (QAction *checkable : {trayAction, showMenuBarAction, showSidePanelAction})
        checkable->setCheckable(true);
    // They start disabled; nothing in this file enables them again.
    for (QAction *disabled : {removeSelectedAction, deleteSelectedAction, moveSelectedDownloadsAction})
        disabled->setEnabled(false);
    // The menu roles let Qt move these two actions into the application menu on platforms that
    // have one, such as macOS.
    preferencesAction->setMenuRole(QAction::PreferencesRole);
    aboutAction->setMenuRole(QAction::AboutRole);
}

// Builds every menu twice: once on the menu bar and once as a submenu of a separate button menu.
// Both copies share the same QAction objects, so a disabled or checked action shows the same state
// in both. The button menu is kept in qmenu_button_menu_ for buildToolBars. Bar menus take
// entry.name as object name and button copies add "_button", for example "fileMenu" and
// "fileMenu_button".
void MainWindow_Ui::buildMenus()
{
    // One top-level menu, listed once and built twice.
    struct MenuEntry {
        // Points to the window field that receives the menu-bar copy; the button copy is not
        // stored in any field.
        QMenu **member;
        const char *name;
        // The bar text carries an & mnemonic, for example "&File", while button_text drops it.
        const char *bar_text;
        const char *button_text;
        std::vector<QAction *> actions;
    };
    const std::vector<MenuEntry> menus = {
        {&fileMenu,
         "fileMenu",
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "&File"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "File"),
         {addlinkAction, addtextfileAction, addFromClipboardAction, openFileAction, openDownloadFolderAction,
          openDefaultDownloadFolderAction, exitAction}},
        {&editMenu,
         "editMenu",
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "&Edit"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Edit"),
         {clearAction, removeSelectedAction, deleteSelectedAction, moveSelectedDownloadsAction, preferencesAction}},
        {&viewMenu,
         "viewMenu",
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "&View"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "View"),
         {trayAction, showMenuBarAction, showSidePanelAction, minimizeAction}},
        {&downloadMenu,
         "downloadMenu",
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "&Download"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Download"),
         {stopAllAction, resumeAction, pauseAction, stopAction, propertiesAction, progressAction}},
        {&queueMenu,
         "queueMenu",
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "&Queue"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Queue"),
         {createQueueAction, removeQueueAction, startQueueAction, stopQueueAction, moveUpSelectedAction,
          moveDownSelectedAction}},
        {&videoFinderMenu,
         "videoFinderMenu",
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "V&ideo Finder"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Video Finder"),
         {videoFinderAddLinkAction}},
        {&helpMenu,
         "helpMenu",
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "&Help"),
         QT_TRANSLATE_NOOP("mainwindow_ui_tr", "Help"),
         {aboutAction, issueAction, logAction, helpAction}},
    };
    // One list feeds both "Sort by" submenus, so the same five actions appear in both places.
    const std::vector<QAction *> sort_actions = {sort_file_name_Action, sort_file_size_Action,
                                                 sort_first_try_date_Action, sort_last_try_date_Action,
                                                 sort_download_status_Action};

    // setMenuBar hands the bar to the window, which then owns it.
    menubar = new QMenuBar(this);
    menubar->setObjectName(u"menubar"_s);
    setMenuBar(menubar);
    // Parented to the window so it lives on even though no menu bar holds it; qmenu only borrows
    // it later.
    auto *button_menu = new QMenu(this);
    button_menu->setObjectName(u"qmenu_menu"_s);

    for (const MenuEntry &entry : menus) {
        QMenu *bar_menu = menubar->addMenu(mainwindow_ui_tr::tr(entry.bar_text));
        bar_menu->setObjectName(QString::fromLatin1(entry.name));
        *entry.member = bar_menu;
        QMenu *button_sub = button_menu->addMenu(mainwindow_ui_tr::tr(entry.button_text));
        button_sub->setObjectName(QString::fromLatin1(entry.name) + u"_button"_s);
        // Only the View menu gets a "Sort by" submenu, added before its regular actions so it sits
        // at the top in both copies. sortMenu keeps only the menu-bar copy.
        if (entry.member == &viewMenu) {
            sortMenu = bar_menu->addMenu(mainwindow_ui_tr::tr("Sort by"));
            sortMenu->setObjectName(u"sortMenu"_s);
            // The iterator pair builds the QList that addActions takes.
            sortMenu->addActions({sort_actions.begin(), sort_actions.end()});
            QMenu *button_sort = button_sub->addMenu(mainwindow_ui_tr::tr("Sort by"));
            button_sort->setObjectName(u"sortMenu_button"_s);
            button_sort->addActions({sort_actions.begin(), sort_actions.end()});
        }
        for (QAction *action : entry.actions) {
            bar_menu->addAction(action);
            // moveSelectedDownloadsAction appears only in the menu-bar Edit menu; the button's
            // Edit submenu leaves it out.
            if (action != moveSelectedDownloadsAction)
                button_sub->addAction(action);
        }
    }
    // buildToolBars hands this pointer to qmenu, so buildMenus must have run first or the button
    // gets a null menu.
    qmenu_button_menu_ = button_menu;
}

// Wraps the button menu in the MenuWidget button, then creates two fixed tool bars in the top
// area. toolBar2 holds only that button, and toolBar gets no actions here. toolBar2 is added
// first, so it comes before toolBar in that area.
void MainWindow_Ui::buildToolBars(QSettings &settings)
{
    qmenu = new MenuWidget(settings, this);
    qmenu->setObjectName(u"qmenu"_s);
    qmenu->setAccessibleName(mainwindow_ui_tr::tr("Menu"));
    qmenu->setToolTip(mainwindow_ui_tr::tr("Menu"));
    qmenu->setMenu(qmenu_button_menu_);

    toolBar2 = new QToolBar(this);
    toolBar2->setObjectName(u"toolBar2"_s);
    toolBar2->setWindowTitle(mainwindow_ui_tr::tr("Menu"));
    toolBar2->addWidget(qmenu);
    toolBar = new QToolBar(this);
    toolBar->setObjectName(u"toolBar"_s);
    toolBar->setWindowTitle(mainwindow_ui_tr::tr("Tool bar"));
    // Neither bar can be floated or dragged, so the layout always stays as built here.
    for (QToolBar *bar : {toolBar2, toolBar}) {
        bar->setFloatable(false);
        bar->setMovable(false);
        addToolBar(Qt::TopToolBarArea, bar);
    }
}

// Each entry with a non-empty key gets one QShortcut. The default for that key comes from
// defaultShortcuts() and becomes the fallback when reading "settings/shortcuts/<key>". The
// shortcut is not connected to its action here. The only link is its object name, the action's
// name plus "_shortcut", which shortcutOf depends on.
void MainWindow_Ui::buildShortcuts(QSettings &settings)
{
    for (const ActionEntry &entry : action_entries_) {
        if (entry.shortcut_key.isEmpty())
            continue;
        const auto &defaults = defaultShortcuts();
        const auto found = std::find_if(defaults.begin(), defaults.end(),
                                        [&](const auto &pair) { return pair.first == entry.shortcut_key; });
        // A key missing from the defaults table gets an empty fallback, so unless the settings
        // hold a value, its QShortcut has an empty sequence.
        const QString fallback = found != defaults.end() ? found->second : QString();
        const QString keys = settingText(settings, u"settings/shortcuts/"_s + entry.shortcut_key, fallback);
        // PortableText parses the stored text in its untranslated form, for example "Ctrl+Q", so
        // saved settings read the same under any locale.
        auto *shortcut = new QShortcut(QKeySequence(keys, QKeySequence::PortableText), this);
        shortcut->setObjectName(entry.action->objectName() + u"_shortcut"_s);
        // WindowShortcut makes the key work anywhere in this window, not only in the focused
        // widget.
        shortcut->setContext(Qt::WindowShortcut);
        shortcuts.push_back(shortcut);
    }
}

// Finds the shortcut by the name buildShortcuts gave it, for example exitAction to
// "exitAction_shortcut". It returns nullptr for actions created without a shortcut key. `action`
// must not be null, since its name is read first.
QShortcut *MainWindow_Ui::shortcutOf(const QAction *action) const
{
    const QString name = action->objectName() + u"_shortcut"_s;
    for (QShortcut *shortcut : shortcuts) {
        if (shortcut->objectName() == name)
            return shortcut;
    }
    return nullptr;
}

void MainWindow_Ui::setActionIconName(QAction *action, const QString &icon)
{
    // Storing the new name in the entry keeps it for the next setActionIcons call, so a theme
    // change does not bring back the old icon. An action not in the list still gets the icon below
    // but loses it at the next theme change.
    for (ActionEntry &entry : action_entries_) {
        if (entry.action == action)
            entry.icon = icon;
    }
    // Uses the prefix stored by the last setActionIcons call; an empty name clears the icon.
    action->setIcon(icon.isEmpty() ? QIcon() : themeIcon(icons, icon));
}

// Stores the prefix in `icons` so that later setActionIconName calls use the same theme. Then it
// reloads every entry that has an icon name. Entries with an empty name are left untouched and
// keep whatever icon they already had. qmenu and muxing_pushButton are dereferenced, so both must
// be built before this is called.
void MainWindow_Ui::setActionIcons(const QString &prefix)
{
    icons = prefix;
    for (const ActionEntry &entry : action_entries_) {
        if (!entry.icon.isEmpty())
            entry.action->setIcon(themeIcon(icons, entry.icon));
    }
    qmenu->setIcon(themeIcon(icons, u"menu"_s));
    muxing_pushButton->setIcon(themeIcon(icons, u"video_finder"_s));
}

}  // namespace zdm::gui
