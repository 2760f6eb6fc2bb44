// Contact sheets for people to judge the drawings in one look: every icon of
// every theme at 16, 24, 32 and 48 px on a light and a dark background, and
// every widget picture of both style sheets in its three states. The tests
// also check that each cell really shows its picture.

#include "resource_tables.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

const QList<int> kSizes = {16, 24, 32, 48};
const QColor kLight(0xfc, 0xfc, 0xfc);
const QColor kDark(0x2a, 0x2e, 0x32);
constexpr int kCell = 54;      // one column per icon: the largest size and a margin
constexpr int kLabel = 150;    // the theme and size column on the left
constexpr int kHeader = 92;    // icon names, written upwards

// Pixels of `area` that differ clearly from `background`.
int inkPixels(const QImage &image, const QRect &area, const QColor &background)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                                 std::abs(c.blue() - background.blue());
            if (distance > 60)
                ++count;
        }
    }
    return count;
}

TEST(ContactSheet, EveryIconOfEveryThemeAtFourSizesOnLightAndDark)
{
    const int band = kSizes.size() * (kCell - 2);  // the rows of one background
    const int height = kHeader + kIconThemes.size() * 2 * band;
    QImage sheet(kLabel + kIconNames.size() * kCell, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(11);
    painter.setFont(font);

    for (int column = 0; column < kIconNames.size(); ++column) {
        painter.save();
        painter.translate(kLabel + column * kCell + kCell / 2 + 4, kHeader - 4);
        painter.rotate(-90);
        painter.setPen(Qt::black);
        painter.drawText(0, 0, kIconNames[column]);
        painter.restore();
    }

    QList<QString> empty_cells;
    int top = kHeader;
    for (const QString &theme : kIconThemes) {
        // A theme's own background first: dark themes on dark.
        const bool dark_theme = theme.endsWith(u"-Dark"_s);
        const QList<QColor> backgrounds = dark_theme ? QList<QColor>{kDark, kLight} : QList<QColor>{kLight, kDark};
        for (const QColor &background : backgrounds) {
            painter.fillRect(0, top, sheet.width(), band, background);
            for (int row = 0; row < kSizes.size(); ++row) {
                const int size = kSizes[row];
                const int y = top + row * (kCell - 2);
                painter.setPen(background == kDark ? Qt::white : Qt::black);
                painter.drawText(QRect(6, y, kLabel - 8, kCell - 2), Qt::AlignVCenter,
                                 theme + u"  "_s + QString::number(size) + u" px"_s);
                for (int column = 0; column < kIconNames.size(); ++column) {
                    const QRect cell(kLabel + column * kCell + (kCell - size) / 2, y + (kCell - 2 - size) / 2, size, size);
                    const QIcon icon(u":/"_s + theme + u'/' + kIconNames[column] + u".svg"_s);
                    painter.drawPixmap(cell, icon.pixmap(size, size));
                    painter.end();
                    // A theme must show on the background it is drawn for;
                    // the other background is there for people to compare.
                    if (background == backgrounds.first() && inkPixels(sheet, cell, background) < size / 2)
                        empty_cells << theme + u'/' + kIconNames[column] + u'@' + QString::number(size);
                    painter.begin(&sheet);
                    painter.setFont(font);
                }
            }
            top += band;
        }
    }
    painter.end();
    const QString file = screenshotFolder() + u"/icons-contact-sheet.png"_s;
    ASSERT_TRUE(sheet.save(file)) << file.toStdString();
    EXPECT_TRUE(empty_cells.isEmpty()) << empty_cells.join(u", "_s).toStdString();
}

struct SheetColours {
    QString folder;
    QColor window;
    QColor selection;
};

TEST(ContactSheet, EveryWidgetPictureOfBothStyleSheetsInEveryState)
{
    const QList<SheetColours> sheets = {{u"dark fusion"_s, QColor(u"#31363b"_s), QColor(u"#83b9ff"_s)},
                                        {u"light fusion"_s, QColor(u"#e6e6e6"_s), QColor(u"#75a7ff"_s)}};
    const QStringList states = {u"primary"_s, u"active"_s, u"disabled"_s};
    constexpr int kRow = 40;
    QImage sheet(kLabel + kPictureNames.size() * 44, kHeader + sheets.size() * states.size() * kRow, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(11);
    painter.setFont(font);
    for (int column = 0; column < kPictureNames.size(); ++column) {
        painter.save();
        painter.translate(kLabel + column * 44 + 26, kHeader - 4);
        painter.rotate(-90);
        painter.drawText(0, 0, kPictureNames[column]);
        painter.restore();
    }
    QStringList blank;
    int y = kHeader;
    for (const SheetColours &colours : sheets) {
        for (const QString &state : states) {
            painter.fillRect(0, y, sheet.width(), kRow, colours.window);
            painter.setPen(colours.folder.startsWith(u"dark"_s) ? Qt::white : Qt::black);
            painter.drawText(QRect(6, y, kLabel, kRow), Qt::AlignVCenter, colours.folder + u" / "_s + state);
            for (int column = 0; column < kPictureNames.size(); ++column) {
                const QString &name = kPictureNames[column];
                // Pictures for selected rows sit on the selection colour.
                const QColor ground = name.endsWith(u"_invert"_s) ? colours.selection : colours.window;
                const QRect cell(kLabel + column * 44 + 2, y + 4, 32, 32);
                painter.fillRect(cell.adjusted(-2, -2, 2, 2), ground);
                QSvgRenderer renderer(u":/"_s + colours.folder + u'/' + state + u'/' + name + u".svg"_s);
                renderer.render(&painter, QRectF(cell));
                painter.end();
                if (inkPixels(sheet, cell, ground) == 0)
                    blank << colours.folder + u'/' + state + u'/' + name;
                painter.begin(&sheet);
                painter.setFont(font);
            }
            y += kRow;
        }
    }
    painter.end();
    const QString file = screenshotFolder() + u"/widget-pictures-contact-sheet.png"_s;
    ASSERT_TRUE(sheet.save(file)) << file.toStdString();
    EXPECT_TRUE(blank.isEmpty()) << blank.join(u", "_s).toStdString();
}

}  // namespace
}  // namespace zdm::test
