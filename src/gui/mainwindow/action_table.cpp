/*
 * Decides which download actions a row allows, and keeps actions gated until an operation is
 * attached. downloadActionStates works in two ways: for the single-downloads category it sets all
 * eight fields for every status; for any other category it turns resume, pause and stop on and
 * sets the other five only for known statuses. ActionGate gives each watched action a QActionGroup
 * of its own. watch must run before markConnected and refresh, because both only open gates
 * already recorded in gates_.
 */
#include "mainwindow/action_table.h"

#include "storage/data_base.h"

#include <QAction>
#include <QActionGroup>

using namespace Qt::StringLiterals;

namespace zdm::gui {

DownloadActionStates downloadActionStates(const QString &status, const QString &category)
{
    DownloadActionStates s;
    if (category == QLatin1String(kSingleDownloads)) {
        // resume, pause, stop, properties, progress, open folder, open file, move files
        auto set = [&s](bool r, bool pa, bool st, bool pr, bool pg, bool f, bool o, bool m) {
            s = {r, pa, st, pr, pg, f, o, m};
        };
        // For example, "downloading" turns on pause, stop and progress and turns off the other
        // five.
        if (status == u"scheduled"_s || status == u"waiting"_s)
            set(false, false, true, false, true, false, false, false);
        else if (status == u"stopped"_s || status == u"error"_s)
            set(true, false, false, true, false, false, false, false);
        else if (status == u"downloading"_s)
            set(false, true, true, false, true, false, false, false);
        else if (status == u"complete"_s)
            set(false, false, false, true, false, true, true, true);
        else if (status == u"paused"_s)
            set(true, false, true, false, true, false, false, false);
        else
            set(false, false, false, false, false, false, false, false);
        // Any status not named above has already set all eight to off.
        return s;
    }
    // Outside single downloads, these three are on for every status; only the remaining five
    // depend on the status.
    s.resume = s.pause = s.stop = true;
    if (status == u"complete"_s) {
        s.properties = s.open_folder = s.open_file = s.move_files = true;
        s.progress = false;
    } else if (status == u"stopped"_s || status == u"error"_s) {
        s.properties = true;
        s.progress = s.open_folder = s.open_file = s.move_files = false;
    } else if (status == u"scheduled"_s || status == u"downloading"_s || status == u"paused"_s ||
               status == u"waiting"_s) {
        // An active status turns the five off. A status named in no branch leaves them with no
        // value, so the window keeps those actions as they are.
        s.properties = s.progress = s.open_folder = s.open_file = s.move_files = false;
    }
    return s;
}

void ActionGate::watch(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        // The group's parent is the action, so the group is deleted with it. ExclusionPolicy::None
        // stops a checkable action from becoming exclusive inside its one-member group.
        auto *gate = new QActionGroup(action);
        gate->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        gate->addAction(action);
        // While the group is disabled, the action stays disabled whatever the window asks; once
        // the group is enabled, the action takes its last requested state.
        gate->setEnabled(false);
        gates_.insert(action, gate);
    }
}

bool ActionGate::hasOperation(const QAction *action) const
{
    const auto it = operations_.constFind(action);
    // No entry means no operation. An empty function counts as always available; otherwise its
    // answer at this moment decides.
    return it != operations_.cend() && (!*it || (*it)());
}

void ActionGate::markConnected(QAction *action, std::function<bool()> available)
{
    operations_.insert(action, std::move(available));
    // An action that was never watched has no gate, so only its operation is recorded.
    if (QActionGroup *gate = gates_.value(action))
        gate->setEnabled(hasOperation(action));
}

void ActionGate::refresh()
{
    for (auto it = gates_.cbegin(); it != gates_.cend(); ++it) {
        const bool open = hasOperation(it.key());
        // Only a gate whose state differs from the current answer is set.
        if (it.value()->isEnabled() != open)
            it.value()->setEnabled(open);
    }
}

}  // namespace zdm::gui
