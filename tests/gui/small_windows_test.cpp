// The log, error and about windows off screen: their texts, what their
// buttons do to the log files, the clipboard, the download database and
// the settings, the geometry they keep, and an accessible name on every
// control. Screenshots: build/screenshots/<log|error|about>-window-<light|dark>.png.

#include "resource_tables.h"
#include "test_env.h"

#include "dialogs/about_window.h"
#include "dialogs/error_window.h"
#include "dialogs/log_window.h"
#include "resources/resources.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/useful_tools.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QTabBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zdm;
using namespace zdm::gui;
using namespace zdm::test;

namespace {

// Looks up a descendant of type T by object name. A miss records a nonfatal failure that names the
// object and still returns null, which the caller then uses as it is.
template <typename T>
T *child(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Returns the first QPushButton descendant whose text matches exactly, in findChildren order, so
// buttons can be found by their label instead of their object name. With no match it adds a
// nonfatal failure and returns null.
QPushButton *buttonWithText(QWidget &window, const QString &text)
{
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// Every button, text box and tab bar has a name a screen reader can say.
void expectAccessibleNames(QWidget &window)
{
    // Checks only buttons (any QAbstractButton, so check boxes and radio buttons too), text edits
    // and tab widgets; labels and other widgets are skipped. The failure message names the class
    // and the object name.
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QTextEdit *>(widget) ||
            qobject_cast<QTabWidget *>(widget)) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className() << " "
                                                              << widget->objectName().toStdString();
        }
    }
}

// Nothing is cut: every button is as wide as its text and icon need, and
// every tab lies whole inside its tab bar.
void expectNothingCut(QWidget &window, const char *scheme)
{
    // Only visible buttons are compared with their size hint, and a width equal to the hint
    // passes.
    for (const QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->isVisible()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << scheme << " " << button->text().toStdString();
        }
    }
    // tabRect gives each tab's rectangle in the bar's own coordinates, the same frame as rect(),
    // so containment means no tab runs past the bar's edge.
    for (const QTabBar *bar : window.findChildren<QTabBar *>()) {
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << scheme << " " << bar->tabText(i).toStdString();
    }
}

// A picture of the window under each colour scheme.
void screenshots(QWidget &window, const char *name)
{
    // applyColorScheme takes a QApplication, so the core instance is cast down. The cast yields
    // null if the process runs only a QCoreApplication.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // Light is drawn first, then dark. Each pass shows the window again and flushes events so the
    // new sheet is applied before the size checks and the grab.
    for (const auto &[scheme, tag] : {std::pair{"Light Fusion", "light"}, std::pair{"Dark Fusion", "dark"}}) {
        applyColorScheme(*app, QString::fromLatin1(scheme));
        window.show();
        QCoreApplication::processEvents();
        expectNothingCut(window, scheme);
        // For example, name "log" and tag "dark" give the file log-window-dark.png inside
        // screenshotFolder().
        const QString path =
            screenshotFolder() + QStringLiteral("/%1-window-%2.png").arg(QLatin1String(name), QLatin1String(tag));
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    }
    // Clears the sheet left by the dark pass, so later tests start unstyled.
    app->setStyleSheet(QString());
}

// Judged by the tests below, index 0 is the initialization log, 1 the downloads log and 2 the
// errors log.
QString logPath(int index) { return LogWindow::logFilePaths().at(index); }

class LogWindowTest : public ::testing::Test {
protected:
    // Every test starts from empty settings and the same three log files, so geometry saved by one
    // test cannot change the size another test sees.
    void SetUp() override
    {
        settings_->clear();
        writeFile(logPath(0), "init one\n");
        writeFile(logPath(1), "A\nB\n");
        writeFile(logPath(2), "first error\nsecond error\n");
    }
    // Opened in the member initializer, so it exists before SetUp clears it. Each window under
    // test reads and writes its geometry through it.
    std::unique_ptr<QSettings> settings_ = openSettings();
};

