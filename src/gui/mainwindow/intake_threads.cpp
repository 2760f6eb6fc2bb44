/*
 * Runs the window's background watchers. Two QThreads loop in short naps that check
 * shutdown_notification, so they stop soon after the exit begins. A third QThread probes ffmpeg
 * once. Two timer-driven objects poll the clipboard on the interface thread. Shared atomics carry
 * state between threads: plugin_links_checked is cleared here and must be set elsewhere once the
 * links are read, and tool_probes_running stays raised from construction until ffmpeg has been
 * probed.
 */
#include "mainwindow/intake_threads.h"

#include "mainwindow/process_state.h"
#include "media/muxer.h"
#include "support/logger.h"

#include <QClipboard>
#include <QFile>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

bool running() { return shutdown_notification.load() == 0; }

// Sleeps `milliseconds` in steps of `step`, ending early at the exit; true
// while the program runs.
bool nap(int milliseconds, int step)
{
    // running() is checked before every step, so the exit cuts a nap short within one step. For
    // example, nap(19000, 100) notices the exit within about 100 ms and then returns false.
    for (int slept = 0; slept < milliseconds && running(); slept += step)
        QThread::msleep(static_cast<unsigned long>(step));
    return running();
}

// The compiler's C++ run-time library, the program's run-time environment.
QString runtimeVersion()
{
#if defined(_LIBCPP_VERSION)
    return u"libc++ "_s + QString::number(_LIBCPP_VERSION);
#elif defined(__GLIBCXX__)
    return u"libstdc++ "_s + QString::number(__GLIBCXX__) + u", C++ "_s + QString::number(__cplusplus);
#else
    return u"C++ "_s + QString::number(__cplusplus);
#endif
}

}  // namespace

CheckingThread::CheckingThread(QString show_window_file, QString plugin_ready_file, QObject *parent)
    : QThread(parent), show_window_file_(std::move(show_window_file)), plugin_ready_file_(std::move(plugin_ready_file))
{
}

void CheckingThread::run()
{
    // nap(200, 200) is a single 200 ms sleep, so each pass checks both marker files once.
    while (nap(200, 200)) {
        if (QFile::exists(show_window_file_)) {
            QFile::remove(show_window_file_);
            Q_EMIT SHOWMAINWINDOWSIGNAL();
        }
        if (QFile::exists(plugin_ready_file_)) {
            // Deleted before the links are read: links written after this
            // come with a marker of their own.
            QFile::remove(plugin_ready_file_);
            plugin_links_checked.store(false);
            Q_EMIT CHECKPLUGINDBSIGNAL();
            // Polls every 100 ms until the interface thread sets plugin_links_checked; the exit
            // also ends the wait.
            while (!plugin_links_checked.load() && nap(500, 100)) {
            }
        }
    }
}

void KeepAwakeThread::run()
{
    // Once the exit starts, nap returns false and no further tick is emitted.
    while (nap(19000, 100))
        Q_EMIT KEEPSYSTEMAWAKESIGNAL();
}

std::optional<bool> KeepAwakeState::tick(const QPoint &cursor)
{
    std::optional<bool> nudge;
    // While the cursor stays still the answers alternate true, false, true. A move returns nothing
    // and keeps the flag. Starting at (0,0) with the cursor still there, the first tick returns
    // true.
    if (cursor == last_) {
        nudge = flag_;
        flag_ = !flag_;
    }
    last_ = cursor;
    return nudge;
}

CheckVersionsThread::CheckVersionsThread(PlatformInfo platform, QObject *parent)
    : QThread(parent), platform_(std::move(platform))
{
    // The count is raised in the constructor rather than in run, so it is already up before the
    // thread starts.
    ++tool_probes_running;
}

void CheckVersionsThread::run()
{
    const FfmpegVersion ffmpeg = ffmpegVersion();
    ffmpeg_is_installed.store(ffmpeg.installed);
    // The count drops right after ffmpeg_is_installed is stored, before any logging, so waiters
    // see the result as soon as it exists.
    --tool_probes_running;
    sendToLog(ffmpeg.log.text, ffmpeg.log.type);
    sendToLog(ffmpeg.version_text, u"INFO");
    sendToLog(u"C++ runtime: "_s + runtimeVersion(), u"INFO");
    sendToLog(u"QT version: "_s + QString::fromLatin1(qVersion()), u"INFO");
    sendToLog(u"Qt for C++: "_s + QString::fromLatin1(QT_VERSION_STR), u"INFO");
    sendToLog(u"Operating system: "_s + platform_.os + u" "_s + QSysInfo::prettyProductName(), u"INFO");
    // With no desktop value, or an empty one, this line is not logged.
    if (platform_.desktop && !platform_.desktop->isEmpty())
        sendToLog(u"Desktop env.: "_s + *platform_.desktop, u"INFO");
}

ClipboardWatcher::ClipboardWatcher(QClipboard &clipboard, QObject *parent) : QObject(parent), clipboard_(clipboard)
{
    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, &ClipboardWatcher::check);
    timer_.start();
}

void ClipboardWatcher::check()
{
    if (!running()) {
        timer_.stop();
        return;
    }
    const QString text = clipboard_.text();
    // Empty text is never remembered, so copying the same text again after an empty clipboard is
    // not announced a second time.
    if (text.isEmpty() || text == last_seen_)
        return;
    last_seen_ = text;
    Q_EMIT CHECKCLIPBOARDSIGNAL();
}

ClipboardTextWait::ClipboardTextWait(QClipboard &clipboard, QObject *parent) : QObject(parent), clipboard_(clipboard)
{
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &ClipboardTextWait::check);
    timer_.start();
    // The first look right away: text that is there already needs no wait.
    QTimer::singleShot(0, this, &ClipboardTextWait::check);
}

void ClipboardTextWait::check()
{
    // The zero-delay first check and a timer tick may both be pending; once the timer has stopped,
    // a later call returns at once, so the signal and deleteLater happen only once.
    if (!timer_.isActive())
        return;
    if (!running() || !clipboard_.text().isEmpty()) {
        timer_.stop();
        // At the exit the object still stops and deletes itself, but without the signal.
        if (running())
            Q_EMIT WINDOWISACTIVESIGNAL();
        deleteLater();
    }
}

}  // namespace zdm::gui
