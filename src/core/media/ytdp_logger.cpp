/*
 * Routes yt-dlp's messages to the program's log by prefix. feedLine sorts a printed line into
 * error, warning or debug; debug logs only "[debug] " lines and passes the rest to info, which
 * drops them.
 */
#include "ytdp_logger.h"

#include "support/logger.h"

using namespace Qt::StringLiterals;

namespace zdm {

void Ytdp_Logger::debug(const QString &message)
{
    if (message.startsWith(u"[debug] "_s))
        write(message, u"DEBUG");
    else
        info(message);
}

void Ytdp_Logger::info(const QString &) {}

void Ytdp_Logger::warning(const QString &message) { write(message, u"WARNING"); }

void Ytdp_Logger::error(const QString &message) { write(message, u"ERROR"); }

void Ytdp_Logger::feedLine(const QString &line)
{
    if (line.startsWith(u"ERROR:"_s))
        error(line);
    else if (line.startsWith(u"WARNING:"_s))
        warning(line);
    else
        debug(line);
}

void Ytdp_Logger::write(const QString &message, QStringView type) { sendToLog(message, type); }

}  // namespace zdm
