#pragma once
// The main window's add-link and properties dialogs: makers that build them
// for the window, the "Add New Download Link..." command, and what becomes
// of the record the add-link dialog hands over.

#include "dialogs/addlink.h"
#include "dialogs/properties.h"

#include <optional>

namespace zdm::gui {

class MainWindow;

// An add-link dialog for `window`, not yet shown, that deletes itself when
// closed. `plugin_add_link_dictionary` pre-fills it (empty for the command).
AddLinkWindow *makeAddLinkWindow(MainWindow &window, AddLinkCallback callback,
                                 const Record &plugin_add_link_dictionary = {});

// The properties dialog of `gid` (with its job record for a part of a
// video-and-audio job), not yet shown, deleting itself when closed; null,
// with a log line, when the download is not stored.
PropertiesWindow *makePropertiesWindow(MainWindow &window, PropertiesCallback callback, const QString &gid,
                                       const std::optional<Record> &video_finder_dictionary = std::nullopt);

// Connects the add-link action of the tool bar, menus and tray: it opens an
// add-link dialog, kept in addlinkwindows_list, whose record is stored by
// storeNewDownloadWithoutStarting.
void connectAddLinkCommand(MainWindow &window);

// Stores a new download without starting it: a fresh gid, the request
// record, and a download row with the status "stopped" in `category` (and
// "All Downloads"), shown on top of the list when the list shows one of
// them. The person's OK is kept; the download starts when it is resumed.
// Returns the gid, or an empty text when the database refused it (the
// person is told).
QString storeNewDownloadWithoutStarting(MainWindow &window, Record add_link_dictionary, const QString &category);

}  // namespace zdm::gui
