// The after-download dialog: what it shows of a completed download, its
// buttons through stand-in desktop openers, "Don't show this message
// again." only through OK, the geometry it keeps, and its pictures.

#include "progress_windows_fixture.h"

#include "dialogs/after_download.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// One gid used for every record in these tests.
const QString kGid = u"00ff00ff00ff00ff"_s;
// Holds markup and an ampersand, so the tests can see whether the name is shown as text or taken
// as HTML.
const QString kName = u"<b>report</b> & notes.pdf"_s;

// SetUp switches the after-download setting on and syncs the store. It writes a small file named
// kName into a scratch Documents directory; saved_ keeps its path.
class AfterDownloadTest : public ProgressWindowsTest {
protected:
    void SetUp() override
    {
        ProgressWindowsTest::SetUp();
        settings_->setValue(u"settings/after-dialog"_s, u"yes"_s);
        settings_->sync();
        saved_ = writeFile(makeScratchDir(u"Documents"_s) + u'/' + kName, "pdf");
    }

    // Builds a request record with every add-link field set to nullopt, then adds the gid, link
    // and saved path. The download row and request row are inserted only while the gid is not
    // stored yet, so many calls in one test keep one row each. The status record gives the dialog
    // the name, link and size.
    std::unique_ptr<gui::AfterDownloadWindow> openDialog(gui::MainWindow &main)
    {
        Record request;
        for (const QString &key : addLinkFields())
            request.insert(key, std::nullopt);
        request[u"gid"_s] = kGid;
        request[u"link"_s] = link_;
        request[u"download_path"_s] = saved_;
        if (!main.zelvaronix_db->searchGidInAddLinkTable(kGid)) {
            main.zelvaronix_db->insertInDownloadTable(
                {downloadRecord({kGid, kName, u"complete"_s, u"3 KiB"_s, u"3 KiB"_s, u"100%"_s})});
            main.zelvaronix_db->insertInAddLinkTable({request});
        }
        const Record status{{u"gid"_s, kGid}, {u"link"_s, link_}, {u"file_name"_s, kName}, {u"size"_s, u"3 KiB"_s}};
        return std::make_unique<gui::AfterDownloadWindow>(main, status, *settings_);
    }

    // Parses the label's HTML and returns the text a user would read. If the label escapes kName,
    // the result equals kName. If the tags were taken as markup, they would vanish and the
    // comparison would fail.
    static QString shownText(const QLabel &label)
    {
        QTextDocument document;
        document.setHtml(label.text());
        return document.toPlainText();
    }

    QString saved_;
    // Holds markup for the same reason as kName.
    const QString link_ = u"http://127.0.0.1:9/files/<i>report</i>.pdf"_s;
};

TEST_F(AfterDownloadTest, ShowsTheDownloadWithNamesAsPlainText)
{
    auto main = makeWindow();
    auto dialog = openDialog(*main);
    EXPECT_EQ(dialog->windowTitle(), kName);
    EXPECT_EQ(dialog->complete_label->text(), u"<b>Download Completed!</b>"_s);
    EXPECT_EQ(shownText(*dialog->file_name_label), u"File name: "_s + kName);
    EXPECT_EQ(shownText(*dialog->size_label), u"Size: 3 KiB"_s);
    EXPECT_EQ(dialog->link_lineEdit->text(), link_);
    EXPECT_EQ(dialog->save_as_lineEdit->text(), saved_);
    EXPECT_FALSE(dialog->link_lineEdit->isEnabled());
    EXPECT_FALSE(dialog->save_as_lineEdit->isEnabled());
    // The tooltips are parsed the same way: each one must read as the plain link or path.
    for (const auto &[line, plain] : {std::pair{dialog->link_lineEdit, link_}, std::pair{dialog->save_as_lineEdit, saved_}}) {
        QTextDocument tip;
        tip.setHtml(line->toolTip());
        EXPECT_EQ(tip.toPlainText(), plain);
    }
    // The padding spaces are part of the expected button texts.
    EXPECT_EQ(dialog->open_pushButtun->text(), u"  Open File  "_s);
    EXPECT_EQ(dialog->open_folder_pushButtun->text(), u"Open Download Folder"_s);
    EXPECT_EQ(dialog->ok_pushButton->text(), u"   OK   "_s);
    EXPECT_EQ(dialog->dont_show_checkBox->text(), u"Don't show this message again."_s);
    EXPECT_EQ(dialog->size(), QSize(659, 300));
    EXPECT_EQ(dialog->pos(), QPoint(300, 300));
    expectAccessibleNames(*dialog);
}

