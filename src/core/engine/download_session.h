#pragma once
// The operations every download session offers, whether it runs the
// program's own downloader or the media library.

#include "storage/record.h"

namespace zdm {

class DownloadSession {
public:
    virtual ~DownloadSession() = default;
    // Runs the whole download; returns once the session has closed.
    virtual void start() = 0;
    virtual Record tellStatus() const = 0;
    virtual void downloadPause() = 0;
    virtual void downloadUnpause() = 0;
    virtual void downloadStop() = 0;
    // Position of the speed dial, 0 (slowest) to 10 (unlimited).
    virtual void limitSpeed(int limit_value) = 0;
    virtual bool closeStatus() const = 0;
};

}  // namespace zdm
