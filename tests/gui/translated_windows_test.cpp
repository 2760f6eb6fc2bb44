// Every window under each locale: no label, button or check box shows only
// part of its text, the right-to-left locales mirror the main window, and
// "en_US" and a locale without a file keep the English texts. A translation
// of doubled texts stands in for the long words of German or Russian.

#include "progress_windows_fixture.h"
#include "resource_tables.h"

#include "dialogs/about_window.h"
#include "dialogs/addlink.h"
#include "dialogs/after_download.h"
#include "dialogs/browser_plugin_queue.h"
#include "dialogs/log_window.h"
#include "dialogs/progress.h"
#include "dialogs/properties.h"
#include "dialogs/setting.h"
#include "dialogs/text_queue.h"
#include "dialogs/video_finder_addlink.h"
#include "dialogs/video_finder_progress.h"
#include "init/initialization.h"
#include "storage/record.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTabWidget>
#include <QTranslator>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace zdm::test {
namespace {

const QString kGid = u"5e1f0a2b3c4d5e6f"_s;
const QString kVideo = u"1111111111111111"_s;
const QString kAudio = u"2222222222222222"_s;
// A locale that has no translation file.
const QString kUnknownLocale = u"xx_YY"_s;
// The locales whose windows people look at in pictures.
const QStringList kPictured = {u"de"_s, u"fa_IR"_s, u"ru"_s, u"zh_CN"_s};

struct Window {
    QString name;
    std::unique_ptr<QWidget> widget;
};

void settle(QWidget &window)
{
    QCoreApplication::processEvents();
    if (window.layout() != nullptr)
        window.layout()->activate();
    QCoreApplication::processEvents();
}

// The visible labels, buttons and check boxes of `window` that are narrower
// than their text needs, on every page of its tabs. A label that wraps its
// words does not cut them.
QStringList cutTexts(QWidget &window)
{
    QStringList cut;
    const auto look = [&] {
        settle(window);
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            if (!widget->isVisible())
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                if (label->wordWrap())
                    continue;
                text = label->text();
            } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                text = button->text();
            }
            if (text.isEmpty() || widget->sizeHint().width() <= widget->width())
                continue;
            const QString entry = u"%1 %2 \"%3\": %4 px of %5"_s.arg(QString::fromLatin1(widget->metaObject()->className()),
                                                                     widget->objectName(), text)
                                      .arg(widget->width())
                                      .arg(widget->sizeHint().width());
            if (!cut.contains(entry))
                cut << entry;
        }
    };
    look();
    for (QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            look();
        }
        tabs->setCurrentIndex(shown);
    }
    return cut;
}