TEST_F(AfterDownloadTest, SaysWhatVerifyingTheFileFound)
{
    auto main = makeWindow();
    const QString hex(64, u'c');
    struct Case {
        QString source;  // empty: nothing known
        QString result;
        QString shown;
    };
    const QList<Case> cases = {
        {QString(), QString(), u"Checksum: not verified: no checksum known"_s},
        {u"server checksum file"_s, u"verified"_s, u"Checksum: SHA-256 verified (server checksum file)"_s},
        {u"server header"_s, u"verified"_s, u"Checksum: SHA-256 verified (server header)"_s},
        {u"user"_s, u"mismatch"_s, u"Checksum: SHA-256 mismatch (user)"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        // openDialog stores the rows only once, so later turns reuse them.
        auto dialog = openDialog(*main);  // stores the download the first time
        if (!c.source.isEmpty()) {
            main->zelvaronix_db->setExpectedChecksum(kGid, u"sha-256"_s, hex, c.source);
            main->zelvaronix_db->setChecksumResult(kGid, c.result);
            // Opened again after the checksum is stored, so the new dialog reads it.
            dialog = openDialog(*main);
        }
        EXPECT_EQ(dialog->checksum_label->text(), c.shown);
        EXPECT_EQ(dialog->checksum_label->accessibleName(), c.shown);
    }
}

TEST_F(AfterDownloadTest, ButtonsOpenTheFileOrItsFolderOnlyWhileItExists)
{
    auto main = makeWindow();
    struct Case {
        const char *name;
        QPushButton *gui::AfterDownloadWindow::*button;
        bool file_exists;
        QList<QStringList> opened;  // the stand-in xdg-open's calls
    };
    // The folder is expected with a trailing slash.
    const QString folder = QFileInfo(saved_).absolutePath() + u'/';
    const Case cases[] = {
        {"open file", &gui::AfterDownloadWindow::open_pushButtun, true, {{saved_}}},
        {"open folder", &gui::AfterDownloadWindow::open_folder_pushButtun, true, {{folder}}},
        {"open deleted file", &gui::AfterDownloadWindow::open_pushButtun, false, {}},
        {"open folder of deleted file", &gui::AfterDownloadWindow::open_folder_pushButtun, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StandInPath openers;
        openers.add(u"xdg-open"_s);
        openers.add(u"xdg-mime"_s);  // says nothing: no known file manager
        if (!c.file_exists)
            QFile::remove(saved_);
        auto dialog = openDialog(*main);
        dialog->show();
        QTest::mouseClick(dialog.get()->*c.button, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        if (!c.opened.isEmpty())
            EXPECT_EQ(openers.waitForCalls(u"xdg-open"_s, 1), c.opened);
        else
            EXPECT_TRUE(openers.calls(u"xdg-open"_s).isEmpty());
        // Written again so the next case starts with the file in place.
        writeFile(saved_, "pdf");
    }
}

TEST_F(AfterDownloadTest, DontShowAgainIsStoredOnlyThroughOk)
{
    auto main = makeWindow();
    struct Case {
        const char *name;
        std::function<void(gui::AfterDownloadWindow &)> close;
        QString stored;
    };
    const Case cases[] = {
        {"OK", [](auto &d) { QTest::mouseClick(d.ok_pushButton, Qt::LeftButton); }, u"no"_s},
        {"Escape", [](auto &d) { QTest::keyClick(&d, Qt::Key_Escape); }, u"yes"_s},
        {"close button", [](auto &d) { d.close(); }, u"yes"_s},
        {"Open File", [](auto &d) { QTest::mouseClick(d.open_pushButtun, Qt::LeftButton); }, u"yes"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Reset on every turn, because the OK case stores "no".
        settings_->setValue(u"settings/after-dialog"_s, u"yes"_s);
        settings_->sync();
        auto dialog = openDialog(*main);
        dialog->show();
        dialog->resize(700, 320);
        // On the box itself, at the start of the row.
        QTest::mouseClick(dialog->dont_show_checkBox, Qt::LeftButton, {},
                          QPoint(8, dialog->dont_show_checkBox->height() / 2));
        ASSERT_TRUE(dialog->dont_show_checkBox->isChecked());
        c.close(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        // What another reader of the store sees.
        auto store = openSettings();
        EXPECT_EQ(store->value(u"settings/after-dialog"_s).toString(), c.stored);
        // The size is kept however the dialog was closed.
        EXPECT_EQ(store->value(u"AfterDownloadWindow/size"_s).toSize(), QSize(700, 320));
    }
}

TEST_F(AfterDownloadTest, MainWindowOpensItWhenADownloadCompletesUntilSwitchedOff)
{
    auto main = makeWindow();
    gui::installAfterDownloadWindowMaker(main->windowMakers());
    // The dialog is deleted at once; the call is made only to store the rows.
    openDialog(*main).reset();  // stores the request record
    const Record complete{{u"gid"_s, kGid},       {u"status"_s, u"complete"_s}, {u"link"_s, link_},
                          {u"file_name"_s, kName}, {u"size"_s, u"3 KiB"_s},     {u"percent"_s, u"100%"_s}};
    const auto completeOnce = [&] {
        // A progress window is added for the gid before the status report arrives, as for a
        // running download.
        main->progressWindows().add({kGid}, nullptr);
        main->checkDownloadInfo({complete});
    };
    completeOnce();
    ASSERT_EQ(main->afterdownload_list.size(), 1);
    QPointer<QWidget> shown = main->afterdownload_list.first();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isWindow());
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->windowTitle(), kName);

    // OK with the box checked: no more such windows, and the closed one is gone.
    auto *dialog = qobject_cast<gui::AfterDownloadWindow *>(shown.data());
    ASSERT_NE(dialog, nullptr);
    dialog->dont_show_checkBox->setChecked(true);
    QTest::mouseClick(dialog->ok_pushButton, Qt::LeftButton);
    // The QPointer becomes null once the closed window is deleted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }, 2000));
    completeOnce();
    // The count stays at one: the second completion adds no window.
    EXPECT_EQ(main->afterdownload_list.size(), 1);
}

TEST_F(AfterDownloadTest, Pictures)
{
    auto main = makeWindow();
    auto dialog = openDialog(*main);
    takeScreenshots(*dialog, u"after-download-window"_s);
}

}  // namespace
}  // namespace zdm::test