TEST_F(LogWindowTest, ShowsEachFileWithLinesSpacedAndOpensOnDownloads)
{
    LogWindow window(*settings_);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zelvaronix Log"));
    // At least 620 × 300, and as wide as the row of buttons needs.
    EXPECT_GE(window.minimumWidth(), 620);
    EXPECT_GE(window.minimumWidth(), window.layout()->minimumSize().width());
    EXPECT_EQ(window.minimumHeight(), 300);
    // Each line of the file is followed by an empty line in the view: "A\nB\n" shows as
    // "A\n\nB\n\n".
    EXPECT_EQ(child<QTextEdit>(window, "downloads_text_edit")->toPlainText(), QStringLiteral("A\n\nB\n\n"));
    EXPECT_EQ(child<QTextEdit>(window, "initialization_text_edit")->toPlainText(), QStringLiteral("init one\n\n"));
    auto *tabs = child<QTabWidget>(window, "log_tabWidget");
    // The window opens on the downloads tab, which is second in tab order, not on the first tab.
    EXPECT_EQ(tabs->currentWidget(), child<QWidget>(window, "downloads_tab"));
    const QStringList titles{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)};
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Initialization and information"), QStringLiteral("Downloads"),
                                   QStringLiteral("Errors and warnings")}));
    // Copy starts disabled because nothing is selected yet.
    EXPECT_FALSE(child<QPushButton>(window, "copy_log_pushButton")->isEnabled());
    const std::pair<const char *, const char *> buttons[] = {
        {"clear_log_pushButton", "Clear Log Messages"}, {"refresh_log_pushButton", "Refresh Log Messages"},
        {"report_pushButton", "Report Issue"},          {"copy_log_pushButton", "Copy Selected to Clipboard"},
        {"close_pushButton", "Close"}};
    for (const auto &[name, text] : buttons)
        EXPECT_EQ(child<QPushButton>(window, name)->text(), QString::fromLatin1(text));
    expectAccessibleNames(window);
    screenshots(window, "log");
}

TEST_F(LogWindowTest, RefreshPutsLogFileFirstAndClearEmptiesFilesAndTabs)
{
    LogWindow window(*settings_);
    // Written after the window is built, so only a refresh can bring in the third line.
    writeFile(logPath(1), "A\nB\nC\n");
    QTest::mouseClick(child<QPushButton>(window, "refresh_log_pushButton"), Qt::LeftButton);
    // After a refresh the view starts with a "Log file:" line, followed by the same doubled-line
    // text.
    EXPECT_EQ(child<QTextEdit>(window, "downloads_text_edit")->toPlainText(), QStringLiteral("Log file:\nA\n\nB\n\nC\n\n"));
    QTest::mouseClick(child<QPushButton>(window, "clear_log_pushButton"), Qt::LeftButton);
    // Clearing truncates the files instead of deleting them: each file must still exist and be
    // empty.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(QFile::exists(logPath(i)));
        EXPECT_TRUE(readFile(logPath(i)).isEmpty()) << i;
    }
    for (const char *name : {"initialization_text_edit", "downloads_text_edit", "errors_text_edit"})
        EXPECT_TRUE(child<QTextEdit>(window, name)->toPlainText().isEmpty()) << name;
}

TEST_F(LogWindowTest, SelectingErrorsEnablesCopyWhichCopiesTheSelection)
{
    LogWindow window(*settings_);
    window.show();
    auto *tabs = child<QTabWidget>(window, "log_tabWidget");
    tabs->setCurrentWidget(child<QWidget>(window, "errors_tab"));
    auto *errors = child<QTextEdit>(window, "errors_text_edit");
    QTextCursor cursor = errors->textCursor();
    cursor.setPosition(0);
    // Anchor at 0 and position at 5 select the first five characters of "first error", which is
    // "first".
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    errors->setTextCursor(cursor);
    auto *copy = child<QPushButton>(window, "copy_log_pushButton");
    EXPECT_TRUE(copy->isEnabled());
    // Cleared first, so the expected text can only have come from the copy click.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("first"));
    // Removing the selection must disable the button again, so the button's enabled state follows
    // the selection both ways.
    cursor.clearSelection();
    errors->setTextCursor(cursor);
    EXPECT_FALSE(copy->isEnabled());
}

