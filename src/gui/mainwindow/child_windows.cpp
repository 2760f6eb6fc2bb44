/*
 * list_ is only ever appended to, and dict_ maps each gid to an index in it, so stored indices
 * stay valid. remove drops only the gid's mapping. Each QPointer becomes null when its window is
 * destroyed.
 */
#include "mainwindow/child_windows.h"

namespace zdm::gui {

void ProgressWindows::add(const QStringList &gids, ProgressView *view)
{
    // A null view stores a null pointer, which view() and windows() then skip.
    list_.append(Entry{view ? QPointer<QWidget>(view->window()) : QPointer<QWidget>(), view});
    for (const QString &gid : gids)
        dict_.insert(gid, list_.size() - 1);
}

ProgressView *ProgressWindows::view(const QString &gid) const
{
    const auto it = dict_.constFind(gid);
    if (it == dict_.cend())
        return nullptr;
    const Entry &entry = list_.at(*it);
    return entry.window ? entry.view : nullptr;
}

QWidget *ProgressWindows::window(const QString &gid) const
{
    ProgressView *found = view(gid);
    return found ? found->window() : nullptr;
}

QList<QWidget *> ProgressWindows::windows() const
{
    QList<QWidget *> result;
    for (const Entry &entry : list_) {
        if (entry.window)
            result << entry.window.data();
    }
    return result;
}

}  // namespace zdm::gui
