// The two colour schemes applied to a window that holds every widget class
// the style sheets style: the colours of each scheme are checked on the
// rendered pixels and on the palettes, and every picture a sheet names must
// exist. Screenshots: build/screenshots/style-sheets-<dark|light>.png.

#include "resource_tables.h"
#include "style_gallery.h"

#include "resources/resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

// One colour scheme and what it must produce. name is the text passed to applyColorScheme, slug
// names the test instance and the screenshot, file is the resource the sheet must equal, and
// folder is where every picture the sheet names must be. The remaining fields are hex colours
// expected in pixels, in palettes and literally in the sheet text.
struct Scheme {
    const char *name;
    const char *slug;
    const char *file;
    const char *folder;
    const char *text;
    const char *window;
    const char *base;
    const char *border;
    const char *accent;
    const char *selection_background;
    const char *selection_text;
};

const Scheme kSchemes[] = {
    {"Dark Fusion", "dark", ":/dark_style.qss", "dark fusion", "#ffffff", "#31363b", "#232629", "#4f5b62", "#448aff",
     "#83b9ff", "#000000"},
    {"Light Fusion", "light", ":/light_style.qss", "light fusion", "#555555", "#e6e6e6", "#f5f5f5", "#ffffff",
     "#2979ff", "#75a7ff", "#3c3c3c"},
};

QColor colour(const char *hex) { return QColor(QString::fromLatin1(hex)); }

// `top` drawn at `alpha` over `bottom`.
QColor over(const QColor &top, double alpha, const QColor &bottom)
{
    // Blends each channel and rounds to the nearest integer. For example, 200 at alpha 0.4 over 50
    // gives 80 + 30 = 110.
    const auto mixed = [alpha](int a, int b) { return static_cast<int>(std::lround(a * alpha + b * (1 - alpha))); };
    return QColor(mixed(top.red(), bottom.red()), mixed(top.green(), bottom.green()), mixed(top.blue(), bottom.blue()));
}

