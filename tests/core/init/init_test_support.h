#pragma once
// A fresh start for the initialisation tests: this process's configuration
// folder, settings, download folder and browser folders as a new user has
// them. The three logs stay the same files (the logger keeps them open)
// and are emptied instead.

#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/useful_tools.h"
#include "test_env.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QVariant>

#include <gtest/gtest.h>

namespace zdm::test {

using namespace Qt::StringLiterals;

inline QString configPath(const QString &name) { return QDir(determineConfigFolder()).filePath(name); }

inline QStringList logNames()
{
    return {QString::fromLatin1(kInitializationLogFile), QString::fromLatin1(kDownloadsLogFile),
            QString::fromLatin1(kErrorsLogFile)};
}

inline QByteArray logText(const char *name) { return readFile(configPath(QString::fromLatin1(name))); }

inline QStringList logLines(const char *name)
{
    QString text = QString::fromUtf8(logText(name));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

inline void freshStart()
{
    const QDir config(determineConfigFolder());
    const QStringList kept = logNames() + QStringList{u"credentials.key"_s, u"credentials.json"_s};
    const std::unique_ptr<QSettings> settings = openSettings();
    settings->clear();
    settings->sync();
    const QString settings_file = QFileInfo(settings->fileName()).fileName();
    const QFileInfoList entries = config.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() == settings_file)
            continue;
        if (kept.contains(entry.fileName())) {
            QFile log(entry.filePath());
            if (!entry.isSymLink() && logNames().contains(entry.fileName())) {
                ASSERT_TRUE(log.resize(0));
            }
        } else if (entry.isDir() && !entry.isSymLink()) {
            ASSERT_TRUE(QDir(entry.filePath()).removeRecursively());
        } else {
            ASSERT_TRUE(QFile::remove(entry.filePath()));
        }
    }
    const QDir home(testHome());
    for (const QString &folder : {u"Downloads"_s, u".mozilla"_s, u".config/google-chrome"_s,
                                  u".config/chromium"_s, u".config/opera"_s, u".config/vivaldi"_s,
                                  u".config/BraveSoftware"_s})
        QDir(home.filePath(folder)).removeRecursively();
}

// A stored value as text (lists as their texts joined by commas), the way
// every reader of the store sees it.
inline QString storedText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

}  // namespace zdm::test
