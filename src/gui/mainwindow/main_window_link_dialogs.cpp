// The add-link and properties dialogs of the main window.

#include "mainwindow/link_dialogs.h"

#include "dialogs/browser_plugin_queue.h"
#include "dialogs/text_queue.h"
#include "dialogs/video_finder_addlink.h"
#include "mainwindow/main_window.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/useful_tools.h"

using namespace Qt::StringLiterals;

namespace zdm::gui {

// WA_DeleteOnClose makes Qt delete the dialog once it is closed.
AddLinkWindow *makeAddLinkWindow(MainWindow &window, AddLinkCallback callback,
                                 const Record &plugin_add_link_dictionary)
{
    auto *dialog =
        new AddLinkWindow(window, std::move(callback), window.zelvaronix_setting, plugin_add_link_dictionary);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

// Building the dialog may throw. The failure is then logged twice, first with the gid and then
// with the error text, and nullptr is returned, which callers treat as no window.
PropertiesWindow *makePropertiesWindow(MainWindow &window, PropertiesCallback callback, const QString &gid,
                                       const std::optional<Record> &video_finder_dictionary)
{
    try {
        auto *dialog =
            new PropertiesWindow(window, std::move(callback), gid, window.zelvaronix_setting, video_finder_dictionary);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    } catch (const std::exception &error) {
        sendToLog(u"Properties could not be opened - GID: "_s + gid, u"ERROR");
        sendToLog(QString::fromLocal8Bit(error.what()), u"ERROR");
        return nullptr;
    }
}

// Each maker and each callback captures the window w by reference, so every dialog reports back to
// that MainWindow's methods. The window must therefore outlive every dialog it opens.
void installLinkDialogs(MainWindow &window)
{
    WindowMakers &makers = window.windowMakers();
    makers.add_link = [](MainWindow &w, const Record &plugin_record) -> QWidget * {
        return makeAddLinkWindow(
            w, [&w](const Record &record, bool download_later, const QString &category) {
                w.callBack(record, download_later, category);
            },
            plugin_record);
    };
    makers.properties = [](MainWindow &w, const QString &gid, const std::optional<Record> &job) -> QWidget * {
        return makePropertiesWindow(
            w,
            [&w](const Record &record, const QString &edited, const QString &category,
                 const std::optional<Record> &video_finder_dictionary) {
                w.propertiesCallback(record, edited, category, video_finder_dictionary);
            },
            gid, job);
    };
    makers.video_finder_add_link = [](MainWindow &w, const Record &input) -> QWidget * {
        auto *dialog = new VideoFinderAddLink(
            w,
            [&w](const RecordList &records, bool download_later, const QString &category) {
                w.videoFinderCallBack(records, download_later, category);
            },
            w.zelvaronix_setting, input);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    };
    // These two helpers build the callbacks the text and plug-in queue dialogs share: new rows go
    // through queueCallback, and new queues come from createQueue.
    const auto queue_callback = [](MainWindow &w) {
        return [&w](const RecordList &records, const QString &category) { w.queueCallback(records, category); };
    };
    const auto create_queue = [](MainWindow &w) { return [&w] { return w.createQueue(); }; };
    // [=] copies the two helper lambdas into each maker, so they stay valid after this function
    // has returned.
    makers.text_queue = [=](MainWindow &w, const QString &path) -> QWidget * {
        auto *dialog = new TextQueue(w, path, queue_callback(w), create_queue(w), w.zelvaronix_setting);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    };
    makers.plugin_queue = [=](MainWindow &w, const RecordList &links) -> QWidget * {
        auto *dialog = new BrowserPluginQueue(w, links, queue_callback(w), create_queue(w), w.zelvaronix_setting);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    };
}

}  // namespace zdm::gui
