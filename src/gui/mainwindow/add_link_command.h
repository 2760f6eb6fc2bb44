#pragma once
// The "Add New Download Link..." command: the add-link dialog and what
// becomes of the record it hands over.

#include "dialogs/addlink.h"

namespace zdm::gui {

class MainWindow;

// Connects the add-link action of the tool bar, menus and tray.
void connectAddLinkCommand(MainWindow &window);

// Opens an add-link dialog, kept in addlinkwindows_list, that hands its
// record to `callback`. `plugin_add_link_dictionary` pre-fills it.
AddLinkWindow *openAddLinkWindow(MainWindow &window, AddLinkCallback callback,
                                 const Record &plugin_add_link_dictionary = {});

// Stores a new download without starting it: a fresh gid, the request
// record, and a download row with the status "stopped" in `category` (and
// "All Downloads"), shown on top of the list when the list shows one of
// them. The person's OK is kept; the download starts when it is resumed.
// Returns the gid.
QString storeNewDownloadWithoutStarting(MainWindow &window, Record add_link_dictionary, const QString &category);

}  // namespace zdm::gui
