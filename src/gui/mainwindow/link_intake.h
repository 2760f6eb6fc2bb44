#pragma once
// The small rules of the link intake: which texts are links, which links
// belong to a supported media site, where a batch of browser links goes, and
// the record of a browser link that is started without asking.

#include "storage/record.h"

#include <QSettings>
#include <QStringList>

namespace zdm::gui {

// The link test: the 3rd to 6th characters are "tp:/" or the 3rd to 7th are
// "tps:/", so http and https links pass and ftp links do not.
bool passesLinkTest(const QString &text);

// The lines of `text` that pass the link test, in order.
QStringList linkLines(const QString &text);

// checkVideoFinderSupportedSites: a link of one of the supported media sites.
bool checkVideoFinderSupportedSites(const QString &link);

// Where one batch of plug-in records goes: up to `max_media_dialogs` media
// links to the media list dialog, in order; the rest stays together.
struct PluginDispatch {
    RecordList media;
    RecordList rest;
};
PluginDispatch planPluginDispatch(const RecordList &records, int max_media_dialogs);

// A plug-in record completed from the settings for a download that starts
// without the add-link dialog: no times, proxy or credentials, the default
// connection count and folder, no speed limit.
Record completedPluginRecord(Record record, const QSettings &settings);

// The download row of a new download before anything is known of it: its
// name (the record's "out", else "***"), `status`, "***" in the six progress
// columns, and the date of now as first and last try.
Record placeholderDownloadRow(const QString &gid, const Record &add_link_dictionary, const QString &status,
                              const QString &category);

}  // namespace zdm::gui
