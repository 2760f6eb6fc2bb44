#pragma once
// Which download actions the first selected row allows, by its status and
// category; and the gate that keeps an action disabled while nothing is
// connected to it.

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QObject;

namespace zdm::gui {

// For each action: on, off, or no value (left as it is).
struct DownloadActionStates {
    std::optional<bool> resume;
    std::optional<bool> pause;
    std::optional<bool> stop;
    std::optional<bool> properties;
    std::optional<bool> progress;
    std::optional<bool> open_folder;
    std::optional<bool> open_file;
    std::optional<bool> move_files;
    bool operator==(const DownloadActionStates &) const = default;
};

// The states for a row of `status` shown in `category`.
DownloadActionStates downloadActionStates(const QString &status, const QString &category);

// Keeps an action disabled while no operation is connected to it (or while
// its operation has nothing to open), so that no action looks live and does
// nothing. The window sets the state it wants with QAction::setEnabled as
// usual; each watched action sits in a group of its own that the gate
// enables once the operation is there, and Qt then gives the action the
// state last asked for.
class ActionGate {
public:
    // Watches `actions`, none of which has an operation yet.
    void watch(const QList<QAction *> &actions);
    // Connects the action (and its window-wide shortcut, when it has one)
    // to `operation`, run in `context`'s thread. `available`, when given,
    // tells whether the operation can do anything at the moment.
    template <typename Operation>
    void connectOperation(QAction *action, QObject *shortcut, QObject *context, Operation operation,
                          std::function<bool()> available = {});
    bool hasOperation(const QAction *action) const;
    // Opens or closes each gate again (an operation may have become available).
    void refresh();

private:
    void markConnected(QAction *action, std::function<bool()> available);

    QHash<const QAction *, QActionGroup *> gates_;
    QHash<const QAction *, std::function<bool()>> operations_;
};

}  // namespace zdm::gui

#include <QAction>
#include <QShortcut>

template <typename Operation>
void zdm::gui::ActionGate::connectOperation(QAction *action, QObject *shortcut, QObject *context,
                                            Operation operation, std::function<bool()> available)
{
    QObject::connect(action, &QAction::triggered, context, [operation] { operation(); });
    if (auto *key = qobject_cast<QShortcut *>(shortcut))
        QObject::connect(key, &QShortcut::activated, context, [operation] { operation(); });
    markConnected(action, std::move(available));
}
