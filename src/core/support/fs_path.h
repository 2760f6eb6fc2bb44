#pragma once
// Conversions between Qt path texts and std::filesystem paths that keep
// every byte of a file name on each platform.

#include <QFile>
#include <QString>

#include <filesystem>

namespace zdm {

inline std::filesystem::path toFsPath(const QString &path)
{
#if defined(Q_OS_WIN)
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

inline QString fromFsPath(const std::filesystem::path &path)
{
#if defined(Q_OS_WIN)
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

}  // namespace zdm
