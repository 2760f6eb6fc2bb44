#pragma once
// The thread on which a download session runs: it marks the download as
// running in this process, then runs the session to its end.

#include <QString>
#include <QThread>

namespace zdm {

class DownloadSession;
class SessionHost;

class DownloadLink : public QThread {
    Q_OBJECT
public:
    DownloadLink(QString gid, DownloadSession &download_session, SessionHost &host, QObject *parent = nullptr);

protected:
    void run() override;

private:
    const QString gid_;
    DownloadSession &session_;
    SessionHost &host_;
};

}  // namespace zdm
