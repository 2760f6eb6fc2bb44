#pragma once
// The window's watchers outside the download list: the marker-file watcher
// that brings links from other processes of the program, the keep-awake
// ticker, the one-time version check, and the clipboard watcher. Each
// thread reports only through queued signals and ends its loop once
// shutdown_notification leaves 0.

#include "support/useful_tools.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QThread>
#include <QTimer>

#include <optional>

class QClipboard;

namespace zdm::gui {

// Every 0.2 s: "show-window" asks for the window (deleted, then
// SHOWMAINWINDOWSIGNAL); "zelvaronix-plugin-ready" announces new links in
// the hand-off table (deleted, then CHECKPLUGINDBSIGNAL, and no further
// marker is looked at until the interface thread has read the links).
class CheckingThread : public QThread {
    Q_OBJECT
public:
    CheckingThread(QString show_window_file, QString plugin_ready_file, QObject *parent = nullptr);

Q_SIGNALS:
    void CHECKPLUGINDBSIGNAL();
    void SHOWMAINWINDOWSIGNAL();

protected:
    void run() override;

private:
    const QString show_window_file_;
    const QString plugin_ready_file_;
};

// Ticks every 19 seconds (in steps that notice the exit); the window then
// looks at the cursor (cursor reads belong to the interface thread).
class KeepAwakeThread : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;

Q_SIGNALS:
    void KEEPSYSTEMAWAKESIGNAL();

protected:
    void run() override;
};

// The decision of the keep-awake ticker: the cursor that has not moved since
// the last tick is nudged, away and back on alternate idle ticks.
class KeepAwakeState {
public:
    // The flag to nudge with for this tick (true: away, false: back), or
    // nothing when the cursor moved since the last tick.
    std::optional<bool> tick(const QPoint &cursor);

private:
    QPoint last_{0, 0};
    bool flag_ = true;
};

// Once at start: probes ffmpeg (setting ffmpeg_is_installed) and logs the
// versions of ffmpeg, the compiler's run-time library, Qt and the system.
class CheckVersionsThread : public QThread {
    Q_OBJECT
public:
    CheckVersionsThread(PlatformInfo platform, QObject *parent = nullptr);

protected:
    void run() override;

private:
    const PlatformInfo platform_;
};

// CheckClipBoardThread's work, done on the interface thread where the
// clipboard may be read: every 0.5 s, a clipboard text that is new and not
// empty is announced once with CHECKCLIPBOARDSIGNAL. Text already there at
// start is announced by the first check.
class ClipboardWatcher : public QObject {
    Q_OBJECT
public:
    explicit ClipboardWatcher(QClipboard &clipboard, QObject *parent = nullptr);
    // One check, as the timer runs it.
    void check();

Q_SIGNALS:
    void CHECKCLIPBOARDSIGNAL();

private:
    QClipboard &clipboard_;
    QTimer timer_;
    QString last_seen_;
};

// CheckClipboardStateThread's work, on the interface thread: every 0.1 s
// until the clipboard holds text, then WINDOWISACTIVESIGNAL once and the
// object deletes itself. The exit ends the wait without a signal.
class ClipboardTextWait : public QObject {
    Q_OBJECT
public:
    explicit ClipboardTextWait(QClipboard &clipboard, QObject *parent = nullptr);

Q_SIGNALS:
    void WINDOWISACTIVESIGNAL();

private:
    void check();

    QClipboard &clipboard_;
    QTimer timer_;
};

}  // namespace zdm::gui
