// The configuration folder and what the program keeps in it are readable by
// their owner only, whatever the umask; the download folder keeps the umask.

#include "desktop/browser_integration.h"
#include "init/private_config.h"
#include "settings/settings.h"
#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/osCommands.h"
#include "support/useful_tools.h"
#include "test_env.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// Every folder and file below `root`, by path relative to it, with its mode.
std::map<QString, int> modesBelow(const QString &root)
{
    // Walks the folder recursively, hidden and system entries included. Paths are relative to
    // `root`, so they can be matched against bare file names.
    std::map<QString, int> modes;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        modes[QDir(root).relativeFilePath(path)] = fileMode(path);
    }
    return modes;
}

QString configPath(const QString &name)
{
    return QDir(determineConfigFolder()).filePath(name);
}

// A database path together with its -wal and -shm companions.
QStringList withSqliteFiles(const QString &path)
{
    return {path, path + u"-wal"_s, path + u"-shm"_s};
}

// A umask of 022 would leave 0644 files and 0755 folders. Everything below the configuration
// folder must still come out 0600 or 0700.
TEST(PrivateConfig, AStartUnderUmask022WritesOnlyOwnerOnlyFiles)
{
    const ScopedUmask loose(022);
    // Removing the folder first makes every file below new from this start.
    QDir(determineConfigFolder()).removeRecursively();

    // What initialisation does: folders, log banners, both databases, the
    // settings with their defaults, the download folder; then a password.
    ASSERT_TRUE(makeConfigFolderPrivate());
    // One message of each type creates each of the three logs.
    for (const char *type : {"INITIALIZATION", "DOWNLOADS", "ERROR"})
        sendToLog(u"start"_s, QString::fromLatin1(type));
    // The encrypted-file backend is what leaves credentials.key and credentials.json in the
    // folder.
    auto credentials = std::make_shared<CredentialStore>(CredentialStore::Backend::EncryptedFile);
    ZelvaronixDB db(QString(), credentials);
    db.createTables();
    PluginsDB plugins;
    plugins.createTables();
    plugins.insertInPluginsTable({Record{{u"link"_s, u"http://127.0.0.1/a"_s}}});
    const std::unique_ptr<QSettings> settings = openSettings();
    fillDefaultSettings(*settings, returnDefaultSettings(QStringList()));
    const QString downloads = settingText(*settings, u"settings/download_path"_s);
    osCommands::makeDirs(downloads);
    db.insertInDownloadTable({Record{{u"gid"_s, u"0123456789abcdef"_s}, {u"category"_s, u"Single Downloads"_s}}});
    db.insertInAddLinkTable({Record{{u"gid"_s, u"0123456789abcdef"_s}, {u"proxy_passwd"_s, u"secret"_s}}});

    // Taken while the databases are open, so that their -wal and -shm files
    // are there too.
    const std::map<QString, int> modes = modesBelow(determineConfigFolder());
    // Each of these must exist, so the mode check below cannot pass on an empty folder.
    QStringList expected = {QString::fromLatin1(kInitializationLogFile), QString::fromLatin1(kDownloadsLogFile),
                            QString::fromLatin1(kErrorsLogFile),         u"credentials.key"_s,
                            u"credentials.json"_s,                       QString::fromLatin1(kScratchFolderName),
                            QDir(determineConfigFolder()).relativeFilePath(settings->fileName())};
    expected << withSqliteFiles(QString::fromLatin1(kDataBaseFileName))
             << withSqliteFiles(QString::fromLatin1(kScratchFolderName) + u'/' +
                                QString::fromLatin1(kPluginsDataBaseFileName));
    for (const QString &name : std::as_const(expected))
        EXPECT_TRUE(modes.contains(name)) << name.toStdString();
    EXPECT_EQ(fileMode(determineConfigFolder()), 0700);
    // Every entry is 0700 if it is a folder and 0600 if it is a file, with no exceptions.
    for (const auto &[name, mode] : modes) {
        const bool folder = QFileInfo(configPath(name)).isDir();
        EXPECT_EQ(mode, folder ? 0700 : 0600) << name.toStdString();
    }
    // The download folder keeps the umask's 0755.
    EXPECT_EQ(fileMode(downloads), 0755);
    db.closeConnections();
    plugins.closeConnections();
}

// Files and folders an older start left readable by others are narrowed to owner-only. Their
// contents stay the same.
TEST(PrivateConfig, AStartNarrowsWhatAnOlderStartLeftOpen)
{
    const ScopedUmask loose(022);
    const QString config = determineConfigFolder();
    QDir(config).removeRecursively();
    const QString scratch = osCommands::makeDirs(scratchFolder());
    const QString settings_file = openSettings()->fileName();
    ::chmod(QFile::encodeName(config).constData(), 0755);
    ::chmod(QFile::encodeName(scratch).constData(), 0755);

    // Each file the program keeps private is written and widened to 0644.
    QStringList files = {configPath(QString::fromLatin1(kInitializationLogFile)),
                         configPath(QString::fromLatin1(kDownloadsLogFile)),
                         configPath(QString::fromLatin1(kErrorsLogFile)),
                         configPath(u"credentials.key"_s),
                         configPath(u"credentials.json"_s),
                         settings_file};
    files << dataBaseFiles(configPath(QString::fromLatin1(kDataBaseFileName)))
          << dataBaseFiles(pluginsDataBasePath());
    for (const QString &file : std::as_const(files)) {
        writeFile(file, "from an older start");
        ::chmod(QFile::encodeName(file).constData(), 0644);
    }
    // What the program does not keep private stays as it is: the browsers'
    // launcher, and a file elsewhere that a log name links to.
    const QString launcher = writeFile(configPath(kLauncherFileName), "#!/bin/sh\n");
    ::chmod(QFile::encodeName(launcher).constData(), 0755);
    const QString elsewhere = writeFile(makeScratchDir(u"elsewhere"_s) + u"/shared.log"_s, "x");
    ::chmod(QFile::encodeName(elsewhere).constData(), 0644);
    // The first log is replaced by a link to a file outside the folder, so the link target must
    // keep its mode.
    QFile::remove(files.first());
    ASSERT_TRUE(QFile::link(elsewhere, files.first()));

    EXPECT_TRUE(makeConfigFolderPrivate());

    EXPECT_EQ(fileMode(config), 0700);
    EXPECT_EQ(fileMode(scratch), 0700);
    // mid(1) skips the linked log. Every other file is now 0600 with its text unchanged.
    for (const QString &file : files.mid(1)) {
        EXPECT_EQ(fileMode(file), 0600) << file.toStdString();
        EXPECT_EQ(readFile(file), "from an older start") << file.toStdString();
    }
    // The launcher keeps its execute bits, and the link target stays 0644.
    EXPECT_EQ(fileMode(launcher), 0755);
    EXPECT_EQ(fileMode(elsewhere), 0644);
}

}  // namespace
}  // namespace zdm::test