// What `locale`'s own translation file says for `source`, or the source
// when it says nothing.
QString expectedText(const QString &locale, const char *context, const char *source)
{
    QTranslator translator;
    if (translator.load(gui::translationPath(locale))) {
        const QString translated = translator.translate(context, source);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

class TranslatedWindowsTest : public ProgressWindowsTest {
protected:
    void SetUp() override
    {
        ProgressWindowsTest::SetUp();
        QGuiApplication::clipboard()->clear();
        addDownloads({{kGid, u"report.pdf"_s, u"complete"_s, u"3 KiB"_s, u"3 KiB"_s, u"100%"_s},
                      {kVideo, u"clip.mp4"_s, u"downloading"_s, u"9 MiB"_s, u"3 MiB"_s, u"33%"_s},
                      {kAudio, u"clip.m4a"_s, u"downloading"_s, u"2 MiB"_s, u"1 MiB"_s, u"50%"_s}});
        links_file_ = writeFile(makeScratchDir(u"links"_s) + u"/links.txt"_s, QByteArray());
    }

    void TearDown() override
    {
        gui::installTranslator(u"en_US"_s);
        ProgressWindowsTest::TearDown();
    }

    // The locale as the start-up leaves it: the locale and its direction.
    void useLocale(const QString &locale)
    {
        settings_->setValue(u"settings/locale"_s, locale);
        settings_->setValue(kUiDirectionKey, uiDirection(locale));
        settings_->sync();
    }

    // Every window, each built and shown under the stored locale; the main
    // window comes first.
    std::vector<Window> buildWindows()
    {
        std::vector<Window> windows;
        auto main_window = makeWindow();
        gui::MainWindow &main = *main_window;
        windows.push_back({u"main-window"_s, std::move(main_window)});
        // A queue is shown, so that the side panel holds the queue's options too.
        const QList<QStandardItem *> queues = main.category_tree_model->findItems(u"Scheduled Downloads"_s);
        if (!queues.isEmpty()) {
            main.category_tree->setCurrentIndex(queues.first()->index());
            main.categoryTreeSelected(queues.first()->index());
        }

        Record request;
        for (const QString &key : addLinkFields())
            request.insert(key, std::nullopt);
        request[u"gid"_s] = kGid;
        request[u"link"_s] = u"http://127.0.0.1:9/report.pdf"_s;
        request[u"download_path"_s] = makeScratchDir(u"Documents"_s);
        if (!main.zelvaronix_db->searchGidInAddLinkTable(kGid))
            main.zelvaronix_db->insertInAddLinkTable({request});
        const Record status{{u"gid"_s, kGid}, {u"link"_s, *request[u"link"_s]}, {u"file_name"_s, u"report.pdf"_s},
                            {u"size"_s, u"3 KiB"_s}};

        windows.push_back({u"add-link"_s, std::make_unique<gui::AddLinkWindow>(
                                              main, [](const Record &, bool, const QString &) {}, *settings_)});
        windows.push_back(
            {u"properties"_s,
             std::make_unique<gui::PropertiesWindow>(
                 main, [](const Record &, const QString &, const QString &, const std::optional<Record> &) {}, kGid,
                 *settings_)});
        windows.push_back({u"progress"_s, std::make_unique<gui::ProgressWindow>(main, kGid, *settings_)});
        windows.push_back({u"preferences"_s, std::make_unique<gui::PreferencesWindow>(main, *settings_)});
        const auto received = [](const RecordList &, const QString &) {};
        windows.push_back({u"text-import"_s, std::make_unique<gui::TextQueue>(main, links_file_, received,
                                                                                gui::CreateQueue(), *settings_)});
        windows.push_back({u"browser-queue"_s, std::make_unique<gui::BrowserPluginQueue>(
                                                   main, RecordList(), received, gui::CreateQueue(), *settings_)});
        windows.push_back({u"after-download"_s, std::make_unique<gui::AfterDownloadWindow>(main, status, *settings_)});
        windows.push_back({u"log"_s, std::make_unique<gui::LogWindow>(*settings_)});
        windows.push_back({u"about"_s, std::make_unique<gui::AboutWindow>(*settings_)});
        windows.push_back({u"media-list"_s, std::make_unique<gui::VideoFinderAddLink>(
                                                main, [](const RecordList &, bool, const QString &) {}, *settings_)});
        windows.push_back({u"media-progress"_s, std::make_unique<gui::VideoFinderProgressWindow>(
                                                    main, QStringList{kVideo, kAudio}, *settings_)});
        for (const Window &window : windows)
            window.widget->show();
        return windows;
    }

    // The dialogs go before the main window they were opened from.
    static void closeWindows(std::vector<Window> &windows)
    {
        while (!windows.empty())
            windows.pop_back();
        QCoreApplication::processEvents();
    }

    // Cut texts of every window, one line each, under `locale`.
    QStringList cutTextsOf(std::vector<Window> &windows, const QString &locale)
    {
        QStringList cut;
        for (Window &window : windows) {
            for (const QString &text : cutTexts(*window.widget))
                cut << locale + u" "_s + window.name + u": "_s + text;
        }
        return cut;
    }

    QString links_file_;
};

TEST_F(TranslatedWindowsTest, EveryWindowShowsWholeTextsAndTheLocalesDirectionInEveryLocale)
{
    QStringList locales = kLocales;
    locales << u"en_US"_s << kUnknownLocale;
    for (const QString &locale : std::as_const(locales)) {
        SCOPED_TRACE(locale.toStdString());
        useLocale(locale);
        std::vector<Window> windows = buildWindows();
        ASSERT_EQ(windows.size(), 12u);

        const bool rtl = locale == u"fa_IR"_s || locale == u"ar"_s;
        for (const Window &window : windows) {
            EXPECT_EQ(window.widget->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight)
                << window.name.toStdString();
        }
        // The side panel of categories stands at the reading start: left of
        // the download list, or right of it in a right-to-left locale.
        auto &main = static_cast<gui::MainWindow &>(*windows.front().widget);
        settle(main);
        EXPECT_TRUE(main.queue_panel_widget->isVisible());
        const int panel = main.category_tree_qwidget->mapTo(&main, QPoint()).x();
        const int list = main.download_table->mapTo(&main, QPoint()).x();
        if (rtl)
            EXPECT_GT(panel, list);
        else
            EXPECT_LT(panel, list);

        // Each window speaks its locale's translation, and English without one.
        const std::pair<QWidget *, QString> titles[] = {
            {windows[0].widget.get(), expectedText(locale, "mainwindow_ui_tr", "Zelvaronix Download Manager")},
            {windows[1].widget.get(), expectedText(locale, "addlink_ui_tr", "Add Download Link")},
            {windows[4].widget.get(), expectedText(locale, "setting_ui_tr", "Preferences")},
            {windows[9].widget.get(), expectedText(locale, "about_ui_tr", "About Zelvaronix")},
        };
        for (const auto &[window, title] : titles)
            EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(main.fileMenu->title(), expectedText(locale, "mainwindow_ui_tr", "&File"));
        if (locale == u"en_US"_s || locale == kUnknownLocale) {
            EXPECT_EQ(main.windowTitle(), u"Zelvaronix Download Manager"_s);
            EXPECT_EQ(main.fileMenu->title(), u"&File"_s);
            EXPECT_EQ(windows[4].widget->windowTitle(), u"Preferences"_s);
        }

        EXPECT_EQ(cutTextsOf(windows, locale), QStringList());

        if (kPictured.contains(locale)) {
            for (const Window &window : windows) {
                if (window.name == u"main-window"_s || window.name == u"add-link"_s || window.name == u"preferences"_s) {
                    const QString path = screenshotFolder() + u'/' + window.name + u'-' + locale + u".png"_s;
                    EXPECT_TRUE(window.widget->grab().save(path)) << path.toStdString();
                }
            }
        }
        closeWindows(windows);
    }
}

// Every text twice as long as in English, in a locale of each direction:
// the layouts give the long words of other languages room.
TEST_F(TranslatedWindowsTest, TextsTwiceAsLongStillShowWhole)
{
    QTranslator doubled;
    ASSERT_TRUE(doubled.load(QStringLiteral(ZDM_LONG_TEXTS_QM)));
    for (const QString &locale : {u"en_US"_s, u"fa_IR"_s}) {
        SCOPED_TRACE(locale.toStdString());
        useLocale(locale);
        // The doubled texts stand in for the translation of the locale.
        gui::installTranslator(u"en_US"_s);
        QCoreApplication::installTranslator(&doubled);
        settings_->setValue(u"settings/locale"_s, u"en_US"_s);
        settings_->sync();
        std::vector<Window> windows = buildWindows();
        auto &main = static_cast<gui::MainWindow &>(*windows.front().widget);
        EXPECT_EQ(main.windowTitle(), u"Zelvaronix Download Manager Zelvaronix Download Manager"_s);
        EXPECT_EQ(cutTextsOf(windows, u"long "_s + locale), QStringList());
        closeWindows(windows);
        QCoreApplication::removeTranslator(&doubled);
    }
}

}  // namespace
}  // namespace zdm::test
