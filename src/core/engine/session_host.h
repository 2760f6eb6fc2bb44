#pragma once
// What a download session needs from the program that runs it: the
// databases, a place to register threads so exit can wait for them, and a
// way to tell the user something. The main window implements it; so do the
// command-line downloader and the tests, in a few lines.

#include "desktop/notifier.h"

#include <QString>

class QThread;

namespace zdm {

class ZelvaronixDB;
class TempDB;

class SessionHost : public Notifier {
public:
    virtual ~SessionHost() = default;
    virtual ZelvaronixDB &database() = 0;
    virtual TempDB &tempDatabase() = 0;
    virtual void registerThread(QThread *thread) = 0;
    // notifySend comes from Notifier.
    // Whether finished downloads in the default folder go into the kind
    // subfolders; a command-line download leaves its file where it was asked.
    virtual bool filesFinishedDownloads() const { return true; }
};

}  // namespace zdm
