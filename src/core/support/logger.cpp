#include "logger.h"

#include "private_files.h"
#include "useful_tools.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <array>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

enum LogIndex { Initialization = 0, Downloads = 1, Errors = 2 };

class LogFiles {
public:
    LogFiles()
    {
        const QString folder = determineConfigFolder();
        makePrivateFolder(folder);
        const std::array<const char *, 3> names = {kInitializationLogFile, kDownloadsLogFile, kErrorsLogFile};
        for (std::size_t i = 0; i < names.size(); ++i) {
            const QString path = QDir(folder).filePath(QString::fromLatin1(names[i]));
            // The logs name links, folders and files: their owner's only.
            createPrivateFile(path);
            files_[i] = std::make_unique<QFile>(path);
            // Append mode: when the log window empties a file, later entries
            // land at its new end.
            if (!files_[i]->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
                files_[i].reset();
        }
    }

    void write(LogIndex index, const QByteArray &entry)
    {
        const std::lock_guard lock(mutex_);
        if (QFile *file = files_[index].get())
            file->write(entry);
    }

private:
    std::mutex mutex_;
    std::array<std::unique_ptr<QFile>, 3> files_;
};

LogFiles &logFiles()
{
    static LogFiles files;
    return files;
}

const QString kLogNames[] = {QStringLiteral("initialization"), QStringLiteral("downloads"), QStringLiteral("errors")};

}  // namespace

QString formatLogEntry(const QString &log_name, QStringView level, const QString &text)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss,zzz"));
    return stamp + QStringLiteral(" - ") + log_name + QStringLiteral(" - ") + level.toString() +
           QStringLiteral(" - ") + text;
}

void sendToLog(const QString &text, QStringView type)
{
    auto emit_to = [&](LogIndex index, QStringView level) {
        logFiles().write(index, (formatLogEntry(kLogNames[index], level, text) + QLatin1Char('\n')).toUtf8());
    };
    if (type == u"DOWNLOADS"_s) {
        emit_to(Downloads, u"INFO"_s);
    } else if (type == u"ERROR"_s) {
        emit_to(Errors, u"ERROR"_s);
    } else if (type == u"DOWNLOAD ERROR"_s) {
        emit_to(Downloads, u"ERROR"_s);
        emit_to(Errors, u"ERROR"_s);
    } else {
        emit_to(Initialization, u"INFO"_s);
    }
}

}  // namespace zdm
