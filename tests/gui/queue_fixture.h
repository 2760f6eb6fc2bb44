/*
 * Builds main-window tests around queues whose downloads point at a local fault server. A test
 * first calls plan to write queues, download rows and request records into the database, then
 * openWindow, which speeds up the queue runners and starts recording tray notifications. The notes
 * helpers read those recordings, so they need openWindow to have run. The static helpers read the
 * table model or the database of a given window. answerNextBox answers a message box that appears
 * later, from the event loop, without blocking the test.
 */
#pragma once
// A main window with queues of real downloads served by a local server:
// downloads (rows, list places and request records) written before the
// window opens, the notifications the window sends, and quick looks at
// rows and records.

#include "main_window_fixture.h"

#include "bubble/bubble.h"
#include "fault_server.h"
#include "test_data.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace zdm::test {

// Seed shared by a route's pattern body and the later pattern check of the downloaded file, so
// both sides draw the same bytes.
inline constexpr std::uint64_t kQueueSeed = 27;

class QueueWindowTest : public MainWindowTest {
protected:
    // One download to write before the window opens; by default it is a stopped row of the Night
    // queue whose progress columns hold the "***" placeholder.
    struct Planned {
        Planned(QString gid_, QString file_name_, QString status_ = u"stopped"_s, QString size_ = u"***"_s,
                QString category_ = u"Night"_s, QString download_path_ = QString(),
                QString first_try_ = u"2026/12/15 , 01:00:00"_s)
            : gid(std::move(gid_)), file_name(std::move(file_name_)), status(std::move(status_)),
              size(std::move(size_)), category(std::move(category_)), download_path(std::move(download_path_)),
              first_try(std::move(first_try_))
        {
        }
        QString gid;
        QString file_name;
        QString status;
        QString size;
        QString category;
        QString download_path;  // empty: the test's download folder
        QString first_try;
    };

    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Silences sounds and the after-download dialog and picks the Qt notification kind; sync
        // writes them out before the window reads the settings.
        settings_->setValue(u"settings/sound"_s, u"no"_s);
        settings_->setValue(u"settings/notification"_s, u"QT notification"_s);
        settings_->setValue(u"settings/after-dialog"_s, u"no"_s);
        settings_->sync();
        // Used as download_path for each planned download that leaves it empty.
        folder_ = makeScratchDir(u"downloads"_s);
    }

    // The downloads, oldest first, with their request records; the queues
    // are created first.
    void plan(const QList<Planned> &downloads, const QStringList &queues = {u"Night"_s})
    {
        // Writes through a connection of its own, closed at the end, so call it before openWindow.
        ZelvaronixDB db;
        db.createTables();
        for (const QString &queue : queues)
            db.insertInCategoryTable(CategoryRecord{{{u"category"_s, queue}}, std::nullopt});
        RecordList rows;
        RecordList requests;
        // rows and requests grow in step, one pair per download in the same order; both links are
        // the server path "/" plus the file name, e.g. "/plain.bin".
        for (const Planned &p : downloads) {
            rows << Record{{u"file_name"_s, p.file_name},   {u"status"_s, p.status},
                           {u"size"_s, p.size},             {u"downloaded_size"_s, u"***"_s},
                           {u"percent"_s, u"***"_s},        {u"connections"_s, u"***"_s},
                           {u"rate"_s, u"***"_s},           {u"estimate_time_left"_s, u"***"_s},
                           {u"gid"_s, p.gid},               {u"link"_s, server_.url(u"/"_s + p.file_name)},
                           {u"first_try_date"_s, p.first_try}, {u"last_try_date"_s, p.first_try},
                           {u"category"_s, p.category}};
            requests << Record{{u"gid"_s, p.gid},
                               {u"link"_s, server_.url(u"/"_s + p.file_name)},
                               {u"download_path"_s, p.download_path.isEmpty() ? folder_ : p.download_path},
                               {u"connections"_s, u"4"_s}};
        }
        // With no downloads nothing is inserted, so plan({}, queues) only creates the queues.
        if (!rows.isEmpty())
            db.insertNewDownloads(rows, requests);
        db.closeConnections();
    }

    std::unique_ptr<gui::MainWindow> openWindow()
    {
        auto window = makeWindow();
        // Runners look at their downloads often, so that tests run quickly.
        window->queueTiming() = gui::QueueTiming{std::chrono::milliseconds(300), std::chrono::milliseconds(100)};
        // Replaced on each call, so notes() only sees what the latest window sent.
        notes_ = std::make_unique<QSignalSpy>(window->findChild<gui::Bubble *>(), &gui::Bubble::TRAY_MESSAGE_SIGNAL);
        return window;
    }

    // Shows `category` as a click in the tree does, and waits for it.
    static void show(gui::MainWindow &window, const QString &category)
    {
        // findItems matches the exact text in the first column; the first match is used.
        const QList<QStandardItem *> items = window.category_tree_model->findItems(category);
        ASSERT_FALSE(items.isEmpty()) << category.toStdString();
        window.category_tree->setCurrentIndex(items.first()->index());
        window.categoryTreeSelected(items.first()->index());
        // Waits up to 5 s for the switch, then up to 5 s for gui::checking_flag to drop to zero. A
        // failed ASSERT here returns only from show, not from the calling test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentCategory() == category; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([] { return gui::checking_flag.load() == 0; }, 5000));
    }

    // The notifications so far, as title and text.
    QList<QPair<QString, QString>> notes() const
    {
        QList<QPair<QString, QString>> result;
        // Each recorded signal's first two arguments are title and text, kept in arrival order.
        for (const QList<QVariant> &note : *notes_)
            result << qMakePair(note.at(0).toString(), note.at(1).toString());
        return result;
    }
    int noteCount(const QString &title, const QString &text) const
    {
        // Counts exact title-and-text matches, so two identical notifications give 2.
        return static_cast<int>(notes().count(qMakePair(title, text)));
    }
    bool waitForNote(const QString &title, const QString &text, int timeout_ms = 20000)
    {
        // Keeps the event loop running while polling, by default for up to 20 s.
        return QTest::qWaitFor([&] { return noteCount(title, text) > 0; }, timeout_ms);
    }

    static QStringList tableColumn(gui::MainWindow &window, int column)
    {
        QStringList texts;
        const auto *model = window.download_table->downloadModel();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->text(row, column);
        return texts;
    }
    static QString storedStatus(gui::MainWindow &window, const QString &gid)
    {
        // Reads the database, not the table; an empty string means the gid has no row.
        const auto row = window.zelvaronix_db->searchGidInDownloadTable(gid);
        return row ? text(*row, u"status"_s) : QString();
    }
    static QStringList gidList(gui::MainWindow &window, const QString &category)
    {
        const auto record = window.zelvaronix_db->searchCategoryInCategoryTable(category);
        // Empty both when the category is missing and when its gid list is unset.
        return record ? record->gid_list.value_or(QStringList()) : QStringList();
    }
    static void selectGids(gui::MainWindow &window, const QStringList &gids)
    {
        auto *model = window.download_table->downloadModel();
        // Drops any earlier selection, then selects the whole row of each gid.
        window.download_table->clearSelection();
        for (const QString &gid : gids)
            window.download_table->selectionModel()->select(
                model->index(model->rowOfGid(gid), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Answers the next message box (it may come later, from a command that
    // waits for the table) with `button`; `asked` gets its text. `then`
    // runs once it is answered.
    static void answerNextBox(QMessageBox::StandardButton button, QString *asked, bool tick_check_box = false,
                              std::function<void()> then = {})
    {
        // Parented to qApp so the poll outlives this call; it checks the active modal widget every
        // 20 ms.
        auto *poll = new QTimer(qApp);
        poll->setInterval(20);
        // Shared because the lambda cannot change a captured int; 500 tries at 20 ms is about 10 s
        // before the test is failed.
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, poll, [=] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                if (++*tries > 500) {
                    ADD_FAILURE() << "no message box came";
                    poll->deleteLater();
                    poll->stop();
                }
                return;
            }
            // Stopped before the click so that a nested event loop opened by the click or by
            // `then` cannot fire the poll again; `asked` must stay valid until here.
            poll->stop();
            poll->deleteLater();
            *asked = box->text();
            if (tick_check_box && box->checkBox() != nullptr)
                box->checkBox()->setChecked(true);
            box->button(button)->click();
            if (then)
                then();
        });
        poll->start();
    }

    FaultServer server_;
    QString folder_;
    // Null until openWindow runs.
    std::unique_ptr<QSignalSpy> notes_;
};

}  // namespace zdm::test
