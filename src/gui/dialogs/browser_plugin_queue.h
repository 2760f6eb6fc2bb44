#pragma once
// The plug-in queue dialog: the links a browser (or the command line) sent
// together, each with the referrer, header, user agent and cookies it came
// with; a link that came with a name keeps it and is not probed.

#include "dialogs/text_queue.h"

namespace zdm::gui {

class BrowserPluginQueue : public LinkQueueWindow {
    Q_OBJECT
public:
    // `list_of_links`: records with link, referer, load_cookies,
    // user_agent, header and out.
    BrowserPluginQueue(SessionHost &parent, const RecordList &list_of_links, QueueCallback callback,
                       CreateQueue create_queue, QSettings &settings, QWidget *widget_parent = nullptr);

protected:
    void probeAgain() override;
    Record rowFields(int row) const override;

private:
    RecordList list_of_links_;
};

}  // namespace zdm::gui
