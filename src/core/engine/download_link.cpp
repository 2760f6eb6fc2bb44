/*
 * Runs a download session on its own thread, after marking its GID as active in the temporary
 * database.
 */
#include "download_link.h"

#include "engine/download_session.h"
#include "engine/session_host.h"
#include "storage/data_base.h"
#include "support/logger.h"

using namespace Qt::StringLiterals;

namespace zdm {

DownloadLink::DownloadLink(QString gid, DownloadSession &download_session, SessionHost &host, QObject *parent)
    : QThread(parent), gid_(std::move(gid)), session_(download_session), host_(host)
{
}

void DownloadLink::run()
{
    try {
        TempDB &temp = host_.tempDatabase();
        // A GID already in the table gets its status set to active; an unknown one is inserted.
        if (temp.returnGid(gid_))
            temp.updateSingleTable(Record{{u"gid"_s, gid_}, {u"status"_s, u"active"_s}});
        else
            temp.insertInSingleTable(gid_);
    } catch (const std::exception &e) {
        // A database failure is only logged, so the download still runs.
        sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid_, u"ERROR");
    }
    // start() returns only once the session has closed, so the thread lasts as long as the
    // download.
    session_.start();
}

}  // namespace zdm
