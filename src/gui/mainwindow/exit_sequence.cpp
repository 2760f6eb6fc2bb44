#include "mainwindow/exit_sequence.h"

#include "engine/download_session.h"
#include "mainwindow/process_state.h"
#include "mainwindow/session_registry.h"
#include "support/logger.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

void runStep(const std::function<void()> &step)
{
    if (!step)
        return;
    // One step that fails must not keep the program from ending.
    try {
        step();
    } catch (const std::exception &e) {
        sendToLog(u"A step of the exit failed: "_s + QString::fromUtf8(e.what()), u"ERROR");
    }
}

}  // namespace

ExitSequence::ExitSequence(SessionRegistry &sessions, ThreadRegistry &threads, QString scratch_folder)
    : sessions_(sessions), threads_(threads), scratch_folder_(std::move(scratch_folder))
{
}

bool ExitSequence::run(const Steps &steps, const Limits &limits)
{
    if (started_)
        return false;
    started_ = true;
    runStep(steps.save_window);
    runStep(steps.hide_window);
    // From here on no waiting loop of any thread goes on, and no queue or
    // job starts another download.
    if (shutdown_notification.load() == 0)
        shutdown_notification.store(1);
    runStep(steps.stop_all);
    stopSessions(steps, limits.sessions);
    runStep(steps.hide_tray);
    waitForPolling(limits.polling);

    left_running_ = threads_.endAll(QDeadlineTimer(limits.threads));
    for (QThread *thread : left_running_)
        sendToLog(u"A background thread did not end in time at exit: "_s +
                      QString::fromLatin1(thread->metaObject()->className()),
                  u"ERROR");
    // The databases close only once nobody uses them any more.
    runStep(steps.close_databases);
    removeHiddenFiles(scratch_folder_);
    sendToLog(u"Zelvaronix closed!"_s, u"INFO");
    return true;
}

void ExitSequence::stopSessions(const Steps &steps, std::chrono::milliseconds limit)
{
    const QList<SessionRecord> records = sessions_.snapshot();
    for (const SessionRecord &record : records)
        record.download_session->downloadStop();
    const QDeadlineTimer deadline(limit);
    RecordList statuses;
    for (const SessionRecord &record : records) {
        while (!record.download_session->closeStatus() && !deadline.hasExpired())
            QThread::msleep(50);
        if (record.download_session->closeStatus()) {
            statuses << record.download_session->tellStatus();
        } else {
            sendToLog(u"A download did not close in time at exit - GID: "_s + record.gid, u"ERROR");
        }
    }
    if (!statuses.isEmpty() && steps.record_statuses) {
        try {
            steps.record_statuses(statuses);
        } catch (const std::exception &e) {
            sendToLog(u"The last statuses could not be written at exit: "_s + QString::fromUtf8(e.what()), u"ERROR");
        }
    }
}

void ExitSequence::waitForPolling(std::chrono::milliseconds limit)
{
    // The polling thread says it has left its loop by setting 2; without
    // one (it never started) nobody does, and the limit ends the wait.
    const QDeadlineTimer deadline(limit);
    while (shutdown_notification.load() != 2 && !deadline.hasExpired())
        QThread::msleep(100);
}

void ExitSequence::removeHiddenFiles(const QString &folder)
{
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList({u".*"_s}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot |
                                                                   QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().startsWith(u'.'))
            QFile::remove(entry.filePath());
    }
}

}  // namespace zdm::gui
