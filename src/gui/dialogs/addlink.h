#pragma once
// The add-link dialog: one link and every option of its download. While the
// user types, the link is probed in the background for its name and size;
// OK or "Download Later" hands the request record to the callback.

#include "dialogs/link_options_window.h"

#include <QMetaType>
#include <QThread>

#include <functional>

class QTimer;

namespace zdm::gui {

// Receives the request record, whether it is for later, and the category.
using AddLinkCallback =
    std::function<void(const Record &add_link_dictionary, bool download_later, const QString &category)>;

// What a probe found: a file name and a size text ("None" when the server
// gave no length); either may be empty.
struct SpiderResult {
    QString file_name;
    QString file_size;
};

// Probes one link on a thread of its own and reports once, unless the probe
// fails.
class AddLinkSpiderThread : public QThread {
    Q_OBJECT
public:
    explicit AddLinkSpiderThread(Record add_link_dictionary, QObject *parent = nullptr);

Q_SIGNALS:
    void ADDLINKSPIDERSIGNAL(const zdm::gui::SpiderResult &result);

protected:
    void run() override;

private:
    const Record add_link_dictionary_;
};

class AddLinkWindow : public LinkOptionsWindow {
    Q_OBJECT
public:
    // `plugin_add_link_dictionary` pre-fills link, out, referer, header,
    // user_agent and load_cookies; empty when the user opened the dialog.
    AddLinkWindow(SessionHost &parent, AddLinkCallback callback, QSettings &settings,
                  const Record &plugin_add_link_dictionary = {}, QWidget *widget_parent = nullptr);

    // How long typing must pause before the link is probed.
    static constexpr int kProbeDelayMs = 400;

    void linkLineChanged();
    void currentTabChanged(int index);
    void changeName(bool checked);
    void changeFolder();
    void okButtonPressed(bool download_later);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend void addLinkSpiderCallBack(const SpiderResult &result, AddLinkWindow &dialog);

    // The link line's link with the dialog's current options, probed now.
    void startProbe();
    void fillFromPluginRecord(const Record &plugin_add_link_dictionary);

    AddLinkCallback callback_;
    QTimer *probe_timer_ = nullptr;
    bool opening_ = true;
    bool handed_over_ = false;
};

// Applies a probe result to the dialog: the first result with a size fills
// the size label and, unless the user chose a name, the name line; later
// results change nothing.
void addLinkSpiderCallBack(const SpiderResult &result, AddLinkWindow &dialog);

}  // namespace zdm::gui

Q_DECLARE_METATYPE(zdm::gui::SpiderResult)
