#pragma once
// Small rules of the status poll: the tray tool tip's line of a download
// and the free-space check of a failed one.

#include "storage/record.h"

#include <QString>

#include <optional>

namespace zdm::gui {

// "\n" + name + ": " + percent for a download that is downloading and past
// "0%"; a name over 20 characters is cut to 19 and "...". No value when the
// record adds nothing.
std::optional<QString> trayToolTipLine(const Record &record);

// Whether `free_bytes` is less than the size text `size` ("2 GiB"), compared
// in the size's own unit: two decimals for GiB and TiB, whole numbers below.
// No value when the size cannot be read.
std::optional<bool> lessSpaceThanSize(const QString &size, qint64 free_bytes);

// "complete", "error" or "stopped": the download no longer runs.
inline bool isFinal(const QString &status)
{
    return status == QLatin1String("complete") || status == QLatin1String("error") ||
           status == QLatin1String("stopped");
}

}  // namespace zdm::gui
