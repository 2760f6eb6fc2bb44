// What the window offers for the category it shows: the tool bar, the
// context menus of the download list and of the category tree, the state of
// the queue actions, and the icons of the chosen theme.

#include "mainwindow/main_window.h"

#include "resources/resources.h"
#include "resources/translation_contexts.h"
#include "storage/data_base.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QStandardItemModel>
#include <QToolBar>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// Adds the groups to the tool bar with a separator after each.
void addGroups(QToolBar *bar, std::initializer_list<std::initializer_list<QAction *>> groups)
{
    // Every group, the last one included, is followed by a separator, so the tool bar always ends
    // with one.
    for (const auto &group : groups) {
        for (QAction *action : group)
            bar->addAction(action);
        bar->addSeparator();
    }
}

}  // namespace

void MainWindow::toolBarAndContextMenuItems(const QString &category)
{
    // The tool bar and both context menus are rebuilt on each call, so they are emptied first;
    // otherwise the actions of the category shown before would stay in them.
    toolBar->clear();
    tablewidget_menu->clear();
    category_tree_menu->clear();

    const QString all_downloads = QString::fromLatin1(kAllDownloads);
    const QString single_downloads = QString::fromLatin1(kSingleDownloads);

    // "Send to": every category but this one and "All Downloads".
    sendMenu->clear();
    // The title follows multi_items_selected as it is when the menus are built.
    sendMenu->setTitle(multi_items_selected ? mainwindow_ui_tr::tr("Send selected downloads to")
                                            : mainwindow_ui_tr::tr("Send to"));
    // For rows named "All Downloads", "Single Downloads" and "Music", with "Music" shown, the menu
    // gets one entry: "Single Downloads".
    for (int row = 0; row < category_tree_model->rowCount(); ++row) {
        const QString name = category_tree_model->index(row, 0).data().toString();
        if (name == category || name == all_downloads)
            continue;
        // Each action is parented to sendMenu, so sendMenu->clear() on the next rebuild deletes it
        // along with the others.
        auto *send = new QAction(themeIcon(icons, u"add_queue"_s), name, sendMenu);
        send->setObjectName(u"sendToCategoryAction"_s);
        send->setStatusTip(mainwindow_ui_tr::tr("Add to") + u' ' + name);
        // The name is captured by value because the loop variable is gone by the time the action
        // is triggered; the click hands that category name to addToQueue.
        connect(send, &QAction::triggered, this, [this, name] { addToQueue(name); });
        sendMenu->addAction(send);
    }
    tablewidget_menu->addMenu(sendMenu);

    // "All Downloads" and "Single Downloads" are the two views without queue controls. Both hide
    // the queue panel, but "Single Downloads" still passes its name to queuePanelWidget.
    const bool fixed_view = category == all_downloads || category == single_downloads;
    if (fixed_view) {
        queue_panel_widget->hide();
        if (category == single_downloads)
            queuePanelWidget(category);
        addGroups(toolBar, {{addlinkAction, videoFinderAddLinkAction},
                            {resumeAction, pauseAction, stopAction},
                            {removeSelectedAction, deleteSelectedAction},
                            {propertiesAction, progressAction},
                            {minimizeAction, exitAction}});
        tablewidget_menu->addActions({openFileAction, openDownloadFolderAction, resumeAction, pauseAction, stopAction,
                                      removeSelectedAction, deleteSelectedAction, propertiesAction, progressAction,
                                      moveSelectedDownloadsAction});
    } else {
        queue_panel_widget->show();
        queuePanelWidget(category);
        addGroups(toolBar, {{addlinkAction, videoFinderAddLinkAction},
                            {removeSelectedAction, deleteSelectedAction},
                            {propertiesAction},
                            {startQueueAction, stopQueueAction, removeQueueAction, moveUpSelectedAction,
                             moveDownSelectedAction},
                            {minimizeAction, exitAction}});
        tablewidget_menu->addActions({openFileAction, openDownloadFolderAction, removeSelectedAction,
                                      deleteSelectedAction, propertiesAction, moveSelectedDownloadsAction});
        category_tree_menu->addActions({startQueueAction, stopQueueAction, removeQueueAction});
    }

    // The same actions stay in the tool bar after a rebuild, so their enabled state is set here on
    // every call. In the fixed views the queue actions are always off. In a queue view a running
    // queue can only be stopped, and a stopped one can be started, removed and reordered.
    if (fixed_view) {
        for (QAction *action :
             {stopQueueAction, startQueueAction, removeQueueAction, moveUpSelectedAction, moveDownSelectedAction})
            action->setEnabled(false);
    } else {
        const bool running = queue_list_dict.running(category);
        stopQueueAction->setEnabled(running);
        for (QAction *action : {startQueueAction, removeQueueAction, moveUpSelectedAction, moveDownSelectedAction})
            action->setEnabled(!running);
    }

    // The sort menu is added last, so it is at the bottom of the list menu in both layouts.
    tablewidget_menu->addMenu(sortMenu);
}

// The Send-to actions are made anew in toolBarAndContextMenuItems, so they are given the new
// theme's add_queue icon here one by one.
void MainWindow::changeIcon(const QString &theme)
{
    setActionIcons(iconPrefix(theme));
    for (QAction *send : sendMenu->actions())
        send->setIcon(themeIcon(icons, u"add_queue"_s));
}

}  // namespace zdm::gui