::testing::AssertionResult near(const QColor &actual, const QColor &expected, const char *what)
{
    // The distance is the sum of the absolute RGB differences, and alpha is ignored. A total of up
    // to 6 passes: 2 off in each channel passes, 7 off in one channel fails.
    const int distance = std::abs(actual.red() - expected.red()) + std::abs(actual.green() - expected.green()) +
                         std::abs(actual.blue() - expected.blue());
    if (distance <= 6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": " << actual.name().toStdString() << " instead of "
                                         << expected.name().toStdString();
}

class StyleSheets : public ::testing::TestWithParam<Scheme> {
protected:
    void SetUp() override
    {
        // Fusion is set before the sheet, so both schemes start from the same base style. ASSERT
        // stops the test if applyColorScheme rejects the scheme name.
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        ASSERT_TRUE(gui::applyColorScheme(*app, QString::fromLatin1(GetParam().name)));
    }
    // Removes the sheet, so the next test, including the run with the other scheme, starts
    // unstyled.
    void TearDown() override { qApp->setStyleSheet(QString()); }

    // The colour at `point` of `widget` in the rendered window.
    QColor pixel(const StyleGallery &gallery, const QWidget *widget, QPoint point) const
    {
        // mapTo turns the widget point into gallery coordinates, which index the grabbed image.
        // image_ must be grabbed before this is called.
        return image_.pixelColor(widget->mapTo(&gallery, point));
    }

    QImage image_;
};

TEST_P(StyleSheets, GiveTheWidgetsTheSchemesColours)
{
    const Scheme &scheme = GetParam();
    StyleGallery gallery;
    gallery.show();
    // The grab comes after show(), so the pixels reflect the sheet as it was applied.
    image_ = gallery.grab().toImage();
    image_.save(screenshotFolder() + u"/style-sheets-"_s + QString::fromLatin1(scheme.slug) + u".png"_s);

    // The text and the selection come from the sheet's global rule.
    EXPECT_TRUE(near(gallery.label->palette().color(QPalette::WindowText), colour(scheme.text), "label text"));
    EXPECT_TRUE(near(gallery.line_edit->palette().color(QPalette::Text), colour(scheme.text), "input text"));
    EXPECT_TRUE(near(gallery.table->palette().color(QPalette::Highlight), colour(scheme.selection_background),
                     "selection background"));
    EXPECT_TRUE(near(gallery.table->palette().color(QPalette::HighlightedText), colour(scheme.selection_text),
                     "selection text"));

    const int middle = gallery.line_edit->height() / 2;
    EXPECT_TRUE(near(pixel(gallery, gallery.blank, gallery.blank->rect().center()), colour(scheme.window), "window"));
    // 8 px in from the right edge at mid-height lies inside the empty input, away from the border.
    EXPECT_TRUE(near(pixel(gallery, gallery.line_edit, {gallery.line_edit->width() - 8, middle}), colour(scheme.base),
                     "input background"));
    // Columns 0 and 1 must be the accent and column 2 the base colour, so the border is exactly 2
    // px wide.
    EXPECT_TRUE(near(pixel(gallery, gallery.line_edit, {0, middle}), colour(scheme.accent), "input border"));
    EXPECT_TRUE(near(pixel(gallery, gallery.line_edit, {1, middle}), colour(scheme.accent), "input border, 2 px"));
    EXPECT_TRUE(near(pixel(gallery, gallery.line_edit, {2, middle}), colour(scheme.base), "inside the input border"));
    EXPECT_GE(gallery.line_edit->height(), 20);
    EXPECT_TRUE(near(pixel(gallery, gallery.button, {1, gallery.button->height() / 2}), colour(scheme.accent), "button border"));
    EXPECT_GE(gallery.button->height(), 20);
    EXPECT_TRUE(near(pixel(gallery, gallery.frame, {1, gallery.frame->height() / 2}), colour(scheme.border), "frame border"));
    EXPECT_TRUE(near(pixel(gallery, gallery.group, {1, gallery.group->height() / 2}), colour(scheme.border), "group border"));
    EXPECT_TRUE(near(pixel(gallery, gallery.progress, {6, gallery.progress->height() / 2}), colour(scheme.accent),
                     "progress chunk"));

    // Links read on the window's colour: a contrast of at least 4.5 to 1.
    const auto luminance = [](const QColor &c) {
        // Turns each 0 to 1 channel into linear light, then weights the channels. The contrast
        // ratio below is (lighter + 0.05) / (darker + 0.05). For example, white on black gives
        // 1.05 / 0.05 = 21.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double link = luminance(gallery.label->palette().color(QPalette::Link));
    const double window = luminance(colour(scheme.window));
    EXPECT_GE((std::max(link, window) + 0.05) / (std::min(link, window) + 0.05), 4.5) << "link on window";

    // A selected table row is painted in the selection colour.
    const QRect cell = gallery.table->visualRect(gallery.table->model()->index(0, 1));
    // Samples row 0, column 1, 3 px in from the cell's right edge, away from the start of the
    // cell's text.
    EXPECT_TRUE(near(pixel(gallery, gallery.table->viewport(), {cell.right() - 3, cell.center().y()}),
                     colour(scheme.selection_background), "selected row"));

    // The check box's picture comes from the sheet's own folder: a checked
    // box is filled with the accent.
    QStyleOptionButton option;
    // The indicator rectangle is asked of the check box's own style, with an option built from the
    // widget, so it matches where the box was drawn. The sample point is then 4 px up and to the
    // left of its centre.
    option.initFrom(gallery.checked);
    const QRect box = gallery.checked->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, gallery.checked);
    EXPECT_TRUE(near(pixel(gallery, gallery.checked, box.center() + QPoint(-4, -4)), colour(scheme.accent), "checked box"));
}

TEST_P(StyleSheets, DrawTheThreeClassesAndTheirDisabledForm)
{
    const Scheme &scheme = GetParam();
    StyleGallery gallery;
    gallery.show();
    image_ = gallery.grab().toImage();
    const QColor window = colour(scheme.window);
    struct Case {
        QPushButton *button;
        QColor colour;
        double alpha;
    };
    // Enabled buttons expect the full colour at their x = 1 border pixel. Disabled buttons expect
    // that colour at 0.4 alpha over the window colour, as computed by over().
    const Case cases[] = {
        {gallery.danger, QColor(u"#dc3545"_s), 1.0},   {gallery.warning, QColor(u"#ffc107"_s), 1.0},
        {gallery.success, QColor(u"#17a2b8"_s), 1.0},  {gallery.danger_off, QColor(u"#dc3545"_s), 0.4},
        {gallery.warning_off, QColor(u"#ffc107"_s), 0.4}, {gallery.success_off, QColor(u"#17a2b8"_s), 0.4},
    };
    for (const Case &c : cases) {
        const QString name = c.button->objectName();
        EXPECT_TRUE(near(pixel(gallery, c.button, {1, c.button->height() / 2}), over(c.colour, c.alpha, window),
                         name.toUtf8().constData()));
        // The text colour is read from the colour group that matches the button's state. For
        // disabled buttons the alpha is also checked to be 0.4 within 0.01.
        EXPECT_TRUE(near(c.button->palette().color(c.button->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                                   QPalette::ButtonText),
                         c.colour, name.toUtf8().constData()));
        if (!c.button->isEnabled()) {
            EXPECT_NEAR(c.button->palette().color(QPalette::Disabled, QPalette::ButtonText).alphaF(), 0.4, 0.01);
        }
    }
}

TEST_P(StyleSheets, NameOnlyPicturesOfTheirOwnFolderThatExist)
{
    const Scheme &scheme = GetParam();
    // styleSheetFor must return the resource file exactly, and after SetUp that sheet is the
    // application's current sheet.
    const QString sheet = gui::styleSheetFor(QString::fromLatin1(scheme.name));
    QFile file(QString::fromLatin1(scheme.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(sheet, QString::fromUtf8(file.readAll()));
    EXPECT_EQ(qApp->styleSheet(), sheet);

    // Captures the path inside url("..."). Unquoted or single-quoted urls do not match, so they
    // are not checked here.
    const QRegularExpression url(u"url\\(\"([^\"]+)\"\\)"_s);
    int pictures = 0;
    for (const QRegularExpressionMatch &match : url.globalMatch(sheet)) {
        const QString path = match.captured(1);
        EXPECT_TRUE(path.startsWith(u":/"_s + QString::fromLatin1(scheme.folder) + u'/')) << path.toStdString();
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        ++pictures;
    }
    // More than 40 matched picture references are required.
    EXPECT_GT(pictures, 40);
    // Each scheme colour must appear in the sheet exactly as it is written, with the same case.
    for (const char *hex : {scheme.text, scheme.window, scheme.base, scheme.border, scheme.accent,
                            scheme.selection_background, scheme.selection_text})
        EXPECT_TRUE(sheet.contains(QString::fromLatin1(hex))) << hex;
}

// Instances are named by slug, for example
// BothSchemes/StyleSheets.GiveTheWidgetsTheSchemesColours/dark.
INSTANTIATE_TEST_SUITE_P(BothSchemes, StyleSheets, ::testing::ValuesIn(kSchemes),
                         [](const ::testing::TestParamInfo<Scheme> &scheme) { return std::string(scheme.param.slug); });

TEST(ColorScheme, OtherSchemesSetNoStyleSheet)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    app->setStyleSheet(QString());
    // "dark fusion" is a scheme's folder name. It is rejected while "Dark Fusion" is accepted, so
    // the lookup is case sensitive. An empty name also yields no sheet.
    for (const QString &scheme : {u"System"_s, u"Fusion"_s, u"dark fusion"_s, QString()}) {
        EXPECT_TRUE(gui::styleSheetFor(scheme).isEmpty()) << scheme.toStdString();
        // applyColorScheme reports false for each of these names, and after all of them the
        // application sheet is still empty.
        EXPECT_FALSE(gui::applyColorScheme(*app, scheme)) << scheme.toStdString();
    }
    EXPECT_TRUE(app->styleSheet().isEmpty());
}

}  // namespace
}  // namespace zdm::test
