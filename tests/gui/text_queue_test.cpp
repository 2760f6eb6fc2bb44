// The multi-link dialogs off screen on the test's own database, with nginx
// serving the files whose names the probes find: the rows of a text file
// (and of a file refused for its size), checked rows handed over bottom row
// first, probe results keeping the user's check, the plug-in queue's names
// and header fields, "Create new queue", the proxy port for every record,
// and the pictures build/screenshots/text-queue-window-<light|dark>.png.

#include "dialog_test_host.h"
#include "nginx_server.h"

#include "dialogs/browser_plugin_queue.h"
#include "dialogs/text_queue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>

using namespace zdm;
using namespace zdm::gui;
using namespace zdm::test;
using namespace Qt::StringLiterals;

namespace {

// One call of the queue callback as it arrived: handed_ grows by one entry per call, so its size
// tells how many times OK handed records over, and an empty list means nothing was handed over.
struct Handed {
    RecordList records;
    QString category;
};

// The server and its document root are static and shared by every test of the suite, while the
// settings, the dialog host and the handed list are made again for each test.
class TextQueueTest : public ::testing::Test {
protected:
    // The three 1024-byte files are written before the server is built on the same root, so every
    // probe of first.bin, second.bin or third.bin finds a file.
    static void SetUpTestSuite()
    {
        root_ = makeScratchDir(u"queue-site"_s);
        for (const char *name : {"first.bin", "second.bin", "third.bin"})
            writeFile(root_ + u'/' + QString::fromLatin1(name), QByteArray(1024, 'x'));
        NginxOptions options;
        options.document_root = root_;
        server_ = std::make_unique<NginxServer>(options);
    }
    static void TearDownTestSuite() { server_.reset(); }

    // For example, url("first.bin") asks the shared server for the address of "/first.bin" at its
    // document root.
    static QString url(const char *name) { return server_->url(u"/"_s + QString::fromLatin1(name)); }

    // The lambda captures this, so the window must not outlive the fixture; the windows are locals
    // of the test bodies and are destroyed first.
    QueueCallback callback()
    {
        return [this](const RecordList &records, const QString &category) { handed_.append({records, category}); };
    }

    // Each call writes links.txt into its own scratch folder. Rows and probe threads already exist
    // when this returns, because the tests read the table and count threads right after opening
    // the window.
    std::unique_ptr<TextQueue> openText(const QByteArray &content, CreateQueue create_queue = {})
    {
        const QString file = writeFile(makeScratchDir(u"links"_s) + u"/links.txt"_s, content);
        auto window = std::make_unique<TextQueue>(host_, file, callback(), std::move(create_queue), *settings_);
        window->show();
        return window;
    }

    // Takes the records in memory instead of a file, and gives the window an empty CreateQueue.
    std::unique_ptr<BrowserPluginQueue> openPlugin(const RecordList &incoming)
    {
        auto window = std::make_unique<BrowserPluginQueue>(host_, incoming, callback(), CreateQueue(), *settings_);
        window->show();
        return window;
    }

    // A failed ASSERT here returns only from this helper, so the calling test goes on.
    // processEvents then hands the finished probes' names to the table.
    void waitForProbes()
    {
        ASSERT_TRUE(host_.waitForThreads());
        QCoreApplication::processEvents();
    }

    // Reads one column top to bottom. The tests read names in column 0 and links in column 1.
    static QStringList column(LinkQueueWindow &window, int column)
    {
        QStringList texts;
        for (int row = 0; row < window.linksTable()->rowCount(); ++row)
            texts << window.linksTable()->item(row, column)->text();
        return texts;
    }

