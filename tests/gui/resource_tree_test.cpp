// The compiled resource tree against the list of what it must hold, and
// every drawing in it: each SVG parses and renders, the line themes are
// monochrome in the ink of their background, the flat themes are coloured.

#include "resource_tables.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

const QString kApplicationIcon = u":/org.zelvaronix.DownloadManager.svg"_s;

// 5 × 32 icons + 6 × 37 pictures + 17 translations + 5 single files = 404 paths; being a set, a
// name listed twice counts once and lowers that total.
QSet<QString> expectedTree()
{
    QSet<QString> paths;
    for (const QString &theme : kIconThemes) {
        for (const QString &name : kIconNames)
            paths << u":/"_s + theme + u'/' + name + u".svg"_s;
    }
    for (const QString &folder : kPictureFolders) {
        for (const QString &name : kPictureNames)
            paths << u":/"_s + folder + u'/' + name + u".svg"_s;
    }
    for (const QString &locale : kLocales)
        paths << u":/translations/locales/ui_"_s + locale + u".qm"_s;
    paths << u":/dark_style.qss"_s << u":/light_style.qss"_s << u":/zelvaronix-tray.svg"_s << kApplicationIcon
          << u":/translators.txt"_s;
    return paths;
}

// Every file of the program's own tree: Qt keeps its own under
// ":/qt-project.org" and ":/qpdf".
QSet<QString> compiledTree()
{
    QSet<QString> paths;
    QDirIterator it(u":/"_s, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only these two prefixes are dropped, so any other file in the tree counts as extra.
        if (!path.startsWith(u":/qt-project.org/"_s) && !path.startsWith(u":/qpdf/"_s))
            paths << path;
    }
    return paths;
}

QImage render(const QString &path, int size)
{
    // The drawing is scaled to fill the square and painted in premultiplied form; the final
    // conversion gives straight colours, so the pixel checks read the real RGB of half-transparent
    // pixels.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(path).render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

int coveredPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 40 ? 1 : 0;
    }
    return count;
}

TEST(ResourceTree, HoldsExactlyTheProgramsFourHundredAndFourFiles)
{
    const QSet<QString> expected = expectedTree();
    const QSet<QString> actual = compiledTree();
    // Checked first so that a changed list fails here rather than only as missing or extra paths;
    // a duplicate name shrinks the set below 404.
    ASSERT_EQ(expected.size(), 404);
    QStringList missing = (expected - actual).values();
    QStringList extra = (actual - expected).values();
    // Sorted so the failure messages list paths in a stable order.
    missing.sort();
    extra.sort();
    EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.join(u", "_s).toStdString();
    EXPECT_TRUE(extra.isEmpty()) << "not expected: " << extra.join(u", "_s).toStdString();
}

TEST(ResourceTree, EveryDrawingParsesAndRendersToAPicture)
{
    int drawings = 0;
    for (const QString &path : expectedTree()) {
        if (!path.endsWith(u".svg"_s))
            continue;
        ++drawings;
        QSvgRenderer renderer(path);
        ASSERT_TRUE(renderer.isValid()) << path.toStdString();
        // At 32 × 32 there are 1024 pixels; more than 8 covered ones shows the drawing is not
        // blank.
        EXPECT_GT(coveredPixels(render(path, 32)), 8) << path.toStdString();
    }
    // 160 theme icons, 222 widget pictures and the tray and application drawings: 384.
    EXPECT_EQ(drawings, 5 * 32 + 6 * 37 + 2);
}

TEST(ResourceTree, TranslationsLoadAndStyleSheetsAndCreditsHaveText)
{
    for (const QString &locale : kLocales) {
        QTranslator translator;
        // Given the name without ".qm"; QTranslator tries that suffix itself.
        EXPECT_TRUE(translator.load(u":/translations/locales/ui_"_s + locale)) << locale.toStdString();
        EXPECT_FALSE(translator.isEmpty()) << locale.toStdString();
    }
    for (const QString &path : {u":/dark_style.qss"_s, u":/light_style.qss"_s, u":/translators.txt"_s}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // More than 100 bytes, so an empty or stub file fails.
        EXPECT_GT(file.size(), 100) << path.toStdString();
    }
    QFile credits(u":/translators.txt"_s);
    ASSERT_TRUE(credits.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(credits.readAll());
    for (const QString &language : {u"German"_s, u"Persian"_s, u"Chinese (Traditional)"_s, u"Portuguese (Brazil)"_s})
        EXPECT_TRUE(text.contains(u'\n' + language + u'\n')) << language.toStdString();
}

// The opaque colours of a drawing, each with the number of its pixels.
QMap<QRgb, int> opaqueColours(const QImage &image)
{
    QMap<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Only fully opaque pixels count, so edges blended with transparency add no colours;
            // the mask drops the alpha byte so keys compare with plain RGB values such as a
            // theme's ink.
            if (qAlpha(pixel) == 255)
                ++colours[pixel & 0xffffff];
        }
    }
    return colours;
}

