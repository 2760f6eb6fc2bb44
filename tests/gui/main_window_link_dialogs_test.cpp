// The link dialogs on a real main window: the tool bar's "Add New Download
// Link..." opens the add-link dialog, kept in the window's list, and what its
// OK hands over reaches the window's callBack, which stores it and shows it
// on top of the list; the properties dialog is made only for a stored download.

#include "main_window_fixture.h"

#include "forms/download_table.h"
#include "mainwindow/link_dialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace zdm;
using namespace zdm::test;

namespace {

using MainWindowLinkDialogsTest = MainWindowTest;

// Runs the add-link dialog from the tool bar action through OK, then checks the download, add-link
// and category tables and the list model it writes to.
TEST_F(MainWindowLinkDialogsTest, OkStoresTheRecordAndRowAndShowsTheRow)
{
    // One finished download exists beforehand, so the new download's place after it in the gid
    // lists, and above it in the table, can be checked.
    addDownloads({{QStringLiteral("00000000000000b1"), QStringLiteral("older.iso"), QStringLiteral("complete"),
                   QStringLiteral("1 MiB"), QStringLiteral("1 MiB"), QStringLiteral("100%")}});
    auto window = makeWindow();
    window->addlinkAction->trigger();
    // The window tracks the dialog in addlinkwindows_list. Its entry turns null once the dialog is
    // destroyed, and the wait below relies on that.
    ASSERT_EQ(window->addlinkwindows_list.size(), 1);
    QWidget *dialog = window->addlinkwindows_list[0];
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());

    const QString link = QStringLiteral("http://127.0.0.1:9/wanted.tar.gz");
    auto *line = dialog->findChild<QLineEdit *>(QStringLiteral("link_lineEdit"));
    auto *name_box = dialog->findChild<QCheckBox *>(QStringLiteral("change_name_checkBox"));
    ASSERT_TRUE(line && name_box);
    // keyClicks types the link as key events, so the dialog reacts as it would to typing. The file
    // name is then replaced through the change-name box.
    QTest::keyClicks(line, link);
    name_box->setChecked(true);
    dialog->findChild<QLineEdit *>(QStringLiteral("change_name_lineEdit"))->setText(QStringLiteral("mine.tar.gz"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("ok_pushButton")), Qt::LeftButton);
    // After OK the dialog goes away through the event loop. Events are pumped for up to 5000 ms
    // until its entry turns null.
    EXPECT_TRUE(waitUntil(
        [&] {
            QCoreApplication::processEvents();
            return window->addlinkwindows_list[0].isNull();
        },
        5000));

    const auto all = window->database().searchCategoryInCategoryTable(QString::fromLatin1(kAllDownloads));
    ASSERT_TRUE(all.has_value());
    const QStringList gids = all->gid_list.value_or(QStringList());
    ASSERT_EQ(gids.size(), 2);
    const QString gid = gids.last();
    // A new gid is 16 lowercase hex digits whose first digit is not zero.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9a-f][0-9a-f]{15}$")).match(gid).hasMatch()) << gid.toStdString();

    const Record row = window->database().searchGidInDownloadTable(gid).value();
    EXPECT_EQ(text(row, QStringLiteral("link")), link);
    EXPECT_EQ(text(row, QStringLiteral("category")), QStringLiteral("Single Downloads"));
    const Record record = window->database().searchGidInAddLinkTable(gid).value();
    EXPECT_EQ(text(record, QStringLiteral("link")), link);
    EXPECT_EQ(text(record, QStringLiteral("out")), QStringLiteral("mine.tar.gz"));
    // With the speed limit left untouched, limit_value is stored as "10".
    EXPECT_EQ(text(record, QStringLiteral("limit_value")), QStringLiteral("10"));
    // The new gid is appended after the existing one in the Single Downloads list.
    EXPECT_EQ(window->database().searchCategoryInCategoryTable(QString::fromLatin1(kSingleDownloads))->gid_list,
              (QStringList{QStringLiteral("00000000000000b1"), gid}));

    const gui::DownloadTableModel *model = window->download_table->downloadModel();
    ASSERT_EQ(model->rowCount(), 2);
    // Even so, the table shows the new download at row 0, on top: the stored list order and the
    // display order run opposite ways.
    EXPECT_EQ(model->text(0, gui::Column::gid), gid);
}

TEST_F(MainWindowLinkDialogsTest, PropertiesAreMadeOnlyForAStoredDownload)
{
    auto window = makeWindow();
    int called = 0;
    const auto count = [&called](const Record &, const QString &, const QString &, const std::optional<Record> &) {
        ++called;
    };
    // With no stored download for the gid, makePropertiesWindow returns nullptr, and the callback
    // is not called.
    EXPECT_EQ(gui::makePropertiesWindow(*window, count, QStringLiteral("00000000000000c1")), nullptr);

    // A record that has every add-link field present but null, apart from the link, is enough for
    // callBack to store a download in Single Downloads.
    Record later;
    for (const QString &key : addLinkFields())
        later.insert(key, std::nullopt);
    later[QStringLiteral("link")] = QStringLiteral("http://127.0.0.1:9/p.bin");
    window->callBack(later, true, QString::fromLatin1(kSingleDownloads));
    const auto all = window->database().searchCategoryInCategoryTable(QString::fromLatin1(kAllDownloads));
    ASSERT_TRUE(all && all->gid_list && !all->gid_list->isEmpty());
    const QString gid = all->gid_list->last();
    gui::PropertiesWindow *dialog = gui::makePropertiesWindow(*window, count, gid);
    ASSERT_NE(dialog, nullptr);
    // The dialog deletes itself when closed, so the test never deletes it. Pressing OK calls the
    // supplied callback exactly once.
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
    dialog->okButtonPressed();
    EXPECT_EQ(called, 1);
}

}  // namespace
