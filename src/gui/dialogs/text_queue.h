#pragma once
// The multi-link dialogs: a table of links, each with a check box and the
// file name a background probe finds, one set of options for all of them,
// and the category they go to. OK hands the main window one request record
// per checked link, bottom row first. The text-import dialog (TextQueue)
// lists the links of a text file; the plug-in queue dialog
// (BrowserPluginQueue, browser_plugin_queue.h) the links a browser sent.

#include "dialogs/proxy_fields.h"
#include "forms/text_queue_ui.h"
#include "storage/record.h"

#include <QThread>

#include <functional>
#include <optional>

class QCloseEvent;
class QKeyEvent;

namespace zdm {
class SessionHost;
}

namespace zdm::gui {

// Receives the records and the category (the main window's queueCallback).
using QueueCallback = std::function<void(const RecordList &add_link_dictionary_list, const QString &category)>;
// Asks the user for a new queue and makes it: its name, or none when the
// user cancelled or the name was refused (the main window's createQueue).
using CreateQueue = std::function<std::optional<QString>()>;

// The name of one link, probed on a thread of its own.
class QueueSpiderThread : public QThread {
    Q_OBJECT
public:
    explicit QueueSpiderThread(Record add_link_dictionary, QObject *parent = nullptr);

Q_SIGNALS:
    void QUEUESPIDERRETURNEDFILENAME(const QString &file_name);

protected:
    void run() override;

private:
    const Record add_link_dictionary_;
};

// What the two dialogs share; they differ in where rows come from, what is
// probed, and what the records carry besides the options.
class LinkQueueWindow : public TextQueue_Ui {
    Q_OBJECT
public:
    LinkQueueWindow(SessionHost &parent, QueueCallback callback, CreateQueue create_queue, QSettings &settings,
                    QWidget *widget_parent = nullptr);

    void currentTabChanged(int index);
    void selectAll();
    void deselectAll();
    void queueChanged(int index);
    void proxyFrame(bool checked);
    void downloadFrame(bool checked);
    void changeFolder();
    ProxyInformation getProxyInformation() const;
    UserPass getUserPass() const;
    void okButtonPressed();
    void changeIcon(const QString &theme);

    // The table a probe result goes to.
    QTableWidget *linksTable() const { return links_table; }

protected:
    // Opening, after the subclass has its rows: one row per link, in the
    // given order, each with the name `names[i]` ("***" when unknown).
    void open(const QStringList &links, const QStringList &names);
    // Starts a probe of `record` whose name goes to `row`.
    void probe(const Record &record, int row);
    // The probes when the "Links" tab becomes current again.
    virtual void probeAgain() = 0;
    // Fields a row's record carries besides the options (the plug-in
    // queue's referrer, header, user agent and cookies).
    virtual Record rowFields(int row) const;
    ProxyFields proxyFields() const;

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    SessionHost &parent_;

private:
    void fillCategories(const QString &selected = QString());

    QueueCallback callback_;
    CreateQueue create_queue_;
    QString default_folder_;
    bool opened_ = false;
};

// Puts `file_name` into the name cell of `row`, keeping the row's check.
void queueSpiderCallBack(const QString &file_name, LinkQueueWindow &dialog, int row);

// The largest text file and the most links the text-import dialog takes.
inline constexpr qint64 kMaxTextFileBytes = 4 * 1024 * 1024;
inline constexpr int kMaxTextLinks = 5000;

// The links of a text: the lines that pass the link test once their
// surrounding blanks are gone, in order.
QStringList linksOfText(const QString &text);

class TextQueue : public LinkQueueWindow {
    Q_OBJECT
public:
    // Reads `file` (UTF-8; undecodable bytes are replaced). A file that is
    // too large or has too many links gives an empty table and a message.
    TextQueue(SessionHost &parent, const QString &file, QueueCallback callback, CreateQueue create_queue,
              QSettings &settings, QWidget *widget_parent = nullptr);

protected:
    void probeAgain() override;

private:
    QStringList links_;
};

}  // namespace zdm::gui
