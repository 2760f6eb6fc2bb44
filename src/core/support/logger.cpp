/*
 * Keeps three append-only log files open for the whole process and sends each entry to one or two
 * of them. sendToLog clips the text and formats one line per target file. It then hands the UTF-8
 * bytes to a single LogFiles object, made on first use, whose mutex serializes every write,
 * size-based rotation and reopen. A file that cannot be opened is held as null, so entries meant
 * for it are dropped.
 */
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

// These values index paths_, files_ and kLogNames alike, so their order must match the name array
// in the constructor.
enum LogIndex { Initialization = 0, Downloads = 1, Errors = 2 };

class LogFiles {
public:
    LogFiles()
    {
        const QString folder = determineConfigFolder();
        makePrivateFolder(folder);
        const std::array<const char *, 3> names = {kInitializationLogFile, kDownloadsLogFile, kErrorsLogFile};
        for (std::size_t i = 0; i < names.size(); ++i) {
            paths_[i] = QDir(folder).filePath(QString::fromLatin1(names[i]));
            open(i);
        }
    }

    void write(LogIndex index, const QByteArray &entry)
    {
        const std::lock_guard lock(mutex_);
        QFile *file = files_[index].get();
        // The size() > 0 test lets an entry bigger than kMaxLogFileBytes still go into an empty
        // file instead of rotating on every call. For example, a 3 MiB file getting a 2 MiB entry
        // is rotated first.
        if (file && file->size() > 0 && file->size() + entry.size() > kMaxLogFileBytes) {
            // The full log becomes the one older log kept beside it; the
            // name is ours, and a rename never writes into what a link there
            // points at.
            QFile::remove(paths_[index] + u".1"_s);
            QFile::rename(paths_[index], paths_[index] + u".1"_s);
            open(index);
            file = files_[index].get();
        }
        if (file)
            file->write(entry);
    }

    void reopen()
    {
        const std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < files_.size(); ++i)
            open(i);
    }

private:
    void open(std::size_t i)
    {
        // The logs name links, folders and files: their owner's only.
        createPrivateFile(paths_[i]);
        // The new QFile replaces the old one, and the unique_ptr closes it, so reopen drops any
        // handle to a file that was replaced.
        files_[i] = std::make_unique<QFile>(paths_[i]);
        // Append mode: when the log window empties a file, later entries
        // land at its new end.
        if (!files_[i]->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            files_[i].reset();
    }

    std::mutex mutex_;
    std::array<QString, 3> paths_;
    std::array<std::unique_ptr<QFile>, 3> files_;
};

LogFiles &logFiles()
{
    // A function-local static is built once, on the first call, with thread-safe initialization.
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

QString clipLogText(const QString &text)
{
    if (text.size() <= kMaxLogEntryChars)
        return text;
    qsizetype keep = kMaxLogEntryChars;
    // Example: a 70000-character text keeps 65536 characters and notes 4464 cut. If the character
    // at index 65535 is a high surrogate, it keeps 65535 and notes 4465.
    if (text.at(keep - 1).isHighSurrogate())
        --keep;  // never half a character
    return text.left(keep) + u" [... "_s + QString::number(text.size() - keep) + u" characters cut]"_s;
}

void reopenLogFiles()
{
    logFiles().reopen();
}

void sendToLog(const QString &text, QStringView type)
{
    const QString clipped = clipLogText(text);
    auto emit_to = [&](LogIndex index, QStringView level) {
        logFiles().write(index, (formatLogEntry(kLogNames[index], level, clipped) + QLatin1Char('\n')).toUtf8());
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