    static inline QString root_;
    static inline std::unique_ptr<NginxServer> server_;
    // Declared before host_ and before the windows the tests build, because every window takes
    // *settings_ by reference.
    std::unique_ptr<QSettings> settings_ = freshSettings();
    DialogTestHost host_;
    QList<Handed> handed_;
};

TEST_F(TextQueueTest, LinesThatAreLinksBecomeRowsInOrderWithTheirProbedNames)
{
    // Of the four non-empty pieces only two become rows. The ftp line is dropped, and the second
    // link is kept without its surrounding spaces.
    auto window = openText(url("first.bin").toUtf8() + "\nftp://127.0.0.1/file.iso\n  " + url("second.bin").toUtf8() +
                           "  \n\n");
    expectAccessibleNames(*window);
    EXPECT_EQ(window->windowTitle(), u"Zelvaronix Download Manager"_s);
    EXPECT_EQ(column(*window, 1), (QStringList{url("first.bin"), url("second.bin")}));
    // One probe thread per row, started before any probe has finished.
    EXPECT_EQ(host_.threads().size(), 2);
    waitForProbes();
    // The names appear only after the probes have answered.
    EXPECT_EQ(column(*window, 0), (QStringList{u"first.bin"_s, u"second.bin"_s}));

    auto *queues = child<QComboBox>(*window, "add_queue_comboBox");
    EXPECT_EQ(queues->currentText(), u"Single Downloads"_s);
    // "Create new queue" always stays the last entry of the queue list.
    EXPECT_EQ(queues->itemText(queues->count() - 1), u"Create new queue"_s);
    screenshots(*window, u"text-queue-window"_s);
}

TEST_F(TextQueueTest, CheckedRowsAreHandedOverBottomRowFirstWithTheOptions)
{
    auto window = openText((url("first.bin") + u'\n' + url("second.bin") + u'\n' + url("third.bin")).toUtf8());
    waitForProbes();
    QTableWidget *table = window->linksTable();
    // Row 1 is second.bin; unchecking it keeps it out of the records.
    table->item(1, 0)->setCheckState(Qt::Unchecked);
    // A probe result for the unchecked row keeps it unchecked.
    queueSpiderCallBack(u"renamed.bin"_s, *window, 1);
    EXPECT_EQ(table->item(1, 0)->text(), u"renamed.bin"_s);
    EXPECT_EQ(table->item(1, 0)->checkState(), Qt::Unchecked);

    child<QCheckBox>(*window, "proxy_checkBox")->setChecked(true);
    child<QLineEdit>(*window, "ip_lineEdit")->setText(u"127.0.0.1"_s);
    // 65535 is the top of the port range, and the record and the settings must keep it whole.
    child<QSpinBox>(*window, "port_spinBox")->setValue(65535);
    child<QSpinBox>(*window, "connections_spinBox")->setValue(4);
    child<QPushButton>(*window, "ok_pushButton")->click();
    ASSERT_EQ(handed_.size(), 1);
    const RecordList &records = handed_[0].records;
    // Three rows minus the unchecked one. The rows are handed over bottom first, so third.bin
    // comes before first.bin.
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(text(records[0], u"link"_s), url("third.bin"));
    EXPECT_EQ(text(records[0], u"out"_s), u"third.bin"_s);
    EXPECT_EQ(text(records[1], u"link"_s), url("first.bin"));
    for (const Record &record : records) {
        EXPECT_EQ(text(record, u"port"_s), u"65535"_s);
        EXPECT_EQ(text(record, u"proxy_type"_s), u"http"_s);
        EXPECT_EQ(text(record, u"connections"_s), u"4"_s);
        EXPECT_EQ(text(record, u"limit_value"_s), u"10"_s);
        EXPECT_EQ(text(record, u"download_path"_s), settingText(*settings_, u"settings/download_path"_s));
        // A text file carries no header, cookie, schedule or user fields, so none of them appears
        // in the records.
        for (const char *none : {"referer", "header", "user_agent", "load_cookies", "start_time", "download_user"})
            EXPECT_FALSE(field(record, QString::fromLatin1(none))) << none;
    }
    EXPECT_EQ(handed_[0].category, u"Single Downloads"_s);
    // The proxy port is also stored as the starting value for the next dialog.
    EXPECT_EQ(settingInt(*settings_, u"add_link_initialization/port"_s, 0), 65535);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TextQueueTest, SelectAllDeselectAllAndUnknownNames)
{
    // Nothing answers on this port and the link names no file: the name
    // stays unknown and the record has none.
    auto window = openText(QByteArray("http://127.0.0.1:9/\n"));
    waitForProbes();
    // "***" is the name shown when the probe found none.
    EXPECT_EQ(column(*window, 0), QStringList{u"***"_s});
    child<QPushButton>(*window, "deselect_all_pushButton")->click();
    EXPECT_EQ(window->linksTable()->item(0, 0)->checkState(), Qt::Unchecked);
    child<QPushButton>(*window, "select_all_pushButton")->click();
    EXPECT_EQ(window->linksTable()->item(0, 0)->checkState(), Qt::Checked);
    child<QPushButton>(*window, "ok_pushButton")->click();
    ASSERT_EQ(handed_.size(), 1);
    ASSERT_EQ(handed_[0].records.size(), 1);
    EXPECT_FALSE(field(handed_[0].records[0], u"out"_s));
}

TEST_F(TextQueueTest, UndecodableBytesAreReplacedAndOversizedFilesRefused)
{
    // The first line is not a link and is dropped. In the last line each byte that is not valid
    // UTF-8 becomes one U+FFFD, so that line still forms a row.
    auto window = openText(QByteArray("\xff\xfe garbage\n") + url("first.bin").toUtf8() + "\nhttp://127.0.0.1:9/\xe9t\xe9\n");
    EXPECT_EQ(column(*window, 1), (QStringList{url("first.bin"), u"http://127.0.0.1:9/\ufffdt\ufffd"_s}));
    waitForProbes();

    QByteArray big;
    // Whole lines are added until the size is over the limit. With a limit of 100 and 30-byte
    // lines, the loop stops at 120 bytes, so the file is always at least one byte too large.
    while (big.size() <= kMaxTextFileBytes)
        big += url("first.bin").toUtf8() + '\n';
    auto refused = openText(big);
    EXPECT_EQ(refused->linksTable()->rowCount(), 0);
    // The refusal box can appear after the window is built, so events are pumped for up to 5000 ms
    // until it exists.
    EXPECT_TRUE(waitUntil(
        [&] {
            QCoreApplication::processEvents();
            return refused->findChild<QMessageBox *>(u"text_file_refused_messageBox"_s) != nullptr;
        },
        5000));
}

TEST_F(TextQueueTest, CreateNewQueueSelectsTheNewQueueOrTheFirstCategoryAgain)
{
    std::optional<QString> answer;
    // answer is captured by reference, so setting it later changes what the next choice of "Create
    // new queue" returns. Only a given name is inserted into the category table.
    auto window = openText(QByteArray(), [this, &answer] {
        if (answer)
            host_.database().insertInCategoryTable(CategoryRecord{Record{{u"category"_s, *answer}}, QStringList()});
        return answer;
    });
    auto *queues = child<QComboBox>(*window, "add_queue_comboBox");
    // Choosing the last entry calls create_queue. With no answer the selection goes back to the
    // first category.
    queues->setCurrentIndex(queues->count() - 1);
    EXPECT_EQ(queues->currentIndex(), 0);
    EXPECT_EQ(queues->currentText(), u"Single Downloads"_s);

    answer = u"Evening"_s;
    queues->setCurrentIndex(queues->count() - 1);
    EXPECT_EQ(queues->currentText(), u"Evening"_s);
    EXPECT_EQ(queues->itemText(queues->count() - 1), u"Create new queue"_s);
    child<QPushButton>(*window, "ok_pushButton")->click();
    ASSERT_EQ(handed_.size(), 1);
    EXPECT_EQ(handed_[0].category, u"Evening"_s);
    // The links file is empty, so OK still hands over the chosen category, but with no records.
    EXPECT_TRUE(handed_[0].records.isEmpty());
}

TEST_F(TextQueueTest, PluginLinksKeepTheirNameAndBringTheirHeaderFields)
{
    const RecordList incoming = {
        Record{{u"link"_s, url("first.bin")}, {u"out"_s, u"chosen.bin"_s}, {u"referer"_s, u"http://r/"_s},
               {u"user_agent"_s, u"Agent/1"_s}},
        Record{{u"link"_s, url("second.bin")}, {u"header"_s, u"X-A: 1"_s}, {u"load_cookies"_s, std::nullopt}},
    };
    auto window = openPlugin(incoming);
    expectAccessibleNames(*window);
    // The named link shows its name at once and is not probed.
    EXPECT_EQ(column(*window, 0), (QStringList{u"chosen.bin"_s, u"***"_s}));
    // Only the link without an "out" field started a probe.
    EXPECT_EQ(host_.threads().size(), 1);
    waitForProbes();
    EXPECT_EQ(column(*window, 0), (QStringList{u"chosen.bin"_s, u"second.bin"_s}));
    // Back on the links tab, only the unnamed link is probed again.
    auto *tabs = child<QTabWidget>(*window, "queue_tabWidget");
    // Leaving the links tab and coming back starts the probes again.
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(host_.threads().size(), 2);
    waitForProbes();

    child<QPushButton>(*window, "ok_pushButton")->click();
    ASSERT_EQ(handed_.size(), 1);
    const RecordList &records = handed_[0].records;
    ASSERT_EQ(records.size(), 2);
    // Bottom row first: records[1] is the first incoming record. Each record keeps only the header
    // fields it came with.
    EXPECT_EQ(text(records[1], u"out"_s), u"chosen.bin"_s);
    EXPECT_EQ(text(records[1], u"referer"_s), u"http://r/"_s);
    EXPECT_EQ(text(records[1], u"user_agent"_s), u"Agent/1"_s);
    EXPECT_FALSE(field(records[1], u"header"_s));
    EXPECT_EQ(text(records[0], u"header"_s), u"X-A: 1"_s);
    EXPECT_EQ(text(records[0], u"out"_s), u"second.bin"_s);
    EXPECT_FALSE(field(records[0], u"referer"_s));
}

}  // namespace
