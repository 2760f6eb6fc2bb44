#pragma once
// The add-link and properties dialogs' "Checksum" field, and the line that
// tells what verifying a download's file found.

#include "storage/record.h"

#include <QString>

#include <optional>

class QWidget;

namespace zdm {
class ZelvaronixDB;
}

namespace zdm::gui {

// "Checksum: SHA-256 verified (server checksum file)", "... mismatch (user)",
// "... not verified yet (server header)", or "Checksum: not verified: no
// checksum known", for the download's digest row (no value: nothing known).
QString checksumSummary(const std::optional<Record> &row);
// The digest row of `gid`; never throws: a database that fails says nothing
// is known.
std::optional<Record> checksumRow(ZelvaronixDB &db, const QString &gid);

// The field's text as the request record keeps it ("sha-256:hex"), empty
// for an empty field; no value, after telling the user why in a message
// box over `window`, when it is not a digest.
std::optional<QString> checksumFieldValue(QWidget *window, const QString &typed);

}  // namespace zdm::gui
