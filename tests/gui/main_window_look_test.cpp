// The main window as people see it: screenshots in both colour schemes with
// a dozen downloads, and the time from construction to a shown window with
// 10,000 downloads in the database.

#include "main_window_fixture.h"

#include "resources/resources.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStyle>
#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <iostream>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// A dozen downloads as a person's list looks after a while: finished ones,
// some stopped part way (a start turns "downloading", "paused", "waiting"
// and "scheduled" into "stopped"), failures, and two queues.
QList<SampleDownload> someDownloads()
{
    return {{u"0000000000000a01"_s, u"debian-12.8.0-amd64-netinst.iso"_s, u"complete"_s, u"631 MiB"_s,
             u"631 MiB"_s, u"100%"_s},
            {u"0000000000000a02"_s, u"kernel-6.12.tar.xz"_s, u"downloading"_s, u"140 MiB"_s, u"61 MiB"_s, u"43%"_s},
            {u"0000000000000a03"_s, u"conference-talk-2026.mp4"_s, u"error"_s, u"1.2 GiB"_s, u"98 MiB"_s, u"8%"_s},
            {u"0000000000000a04"_s, u"photos-december.zip"_s, u"complete"_s, u"2.4 GiB"_s, u"2.4 GiB"_s,
             u"100%"_s},
            {u"0000000000000a05"_s, u"podcast-episode-112.mp3"_s, u"paused"_s, u"48 MiB"_s, u"36 MiB"_s, u"75%"_s},
            {u"0000000000000a06"_s, u"blender-4.3-linux-x64.tar.xz"_s, u"scheduled"_s, u"352 MiB"_s, u"0 B"_s,
             u"0%"_s, u"Night"_s},
            {u"0000000000000a07"_s, u"open-data-census.csv"_s, u"complete"_s, u"18 MiB"_s, u"18 MiB"_s, u"100%"_s},
            {u"0000000000000a08"_s, u"lecture-07-compilers.webm"_s, u"waiting"_s, u"410 MiB"_s, u"0 B"_s, u"0%"_s,
             u"Night"_s},
            {u"0000000000000a09"_s, u"font-collection.7z"_s, u"error"_s, u"77 MiB"_s, u"0 B"_s, u"0%"_s},
            {u"0000000000000a0a"_s, u"thesis-final-v3.pdf"_s, u"complete"_s, u"4.8 MiB"_s, u"4.8 MiB"_s, u"100%"_s},
            {u"0000000000000a0b"_s, u"game-soundtrack-flac.zip"_s, u"stopped"_s, u"1.9 GiB"_s, u"1.1 GiB"_s,
             u"57%"_s, u"Weekend"_s},
            {u"0000000000000a0c"_s, u"libreoffice-24.8.deb"_s, u"complete"_s, u"210 MiB"_s, u"210 MiB"_s,
             u"100%"_s}};
}

// How far the text in `area` stands out from its surface: the largest
// difference in lightness (0 to 255) between a pixel and the area's most
// common colour.
int textContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb surface = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            surface = it.key();
        }
    }
    int contrast = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrast = std::max(contrast, std::abs(qGray(it.key()) - qGray(surface)));
    return contrast;
}

class MainWindowScreenshotTest : public MainWindowTest, public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override { qApp->setStyleSheet(QString()); }
};

TEST_P(MainWindowScreenshotTest, WindowWithDownloadsIsPainted)
{
    const QString scheme = QString::fromLatin1(GetParam());
    ASSERT_TRUE(prepareScreenshotLook(scheme));
    addDownloads(someDownloads(), {u"Night"_s, u"Weekend"_s});
    auto window = makeWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->download_table->selectRow(10);  // kernel-6.12.tar.xz, 43%
    QTest::qWait(50);
    const QImage shot = window->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1180, 640) * shot.devicePixelRatio());

    // The first row of the list lies inside the visible table, and the rows
    // are painted with text: the row area holds many colours, not a plain fill.
    auto *table = window->download_table;
    const QRect first = table->visualRect(table->model()->index(0, 0));
    ASSERT_TRUE(table->viewport()->rect().contains(first));
    const QImage rows = table->viewport()->grab(QRect(0, 0, table->viewport()->width(), first.height() * 12)).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < rows.height(); y += 2) {
        for (int x = 0; x < rows.width(); x += 2)
            colours.insert(rows.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 20);
    EXPECT_EQ(table->model()->rowCount(), 12);

    // The percentage reads well over the filled part of a full bar (row 0),
    // and beside the fill of a selected, partly filled one (row 10, 43%).
    const QImage cells = table->viewport()->grab().toImage();
    const qreal ratio = cells.devicePixelRatio();
    const auto pixels = [ratio](const QRect &r) {
        return QRect((r.topLeft().toPointF() * ratio).toPoint(), (r.size().toSizeF() * ratio).toSize());
    };
    const QRect full = table->visualRect(table->model()->index(0, gui::Column::percent)).adjusted(8, 6, -8, -6);
    const QRect partial = table->visualRect(table->model()->index(10, gui::Column::percent)).adjusted(8, 6, -8, -6);
    const QRect beside(partial.left() + partial.width() * 43 / 100 + 3, partial.top(),
                       partial.width() * 57 / 100 - 3, partial.height());
    EXPECT_GT(textContrast(cells, pixels(full)), 110) << "over the fill";
    EXPECT_GT(textContrast(cells, pixels(beside)), 110) << "beside the fill, selected";

    const QString folder = QStringLiteral(ZDM_BINARY_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    const QString path = folder + u"/mainwindow-"_s + scheme.toLower() + u".png"_s;
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Schemes, MainWindowScreenshotTest, ::testing::Values("Light", "Dark"));

TEST_F(MainWindowTest, WindowWithTenThousandDownloadsListsThemAll)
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
    // How fast is a benchmark's business (bench/window_bench.cpp), not a test's.
}

}  // namespace
}  // namespace zdm::test