TEST_F(LogWindowTest, ReopeningKeepsTheNewWidthAndTheOldHeight)
{
    QSize opened;
    {
        LogWindow window(*settings_);
        window.show();
        opened = window.size();
        // 720 wide unless the row of buttons needs more.
        EXPECT_EQ(opened, QSize(std::max(720, window.minimumWidth()), 300));
        expectNothingCut(window, "no style sheet");
        window.resize(900, 500);
        // Escape hides the window. Its size must be stored by then, because the second window
        // reads it from the same settings.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    }
    LogWindow again(*settings_);
    // Only the width of the 900 by 500 resize comes back; the height returns to the opened height.
    EXPECT_EQ(again.size(), QSize(900, opened.height()));
}

TEST(ErrorWindowTest, ShowsTheTraceAndTheAdviceAndResetsTheProgramsState)
{
    auto settings = openSettings();
    // A stored key and an extra category give the reset something to remove.
    settings->setValue(QStringLiteral("settings/font"), QStringLiteral("Serif"));
    settings->sync();
    {
        // Scoped so this database handle is gone before the window acts on the same database.
        ZelvaronixDB db;
        db.createTables();
        db.insertInCategoryTable(CategoryRecord{{{QStringLiteral("category"), QStringLiteral("Films")}}, std::nullopt});
    }
    ErrorWindow window(QStringLiteral("Traceback: boom\nline 2"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zelvaronix Download Manager"));
    EXPECT_EQ(window.minimumSize(), QSize(363, 300));
    EXPECT_EQ(window.findChild<QTextEdit *>()->toPlainText(), QStringLiteral("Traceback: boom\nline 2"));
    const QStringList advice = window.findChild<QLabel *>()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(advice.size(), 8);
    EXPECT_EQ(advice.at(0), QStringLiteral("Reseting zelvaronix may solving problem."));
    EXPECT_EQ(advice.at(1), QStringLiteral("Do not panic!If you add your download links again,"));
    EXPECT_EQ(advice.at(2), QStringLiteral("zelvaronix will resume your downloads"));
    EXPECT_EQ(advice.at(5), QStringLiteral("We answer you as soon as possible. "));
    EXPECT_EQ(advice.at(6), QStringLiteral("reporting this issue help us to improve zelvaronix."));
    EXPECT_EQ(advice.at(7), QStringLiteral("Thank you!"));
    expectAccessibleNames(window);
    screenshots(window, "error");

    // Reset empties the settings and rebuilds the categories while the window stays open.
    QTest::mouseClick(buttonWithText(window, QStringLiteral("Reset Zelvaronix")), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    settings->sync();
    // A new QSettings handle must see no keys, so the clear reached storage and not only the
    // cached object.
    EXPECT_TRUE(openSettings()->allKeys().isEmpty());
    ZelvaronixDB db;
    // Only the three built-in categories remain; the added "Films" is gone.
    EXPECT_EQ(db.categoriesList(), (QStringList{QStringLiteral("All Downloads"), QStringLiteral("Single Downloads"),
                                                QStringLiteral("Scheduled Downloads")}));
    ASSERT_NE(buttonWithText(window, QStringLiteral("Report Issue")), nullptr);
    // The close button's label is lowercase, and buttonWithText compares exactly.
    QTest::mouseClick(buttonWithText(window, QStringLiteral("close")), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST(AboutWindowTest, HasFiveTabsTheVersionTheTranslatorsAndKeepsItsGeometry)
{
    auto settings = openSettings();
    // Cleared so the first window opens at its default size.
    settings->clear();
    {
        AboutWindow window(*settings);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("About Zelvaronix"));
        // 545 × 375 at least, and wide enough to show every tab whole.
        EXPECT_GE(window.minimumWidth(), 545);
        EXPECT_EQ(window.minimumHeight(), 375);
        // On empty settings the window opens at its minimum height, 375, and at 545 or its minimum
        // width if that is larger.
        EXPECT_EQ(window.size(), QSize(std::max(545, window.minimumWidth()), 375));
        auto *tabs = child<QTabWidget>(window, "about_tabWidget");
        ASSERT_EQ(tabs->count(), 5);
        const QStringList titles{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3),
                                 tabs->tabText(4)};
        EXPECT_EQ(titles, (QStringList{QStringLiteral("About Zelvaronix"), QStringLiteral("Developers"),
                                       QStringLiteral("Acknowledgments"), QStringLiteral("Translators"),
                                       QStringLiteral("License")}));
        EXPECT_EQ(child<QLabel>(window, "version_label")->text(), QStringLiteral("Version " ZDM_VERSION));
        EXPECT_TRUE(child<QLabel>(window, "version_label")->font().bold());
        EXPECT_TRUE(child<QLabel>(window, "ffmpeg_label")->text().contains(QStringLiteral("FFmpeg project")));
        // The translators tab must show this resource file exactly as it is, decoded as UTF-8.
        QFile translators(QStringLiteral(":/translators.txt"));
        ASSERT_TRUE(translators.open(QIODevice::ReadOnly | QIODevice::Text));
        EXPECT_EQ(child<QTextEdit>(window, "translators_textEdit")->toPlainText(),
                  QString::fromUtf8(translators.readAll()));
        EXPECT_FALSE(child<QLabel>(window, "icon_label")->pixmap().isNull());
        expectAccessibleNames(window);
        screenshots(window, "about");
        window.resize(700, 450);
        // The button named only "pushButton" closes the window. The size is stored then, so the
        // second window opens at 700 by 450.
        QTest::mouseClick(child<QPushButton>(window, "pushButton"), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    }
    AboutWindow again(*settings);
    EXPECT_EQ(again.size(), QSize(700, 450));
}

}  // namespace
