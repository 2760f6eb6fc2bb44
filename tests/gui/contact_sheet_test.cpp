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

// A cell of a sheet: where a picture was drawn, on what, and its name.
struct Cell {
    QRect area;
    QColor ground;
    QString name;
};

// Pixels of `cell` that differ clearly from its ground.
int inkPixels(const QImage &image, const Cell &cell)
{
    int count = 0;
    for (int y = cell.area.top(); y <= cell.area.bottom(); ++y) {
        for (int x = cell.area.left(); x <= cell.area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = std::abs(c.red() - cell.ground.red()) + std::abs(c.green() - cell.ground.green()) +
                                 std::abs(c.blue() - cell.ground.blue());
            if (distance > 60)
                ++count;
        }
    }
    return count;
}

// The names of the columns, written upwards above them.
void writeColumnNames(QPainter &painter, const QStringList &names, int column_width)
{
    painter.setPen(Qt::black);
    for (int column = 0; column < names.size(); ++column) {
        painter.save();
        painter.translate(kLabel + column * column_width + column_width / 2 + 4, kHeader - 4);
        painter.rotate(-90);
        painter.drawText(0, 0, names[column]);
        painter.restore();
    }
}

QFont labelFont()
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(11);
    return font;
}

// Saves the sheet and lists the cells that show less than `least` pixels of ink.
QStringList saveAndFindEmptyCells(const QImage &sheet, const QString &file_name, const QList<Cell> &cells,
                                  int (*least)(const Cell &))
{
    const QString file = screenshotFolder() + u'/' + file_name;
    EXPECT_TRUE(sheet.save(file)) << file.toStdString();
    QStringList empty;
    for (const Cell &cell : cells) {
        if (inkPixels(sheet, cell) < least(cell))
            empty << cell.name;
    }
    return empty;
}

TEST(ContactSheet, EveryIconOfEveryThemeAtFourSizesOnLightAndDark)
{
    const int band = kSizes.size() * (kCell - 2);  // the rows of one background
    QImage sheet(kLabel + kIconNames.size() * kCell, kHeader + kIconThemes.size() * 2 * band, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(labelFont());
    writeColumnNames(painter, kIconNames, kCell);

    QList<Cell> checked;
    int top = kHeader;
    for (const QString &theme : kIconThemes) {
        // A theme's own background first: dark themes on dark. The theme must
        // show on it; the other background is there for people to compare.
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
                    const QRect area(kLabel + column * kCell + (kCell - size) / 2, y + (kCell - 2 - size) / 2, size, size);
                    painter.drawPixmap(area, QIcon(u":/"_s + theme + u'/' + kIconNames[column] + u".svg"_s).pixmap(size, size));
                    if (background == backgrounds.first())
                        checked << Cell{area, background, theme + u'/' + kIconNames[column] + u'@' + QString::number(size)};
                }
            }
            top += band;
        }
    }
    painter.end();
    const QStringList empty = saveAndFindEmptyCells(sheet, u"icons-contact-sheet.png"_s, checked,
                                                    [](const Cell &cell) { return cell.area.width() / 2; });
    EXPECT_TRUE(empty.isEmpty()) << empty.join(u", "_s).toStdString();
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
    constexpr int kColumn = 44;
    QImage sheet(kLabel + kPictureNames.size() * kColumn, kHeader + sheets.size() * states.size() * kRow,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(labelFont());
    writeColumnNames(painter, kPictureNames, kColumn);
    QList<Cell> cells;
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
                const QRect area(kLabel + column * kColumn + 2, y + 4, 32, 32);
                painter.fillRect(area.adjusted(-2, -2, 2, 2), ground);
                QSvgRenderer(u":/"_s + colours.folder + u'/' + state + u'/' + name + u".svg"_s).render(&painter, QRectF(area));
                cells << Cell{area, ground, colours.folder + u'/' + state + u'/' + name};
            }
            y += kRow;
        }
    }
    painter.end();
    const QStringList blank = saveAndFindEmptyCells(sheet, u"widget-pictures-contact-sheet.png"_s, cells,
                                                    [](const Cell &) { return 1; });
    EXPECT_TRUE(blank.isEmpty()) << blank.join(u", "_s).toStdString();
}

}  // namespace
}  // namespace zdm::test
