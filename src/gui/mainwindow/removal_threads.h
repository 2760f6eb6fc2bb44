#pragma once
// The file work of removing, deleting and moving downloads, off the
// interface thread: a removed download's files go only once its session
// has closed, so nothing is deleted while a session still writes it.
//
// Only what the program itself made for the download is deleted: its file
// (for a finished download, only when asked to) and, for an unfinished
// one, its partial file together with the control file beside it. A link
// in a file's place is removed itself and never followed; a folder is
// never removed.

#include "storage/record.h"

#include <QString>
#include <QStringList>
#include <QThread>

namespace zdm {
class Notifier;
class ZelvaronixDB;
}  // namespace zdm

namespace zdm::gui {

class SessionRegistry;

// Removes the file or link at `path` (never a folder, never a link's
// target). True when something was removed.
bool removeOwnFile(const QString &path);

// Removes what the unfinished download `gid` left in `folder`: `file_name`
// and its control file, or, for a member of a video-and-audio job, the
// media session's files of every name its claims say `gid` took. The
// partial file of an ordinary download goes only while its control file
// is beside it: a file of that name without one is not the program's.
void removeUnfinishedData(const QString &folder, const QString &gid, const QString &file_name, bool job_member);

class DeleteThingsThatAreNoLongerNeededThread : public QThread {
    Q_OBJECT
public:
    struct Item {
        QString gid;
        QString file_name;
        QString status;
        QString category;
        bool delete_file = false;
        bool job_member = false;
    };
    DeleteThingsThatAreNoLongerNeededThread(Item item, SessionRegistry &sessions, ZelvaronixDB &database,
                                            Notifier &notifier, QObject *parent = nullptr);

protected:
    void run() override;

private:
    const Item item_;
    SessionRegistry &sessions_;
    ZelvaronixDB &database_;
    Notifier &notifier_;
};

class MoveThread : public QThread {
    Q_OBJECT
public:
    MoveThread(QStringList gids, QString folder, ZelvaronixDB &database, Notifier &notifier,
               QObject *parent = nullptr);

protected:
    void run() override;

private:
    const QStringList gids_;
    const QString folder_;
    ZelvaronixDB &database_;
    Notifier &notifier_;
};

}  // namespace zdm::gui