// Whether `colour` lies between `ink` and `paper`: the edge of a sign
// knocked out of a solid shape blends the two.
bool betweenInkAndPaper(QRgb colour, QRgb ink, QRgb paper)
{
    const int channels[3][3] = {{qRed(colour), qRed(ink), qRed(paper)},
                                {qGreen(colour), qGreen(ink), qGreen(paper)},
                                {qBlue(colour), qBlue(ink), qBlue(paper)}};
    // t is where the colour sits on the way from ink to paper, taken from the red channel: with
    // ink red 40, paper red 240 and colour red 140, t is 0.5. Each channel must then lie within 3
    // of its value at that t.
    const double t = double(channels[0][0] - channels[0][1]) / (channels[0][2] - channels[0][1]);
    if (t < 0 || t > 1)
        return false;
    for (const auto &c : channels) {
        if (std::abs(c[1] + t * (c[2] - c[1]) - c[0]) > 3)
            return false;
    }
    return true;
}

struct LineTheme {
    const char *name;
    QRgb ink;
    QRgb paper;  // signs knocked out of solid shapes
};

TEST(ResourceTree, LineThemesAreMonochromeInTheInkOfTheirBackground)
{
    const LineTheme themes[] = {{"Breeze", 0x232629, 0xffffff}, {"Breeze-Dark", 0xeff0f1, 0x232629}};
    for (const LineTheme &theme : themes) {
        for (const QString &name : kIconNames) {
            const QString path = u":/"_s + QString::fromLatin1(theme.name) + u'/' + name + u".svg"_s;
            const QMap<QRgb, int> colours = opaqueColours(render(path, 48));
            ASSERT_FALSE(colours.isEmpty()) << path.toStdString();
            for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
                EXPECT_TRUE(betweenInkAndPaper(it.key(), theme.ink, theme.paper))
                    << path.toStdString() << ": " << QColor(it.key()).name().toStdString();
            }
            // Ink must cover more pixels than the knocked-out paper colour; a colour that is
            // absent counts 0.
            EXPECT_GT(colours.value(theme.ink), colours.value(theme.paper)) << path.toStdString();
        }
    }
}

double lightness(QRgb colour) { return QColor(colour).lightnessF(); }

TEST(ResourceTree, FlatThemesAreColouredAndDarkOnesAreLight)
{
    struct Flat {
        const char *name;
        bool dark;
    };
    for (const Flat &theme : {Flat{"Papirus", false}, Flat{"Papirus-Dark", true}, Flat{"Papirus-Light", false}}) {
        int coloured = 0;
        for (const QString &name : kIconNames) {
            const QMap<QRgb, int> colours =
                opaqueColours(render(u":/"_s + QString::fromLatin1(theme.name) + u'/' + name + u".svg"_s, 48));
            for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
                // Saturation above 120 on Qt's 0–255 scale marks an icon as coloured; one such
                // pixel is enough, hence the break.
                if (QColor(it.key()).hsvSaturation() > 120) {
                    ++coloured;
                    break;
                }
            }
        }
        // At least 28 of the 32 icons of each theme must be coloured.
        EXPECT_GE(coloured, 28) << theme.name;
        // The grey rules of the menu icon show on the theme's background.
        const QMap<QRgb, int> menu =
            opaqueColours(render(u":/"_s + QString::fromLatin1(theme.name) + u"/menu.svg"_s, 48));
        ASSERT_FALSE(menu.isEmpty());
        // max_element compares pixel counts, so ink is the lightness of the menu icon's most
        // common opaque colour.
        const double ink = lightness(std::max_element(menu.cbegin(), menu.cend()).key());
        if (theme.dark)
            EXPECT_GT(ink, 0.7) << theme.name;
        else
            EXPECT_LT(ink, 0.55) << theme.name;
    }
}

// How far the strongest pixel of a picture, laid on `ground`, stands out from it.
int strongestContrast(const QImage &image, const QColor &ground)
{
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const double a = qAlpha(p) / 255.0;
            // Channel distances are summed and weighted by alpha, up to 765; a pixel differing by
            // 100 in each channel at half alpha scores about 150.
            const int distance = static_cast<int>(std::abs(qRed(p) - ground.red()) * a + std::abs(qGreen(p) - ground.green()) * a +
                                                  std::abs(qBlue(p) - ground.blue()) * a);
            strongest = std::max(strongest, distance);
        }
    }
    return strongest;
}

TEST(ResourceTree, DisabledWidgetPicturesStandOutAtFortyPerCent)
{
    struct Sheet {
        QString folder;
        QColor window;
    };
    for (const Sheet &sheet : {Sheet{u"dark fusion"_s, QColor(u"#31363b"_s)}, Sheet{u"light fusion"_s, QColor(u"#e6e6e6"_s)}}) {
        for (const QString &name : {u"checkbox_checked"_s, u"radiobutton_unchecked"_s, u"downarrow"_s, u"slider"_s}) {
            const int primary = strongestContrast(render(u":/"_s + sheet.folder + u"/primary/"_s + name + u".svg"_s, 32), sheet.window);
            const int disabled = strongestContrast(render(u":/"_s + sheet.folder + u"/disabled/"_s + name + u".svg"_s, 32), sheet.window);
            // Over 100 so that the ratio rests on a clearly visible primary picture.
            ASSERT_GT(primary, 100) << (sheet.folder + u'/' + name).toStdString();
            // The disabled picture must reach 40% of the primary contrast, within 4 points: a
            // primary of 300 allows 108 to 132.
            EXPECT_NEAR(double(disabled) / primary, 0.4, 0.04) << (sheet.folder + u'/' + name).toStdString();
        }
    }
}

}  // namespace
}  // namespace zdm::test
