// The download commands: a new gid, a new download from the add-link dialog
// (or the plug-in intake), its name-and-size probe, and resume, pause and
// stop of the first selected download.

#include "mainwindow/main_window.h"

#include "engine/download.h"
#include "engine/download_link.h"
#include "mainwindow/link_intake.h"
#include "mainwindow/window_threads.h"
#include "media/video_finder.h"
#include "resources/translation_contexts.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/useful_tools.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>

#include <random>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// The single-downloads category name, compared with the category of a row or a request throughout
// this file.
const QString kSingle = QString::fromLatin1(kSingleDownloads);
// QT_TRANSLATE_NOOP only marks the text for translation. singleDownloadRow translates it when it
// is shown, through tr(refusal), and pause and stop share it.
const char *const kStopRefusal = QT_TRANSLATE_NOOP("mainwindow_src_ui_tr", "Please stop the following category: ");

// The thread of a session: keeps the session alive until it has returned
// from start(), even when the session's record is removed before.
class SessionThread : public DownloadLink {
public:
    // DownloadLink is given a reference to *session, and session_ keeps that object alive for as
    // long as the thread may use it.
    SessionThread(const QString &gid, std::shared_ptr<DownloadSession> session, SessionHost &host, QObject *parent)
        : DownloadLink(gid, *session, host, parent), session_(std::move(session))
    {
        // Once the thread has finished, this object's hold on the session is dropped. The session
        // then lives only as long as other holders, such as download_sessions_list_, keep it.
        connect(this, &QThread::finished, this, [this] { session_.reset(); });
    }

private:
    std::shared_ptr<DownloadSession> session_;
};

}  // namespace

// The draw lies in [2^60, 2^64-1], so its hex form always has 16 digits: 2^60 prints as
// "1000000000000000". Draws repeat until the value is missing from the gid list of "All
// Downloads". If that category has no row, the list is empty and the first draw is taken.
QString MainWindow::gidGenerator()
{
    // Each thread gets its own engine, seeded once, so no engine state is shared between threads.
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    std::uniform_int_distribution<quint64> draw(quint64(1) << 60, std::numeric_limits<quint64>::max());
    const auto all = zelvaronix_db->searchCategoryInCategoryTable(QString::fromLatin1(kAllDownloads));
    const QStringList taken = all ? all->gid_list.value_or(QStringList()) : QStringList();
    for (;;) {
        const QString gid = u"%1"_s.arg(draw(engine), 16, 16, QLatin1Char('0'));
        if (!taken.contains(gid))
            return gid;
    }
}

// With no add-link maker installed, or a maker that returns nullptr, nothing opens. Otherwise the
// window is kept in addlinkwindows_list before it is shown.
void MainWindow::addLinkButtonPressed()
{
    if (!window_makers_.add_link)
        return;
    QWidget *window = window_makers_.add_link(*this, Record());
    if (window == nullptr)
        return;
    addlinkwindows_list.append(window);
    window->show();
}

