#pragma once
// The child windows the download commands open, and the progress windows of
// running downloads.
//
// The window classes live in their own files; the main window reaches them
// through the makers below, which those files install. While a maker is
// empty, its command has nothing to open: the add-link and properties
// actions stay disabled, a download runs without a progress window on the
// screen (its bookkeeping below still ends it properly), and no
// after-download dialog opens.

#include "mainwindow/progress_view.h"
#include "storage/record.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace zdm::gui {

class MainWindow;

struct WindowMakers {
    // The add-link dialog for a plug-in record (empty for the add-link
    // action); its OK calls MainWindow::callBack.
    std::function<QWidget *(MainWindow &, const Record &plugin_record)> add_link;
    // The properties dialog of `gid` (with its job record for a job part);
    // it calls MainWindow::propertiesCallback after saving.
    std::function<QWidget *(MainWindow &, const QString &gid, const std::optional<Record> &job)> properties;
    // The progress window of a download; the object is also its window.
    std::function<ProgressView *(MainWindow &, const QString &gid)> progress;
    // The progress window of a video-and-audio job, for [video, audio].
    std::function<ProgressView *(MainWindow &, const QStringList &gids)> video_progress;
    // The after-download dialog for a completed download's status record.
    std::function<QWidget *(MainWindow &, const Record &status)> after_download;
    // Link intake: the media list dialog for an input record (empty: it
    // takes the link from the clipboard); the text import dialog for a file
    // of links and the browser plug-in queue dialog for several plug-in
    // records, both handing the chosen links to MainWindow::queueCallback.
    std::function<QWidget *(MainWindow &, const Record &input)> video_finder_add_link;
    std::function<QWidget *(MainWindow &, const QString &file_path)> text_queue;
    std::function<QWidget *(MainWindow &, const RecordList &records)> plugin_queue;
};

// progress_window_list and progress_window_list_dict: every progress window
// opened (never removed), and the entry of each running download. A download
// has an entry from its start to its end even when no window could be made.
class ProgressWindows {
public:
    // Enters `gids` (one download, or both parts of a job) with `view`,
    // which may be null.
    void add(const QStringList &gids, ProgressView *view);
    bool contains(const QString &gid) const { return dict_.contains(gid); }
    // The window of `gid`; null when it has none (or it is gone).
    ProgressView *view(const QString &gid) const;
    QWidget *window(const QString &gid) const;
    void remove(const QString &gid) { dict_.remove(gid); }
    // Every window ever opened that still exists.
    QList<QWidget *> windows() const;

private:
    struct Entry {
        QPointer<QWidget> window;
        ProgressView *view = nullptr;
    };
    QList<Entry> list_;
    QHash<QString, qsizetype> dict_;
};

}  // namespace zdm::gui
