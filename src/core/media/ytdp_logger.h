#pragma once
// The logging adapter of the media-extraction library: yt-dlp's messages,
// sorted by kind, go to the program's log.

#include <QString>
#include <QStringView>

namespace zdm {

class Ytdp_Logger {
public:
    Ytdp_Logger() = default;
    virtual ~Ytdp_Logger() = default;
    Ytdp_Logger(const Ytdp_Logger &) = delete;
    Ytdp_Logger &operator=(const Ytdp_Logger &) = delete;

    // A message of yt-dlp's debug channel ("[debug] " ...) is logged with the
    // type "DEBUG"; any other message is information.
    void debug(const QString &message);
    // Information is dropped.
    void info(const QString &message);
    void warning(const QString &message);  // type "WARNING"
    void error(const QString &message);    // type "ERROR"

    // One line that yt-dlp printed: "ERROR: " lines are errors, "WARNING: "
    // lines warnings, everything else goes to debug().
    void feedLine(const QString &line);

protected:
    // Where routed messages go; sendToLog unless a subclass says otherwise.
    virtual void write(const QString &message, QStringView type);
};

}  // namespace zdm
