#pragma once
// Start-up step: the configuration folder made private.

namespace zdm {

// Creates the configuration folder and its scratch folder 0700 and narrows
// what an older start (or a loose umask) left wider: those two folders and
// the settings folder to 0700, the three logs, both database files with
// their -wal, -shm and -journal files, the settings file and the credential
// key and password files to 0600. Files that do not exist are skipped;
// what cannot be narrowed is logged as "ERROR". The download folder and
// everything outside the configuration folder keep the user's umask.
// Returns false when something could not be made private.
bool makeConfigFolderPrivate();

}  // namespace zdm
