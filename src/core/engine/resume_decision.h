#pragma once
// Whether a download goes on from its control file or starts afresh,
// decided from what the control file holds, what the server says now and
// what lies on disk; nothing else.

#include "engine/control_file.h"

#include <QString>

#include <optional>

namespace zdm {

struct ServerFacts {
    std::optional<qint64> file_size;
    std::optional<QString> etag;
    bool ranges = false;  // "Accept-Ranges: bytes"
};

struct DiskFacts {
    bool exists = false;  // a regular file at the download's path
    qint64 size = 0;
};

struct ResumeDecision {
    bool resume = false;
    QString reason;  // why not, for the log; empty when resuming
};

ResumeDecision decideResume(const std::optional<ControlData> &stored, const ServerFacts &server,
                            const DiskFacts &disk);

}  // namespace zdm
