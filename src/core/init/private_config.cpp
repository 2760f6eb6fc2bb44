/*
 * Runs each privacy step in turn and folds every outcome into one flag: the configuration and
 * scratch folders first, then a gathered list of logs, database files and credential files, and
 * finally the settings store is opened. A failed step is logged with its path but never stops the
 * steps after it.
 */
#include "init/private_config.h"

#include "settings/settings.h"
#include "storage/credential_store.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/private_files.h"
#include "support/useful_tools.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace zdm {

bool makeConfigFolderPrivate()
{
    const QDir folder(determineConfigFolder());
    bool ok = true;
    // The lambda can only clear ok, never set it again, so a single failure makes the whole result
    // false while every later step still runs and logs its own path.
    auto check = [&ok](bool done, const QString &path) {
        if (!done) {
            ok = false;
            sendToLog(u"Could not make "_s + path + u" readable by its owner only"_s, u"ERROR");
        }
    };
    check(makePrivateFolder(folder.path()), folder.path());
    check(makePrivateFolder(scratchFolder()), scratchFolder());

    QStringList files;
    for (const char *log : {kInitializationLogFile, kDownloadsLogFile, kErrorsLogFile})
        files << folder.filePath(QString::fromLatin1(log));
    files << dataBaseFiles(folder.filePath(QString::fromLatin1(kDataBaseFileName)))
          << dataBaseFiles(pluginsDataBasePath());
    const std::shared_ptr<CredentialStore> credentials = CredentialStore::defaultStore();
    files << credentials->keyFilePath() << credentials->secretsFilePath();
    for (const QString &file : std::as_const(files))
        check(narrowPrivateFile(file), file);

    // Opening the settings store narrows its folder and file.
    openSettings();
    // Whatever openSettings does, its outcome is not folded into ok, so trouble with the settings
    // folder or file never changes the returned flag.
    return ok;
}

}  // namespace zdm
