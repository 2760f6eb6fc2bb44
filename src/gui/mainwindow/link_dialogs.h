#pragma once
// The main window's add-link and properties dialogs: makers that build them
// for the window, installed where the window's commands look for them.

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

// Installs both dialogs as the window's makers: the add-link dialog hands
// its record to MainWindow::callBack, the properties dialog to
// MainWindow::propertiesCallback.
void installLinkDialogs(MainWindow &window);

}  // namespace zdm::gui