// The path is: duplicate check, new gid, status, storage, display, then either a probe only or a
// real start.
void MainWindow::callBack(Record add_link_dictionary, bool download_later, const QString &category)
{
    const QString link = text(add_link_dictionary, u"link"_s);
    // For a link already in the add-link table, any answer but Yes cancels, closing the box
    // included.
    if (zelvaronix_db->searchLinkInAddLinkTable(link)) {
        QMessageBox box(
            QMessageBox::Warning, mainwindow_src_ui_tr::tr("Warning"),
            mainwindow_src_ui_tr::tr("<b><center>This link has been added before!                    Are you sure you "
                                     "want to add it again?</center></b>"),
            QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(u"duplicate_link_messageBox"_s);
        if (box.exec() != QMessageBox::Yes)
            return;
    }

    const QString gid = gidGenerator();
    add_link_dictionary[u"gid"_s] = gid;
    // A download added to any other category never starts at once. For a category "Music",
    // download_later becomes true, the status is "stopped", and only the probe runs.
    if (category != kSingle)
        download_later = true;
    const QString status = download_later ? u"stopped"_s : u"waiting"_s;
    // Without an "out" name the row shows "***", like its other cells, until the probe reports the
    // name.
    const QString file_name = field(add_link_dictionary, u"out"_s).value_or(u"***"_s);
    const Record row = newDownloadRow(gid, file_name, status, link, category, nowDate());
    try {
        // Row, list places and request record go in together, or not at all.
        zelvaronix_db->insertNewDownloads({row}, {add_link_dictionary});
    } catch (const std::exception &e) {
        sendToLog(u"The new download could not be stored: "_s + QString::fromUtf8(e.what()) + u" - GID: "_s + gid,
                  u"ERROR");
        notifySend(mainwindow_src_ui_tr::tr("Operation was not successful."), link, 10000, Sign::fail);
        return;
    }

    // The row is shown only after it was stored; a failed insert returns before this line.
    showNewRows({row}, category);

    if (download_later) {
        startSpider(add_link_dictionary);
        return;
    }
    startDownload(gid, add_link_dictionary);
    progressBarOpen(gid);
    // Without a start_time the download starts now. With one, the start is left to the schedule,
    // and the probe also runs so that the name and size appear.
    if (!field(add_link_dictionary, u"start_time"_s)) {
        notifySend(mainwindow_src_ui_tr::tr("Download Starts"), QString(), 10000, Sign::no);
    } else {
        startSpider(add_link_dictionary);
        notifySend(mainwindow_src_ui_tr::tr("Download Scheduled"), QString(), 10000, Sign::no);
    }
}

// Every progress cell starts as "***", and the first and last try dates are both set to the same
// date.
Record newDownloadRow(const QString &gid, const QString &file_name, const QString &status, const QString &link,
                      const QString &category, const QString &date)
{
    const QString placeholder = u"***"_s;
    return Record{{u"file_name"_s, file_name},
                  {u"status"_s, status},
                  {u"size"_s, placeholder},
                  {u"downloaded_size"_s, placeholder},
                  {u"percent"_s, placeholder},
                  {u"connections"_s, placeholder},
                  {u"rate"_s, placeholder},
                  {u"estimate_time_left"_s, placeholder},
                  {u"gid"_s, gid},
                  {u"link"_s, link},
                  {u"first_try_date"_s, date},
                  {u"last_try_date"_s, date},
                  {u"category"_s, category}};
}

void MainWindow::showNewRows(const RecordList &rows, const QString &category)
{
    // The category's rows, the new ones on top; another category is shown
    // with them from the database.
    if (currentCategory() != category) {
        showCategory(category);
        return;
    }
    // Each row goes in at position 0, so the rows A, B, C end up shown as C, B, A at the top of
    // the table.
    for (const Record &row : rows) {
        DownloadRow texts;
        for (const QString &name : downloadTableFields())
            texts << text(row, name);
        download_table->downloadModel()->insertRow(0, texts);
    }
}

void MainWindow::startSpider(const Record &add_link_dictionary)
{
    auto *spider = new SpiderThread(add_link_dictionary, *zelvaronix_db, this);
    // The connection is queued, so spiderUpdate runs on the window's thread, whatever thread the
    // spider emits from.
    connect(spider, &SpiderThread::SPIDERSIGNAL, this, &MainWindow::spiderUpdate, Qt::QueuedConnection);
    registerThread(spider);
    spider->start();
}

void MainWindow::startDownload(const QString &gid, const Record &add_link_dictionary)
{
    startDownloadSession(gid, std::make_unique<Download>(add_link_dictionary, *this, gid));
}

void MainWindow::startDownloadSession(const QString &gid, std::unique_ptr<DownloadSession> session)
{
    enterSession(gid, std::move(session));
}

// The session is entered in download_sessions_list_ under its gid before its thread starts, so
// latest(gid) finds it as soon as it runs. The shared pointer is returned to the caller as well.
std::shared_ptr<DownloadSession> MainWindow::enterSession(const QString &gid, std::unique_ptr<DownloadSession> session)
{
    std::shared_ptr<DownloadSession> shared(std::move(session));
    download_sessions_list_.add(gid, shared);
    // Runners and job threads start sessions from their own threads: the
    // session's thread then belongs to the interface thread all the same.
    const bool here = QThread::currentThread() == thread();
    // A QObject can only be moved to another thread when it has no parent. So from another thread
    // the link is made without a parent and then moved to the window's thread.
    auto *link = new SessionThread(gid, shared, *this, here ? this : nullptr);
    if (!here)
        link->moveToThread(thread());
    registerThread(link);
    link->start();
    return shared;
}

void MainWindow::spiderUpdate(const Record &probe)
{
    // Only the name and the size; an empty value keeps the cell.
    Record cells{{u"gid"_s, text(probe, u"gid"_s)}};
    for (const QString &key : {u"file_name"_s, u"size"_s}) {
        // A probe that has a size but no file name changes only the size cell; the gid picks the
        // row.
        if (const Value value = field(probe, key))
            cells.insert(key, value);
    }
    download_table->downloadModel()->applyStatusRecords({cells});
}

// The action is disabled first, on every path, including when no row is selected. A row is
// returned only if it belongs to "Single Downloads"; for any other category a refusal naming that
// category is shown.
std::optional<int> MainWindow::singleDownloadRow(QAction *action, const char *refusal)
{
    action->setEnabled(false);
    const auto row = selectedRow();
    if (!row)
        return std::nullopt;
    const QString category = download_table->downloadModel()->text(*row, Column::category);
    if (category != kSingle) {
        notifySend(mainwindow_src_ui_tr::tr("Operation was not successful."),
                   mainwindow_src_ui_tr::tr(refusal) + category, 10000, Sign::fail);
        return std::nullopt;
    }
    return row;
}

// The cases are tried in this order: a paused download is unpaused through its latest session; a
// video-finder part restarts its job; a gid that still has a session is refused; any other
// download is started again from its stored request.
void MainWindow::resumeButtonPressed()
{
    const auto row = singleDownloadRow(resumeAction, QT_TRANSLATE_NOOP("mainwindow_src_ui_tr", "Please resume the following category: "));
    if (!row)
        return;
    const DownloadTableModel &model = *download_table->downloadModel();
    const QString gid = model.text(*row, Column::gid);
    if (model.text(*row, Column::status) == u"paused"_s) {
        if (const auto session = download_sessions_list_.latest(gid))
            session->downloadUnpause();
        return;
    }
    if (all_video_finder_gid_list.contains(gid)) {
        const auto job = zelvaronix_db->searchGidInVideoFinderTable(gid);
        if (!job)
            return;
        const QString video_gid = text(*job, u"video_gid"_s);
        // A new VideoFinder is started only while the job's checking field is "no"; otherwise the
        // user is warned and the job's progress window is raised.
        if (text(*job, u"checking"_s) == u"no"_s) {
            auto *finder = new VideoFinder(*job, *this, this);
            registerThread(finder);
            video_finder_threads_dict.insert(video_gid, finder);
            finder->start();
            progressBarOpen(gid);
        } else {
            notifySend(mainwindow_src_ui_tr::tr("Download is in progress by video finder!"),
                       mainwindow_src_ui_tr::tr("be patient!"), 10000, Sign::warning);
            raiseProgressWindow(gid, true);
        }
        return;
    }
    // This stops a second session from starting for a gid whose earlier session is still listed.
    if (download_sessions_list_.contains(gid)) {
        notifySend(mainwindow_src_ui_tr::tr("Please retry in a minute!"), mainwindow_src_ui_tr::tr("be patient!"),
                   10000, Sign::warning);
        return;
    }
    const auto request = zelvaronix_db->searchGidInAddLinkTable(gid);
    if (!request)
        return;
    startDownload(gid, *request);
    progressBarOpen(gid);
}

void MainWindow::pauseButtonPressed()
{
    // Pause shows the same refusal text as stop.
    const auto row = singleDownloadRow(pauseAction, kStopRefusal);
    if (!row)
        return;
    if (const auto session = download_sessions_list_.latest(download_table->downloadModel()->text(*row, Column::gid)))
        session->downloadPause();
}

void MainWindow::stopButtonPressed()
{
    const auto row = singleDownloadRow(stopAction, kStopRefusal);
    if (!row)
        return;
    const QString gid = download_table->downloadModel()->text(*row, Column::gid);
    // A shutdown that waits for this download is cancelled first.
    if (all_video_finder_gid_list.contains(gid)) {
        // For a video-finder part the shutdown entry is keyed by jobShutdownRow of the job's video
        // gid in the queue table. A plain download is keyed by its own gid in the single table.
        if (const auto job = zelvaronix_db->searchGidInVideoFinderTable(gid))
            temp_db->updateQueueTable(Record{{u"category"_s, jobShutdownRow(text(*job, u"video_gid"_s))},
                                             {u"shutdown"_s, u"canceled"_s}});
    } else {
        temp_db->updateSingleTable(Record{{u"gid"_s, gid}, {u"shutdown"_s, u"canceled"_s}});
    }
    // The stop reaches only the latest session of the gid, and only if one exists.
    if (const auto session = download_sessions_list_.latest(gid))
        session->downloadStop();
}

}  // namespace zdm::gui
