#include "osCommands.h"

#include "fs_path.h"
#include "logger.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <filesystem>
#include <system_error>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif
#if defined(Q_OS_WIN)
#include <qt_windows.h>
#include <shellapi.h>
#endif

using namespace Qt::StringLiterals;

namespace fs = std::filesystem;

namespace zdm::osCommands {

bool touch(const QString &file_path)
{
    QFile file(file_path);
    if (QFileInfo(file_path).isFile())
        return true;
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

QString remove(const QString &file_path)
{
    const QFileInfo info(file_path);
    if (!info.isFile())
        return kNo;
    std::error_code ec;
    return fs::remove(toFsPath(file_path), ec) && !ec ? kOk : kCant;
}

QString removeDir(const QString &folder_path)
{
    const QFileInfo info(folder_path);
    if (!info.isDir() || info.isSymLink())
        return kNo;
    std::error_code ec;
    fs::remove_all(toFsPath(folder_path), ec);
    return ec || QFileInfo::exists(folder_path) ? kCant : kOk;
}

QString makeDirs(const QString &folder_path)
{
    QDir().mkpath(folder_path);
    return folder_path;
}

QString findMountPoint(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
#if defined(Q_OS_UNIX)
    // A mount point is where the device changes, or the root itself.
    auto device = [](const QString &p, dev_t &dev) {
        struct stat st {};
        if (::stat(QFile::encodeName(p).constData(), &st) != 0)
            return false;
        dev = st.st_dev;
        return true;
    };
    // A path that does not exist (yet) lies on the file system of its
    // nearest existing parent.
    dev_t here = 0;
    while (!device(current, here)) {
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current)
            return current;
        current = parent;
    }
    while (true) {
        const QString parent = QFileInfo(current).absolutePath();
        dev_t above = 0;
        if (parent == current || !device(current, here) || !device(parent, above) || here != above)
            return current;
        current = parent;
    }
#else
    const QString root = fromFsPath(toFsPath(current).root_path());
    return root.isEmpty() ? current : root;
#endif
}

bool moveFile(const QString &old_file_path, const QString &new_path, MoveTarget new_path_type)
{
    if (!QFileInfo(old_file_path).isFile())
        return false;
    QString target = new_path;
    if (new_path_type == MoveTarget::Folder) {
        if (!QFileInfo(new_path).isDir())
            return false;
        target = QDir(new_path).filePath(QFileInfo(old_file_path).fileName());
        if (QFileInfo::exists(target))
            return false;
    }
    const fs::path from = toFsPath(old_file_path);
    const fs::path to = toFsPath(target);
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec)
        return true;
    if (ec != std::errc::cross_device_link)
        return false;
    // Another file system: copy to a temporary name beside the target, so
    // that an interrupted copy never leaves a half file under the real name.
    const fs::path partial = fs::path(to).concat(".moving");
    if (!fs::copy_file(from, partial, fs::copy_options::overwrite_existing, ec) || ec) {
        fs::remove(partial, ec);
        return false;
    }
    fs::rename(partial, to, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(partial, ignore);
        return false;
    }
    fs::remove(from, ec);
    return true;
}

QString findFileManager()
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                QStringLiteral("inode/directory")});
    process.closeWriteChannel();
    if (!process.waitForFinished(5000)) {
        sendToLog(process.errorString(), u"ERROR"_s);
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString why = QString::fromUtf8(process.readAllStandardError()).trimmed();
        sendToLog(why.isEmpty() ? QStringLiteral("xdg-mime failed") : why, u"ERROR"_s);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed().toLower();
}

QString containingFolder(const QString &file_path)
{
    const QString name = QFileInfo(file_path).fileName();
    const qsizetype at = name.isEmpty() ? -1 : file_path.lastIndexOf(name);
    return at < 0 ? file_path : file_path.left(at);
}

QStringList highlightCommand(const QString &handler, const QString &file_path)
{
    if (handler.contains(u"dolphin"_s))
        return {QStringLiteral("dolphin"), QStringLiteral("--select"), file_path};
    if (handler.contains(u"dde-file-manager"_s))
        return {QStringLiteral("dde-file-manager"), QStringLiteral("--show-item"), file_path};
    if (handler == u"org.gnome.nautilus.desktop"_s)
        return {QStringLiteral("nautilus"), file_path};
    if (handler == u"nemo.desktop"_s)
        return {QStringLiteral("nemo"), file_path};
    if (handler == u"io.elementary.files.desktop"_s)
        return {QStringLiteral("io.elementary.files"), file_path};
    return {QStringLiteral("xdg-open"), containingFolder(file_path)};
}

namespace {

void startDetached(const QStringList &command)
{
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    // The desktop program never shares our terminal or our pipes.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached())
        sendToLog(QStringLiteral("couldn't start ") + command.first(), u"ERROR"_s);
}

}  // namespace

void xdgOpen(const QString &file_path, OpenKind f_type, OpenKind path)
{
    const bool highlight = f_type == OpenKind::Folder && path == OpenKind::File;
#if defined(Q_OS_MACOS)
    if (highlight)
        startDetached({QStringLiteral("open"), QStringLiteral("-R"), file_path});
    else
        startDetached({QStringLiteral("open"), file_path});
#elif defined(Q_OS_WIN)
    if (highlight) {
        startDetached({QStringLiteral("explorer.exe"), QStringLiteral("/select,"), QDir::toNativeSeparators(file_path)});
    } else {
        const std::wstring target = QDir::toNativeSeparators(file_path).toStdWString();
        ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
#else
    if (highlight)
        startDetached(highlightCommand(findFileManager(), file_path));
    else
        startDetached({QStringLiteral("xdg-open"), file_path});
#endif
}

}  // namespace zdm::osCommands
