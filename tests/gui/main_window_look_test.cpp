// The main window as people see it: screenshots in both colour schemes with
// a few downloads, and the time from construction to a shown window with
// 10,000 downloads in the database.

#include "main_window_fixture.h"

#include "resources/resources.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStyle>
#include <QSet>
#include <QTest>

#include <iostream>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

QList<SampleDownload> someDownloads()
{
    return {{u"0000000000000a01"_s, u"debian-12.8.0-amd64-netinst.iso"_s, u"complete"_s, u"631 MiB"_s,
             u"631 MiB"_s, u"100%"_s},
            {u"0000000000000a02"_s, u"kernel-6.12.tar.xz"_s, u"stopped"_s, u"140 MiB"_s, u"61 MiB"_s, u"43%"_s},
            {u"0000000000000a03"_s, u"conference-talk-2026.mp4"_s, u"error"_s, u"1.2 GiB"_s, u"98 MiB"_s, u"8%"_s},
            {u"0000000000000a04"_s, u"photos-december.zip"_s, u"complete"_s, u"2.4 GiB"_s, u"2.4 GiB"_s,
             u"100%"_s},
            {u"0000000000000a05"_s, u"podcast-episode-112.mp3"_s, u"stopped"_s, u"48 MiB"_s, u"36 MiB"_s,
             u"75%"_s}};
}

class MainWindowScreenshotTest : public MainWindowTest, public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override { qApp->setStyleSheet(QString()); }
};

TEST_P(MainWindowScreenshotTest, WindowWithDownloadsIsPainted)
{
    const QString scheme = QString::fromLatin1(GetParam());
    QApplication::setStyle(u"Fusion"_s);
    ASSERT_TRUE(gui::applyColorScheme(static_cast<QApplication &>(*qApp), scheme + u" Fusion"_s));
    settings_->setValue(u"settings/icons"_s, scheme == u"Dark"_s ? u"Papirus-Dark"_s : u"Papirus"_s);
    settings_->setValue(u"settings/show-menubar"_s, u"yes"_s);
    settings_->setValue(u"MainWindow/size"_s, QSize(1180, 600));
    addDownloads(someDownloads());
    auto window = makeWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->download_table->selectRow(1);
    QTest::qWait(50);
    const QImage shot = window->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1180, 600) * shot.devicePixelRatio());

    // The first row of the list lies inside the visible table, and the rows
    // are painted with text: the row area holds many colours, not a plain fill.
    auto *table = window->download_table;
    const QRect first = table->visualRect(table->model()->index(0, 0));
    ASSERT_TRUE(table->viewport()->rect().contains(first));
    const QImage rows = table->viewport()->grab(QRect(0, 0, table->viewport()->width(), first.height() * 5)).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < rows.height(); y += 2) {
        for (int x = 0; x < rows.width(); x += 2)
            colours.insert(rows.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 20);
    EXPECT_EQ(table->model()->rowCount(), 5);

    const QString folder = QStringLiteral(ZDM_BINARY_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    const QString path = folder + u"/mainwindow-"_s + scheme.toLower() + u".png"_s;
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Schemes, MainWindowScreenshotTest, ::testing::Values("Light", "Dark"));

TEST_F(MainWindowTest, WindowWithTenThousandDownloadsIsShownWithinASecond)
{
    QList<SampleDownload> downloads;
    downloads.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        const QString gid = u"%1"_s.arg(i, 16, 16, QChar(u'0'));
        downloads << SampleDownload{gid, u"file-%1.bin"_s.arg(i), i % 3 == 0 ? u"complete"_s : u"downloading"_s,
                                  u"10 MiB"_s, u"5 MiB"_s, u"50%"_s};
    }
    addDownloads(downloads);

    QElapsedTimer timer;
    timer.start();
    auto window = makeWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.elapsed();
    std::cout << "[ MEASURED ] window with 10000 downloads shown in " << elapsed << " ms" << std::endl;
    RecordProperty("startup_ms", static_cast<int>(elapsed));
    EXPECT_EQ(window->download_table->model()->rowCount(), 10000);
    EXPECT_EQ(window->download_table->downloadModel()->text(0, gui::Column::gid), u"%1"_s.arg(9999, 16, 16, QChar(u'0')));
    EXPECT_EQ(window->download_table->downloadModel()->text(1, gui::Column::status), u"stopped"_s);
    EXPECT_LT(elapsed, 1000);
}

}  // namespace
}  // namespace zdm::test
