/*
 * Builds the about window's widgets in code: a tab widget with the program tab, a developers tab,
 * an acknowledgments tab of project links, and two read-only text tabs for translators and the
 * license, followed by an OK button row. The helpers give each label an object name, an accessible
 * name and centered text; link labels open their target in the external browser. The license tab
 * gets a fixed notice, while the translators tab is left empty here. The OK button's icon comes
 * from the theme prefix stored in the settings.
 */
#include "forms/about_window_ui.h"

#include "dialogs/project_links.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"
#include "support/constants.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace zdm::gui {

namespace {

// An untranslated notice that the license tab shows as plain text.
const char *const kLicenseNotice =
    "Zelvaronix Download Manager is free software: you can redistribute it and/or modify it under the terms "
    "of the GNU General Public License as published by the Free Software Foundation, either version 3 of the "
    "License, or (at your option) any later version.\n\n"
    "Zelvaronix Download Manager is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; "
    "without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU "
    "General Public License for more details.\n\n"
    "You should have received a copy of the GNU General Public License along with this program. If not, see "
    "<https://www.gnu.org/licenses/>.";

// Appends a centered label whose accessible name is its text. Bold is applied by changing a copy
// of the label's font and setting it back.
QLabel *addLabel(QWidget *parent, QVBoxLayout *layout, const char *name, const QString &text, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(text);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    layout->addWidget(label);
    return label;
}

// A rich-text link that opens in the browser; its accessible name is the
// visible text.
QLabel *addLink(QWidget *parent, QVBoxLayout *layout, const char *name, const QString &url, const QString &text,
                bool bold = false)
{
    // addLabel set the accessible name to the HTML markup, so it is reset to the plain text here.
    // The interaction flags let the link be clicked and focused, and external links open through
    // the desktop instead of only signalling.
    QLabel *label = addLabel(parent, layout, name, QStringLiteral("<a href=\"%1\">%2</a>").arg(url, text), bold);
    label->setAccessibleName(text);
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

// The page widget belongs to the tab widget. Callers get only its layout and reach the page
// through parentWidget().
QVBoxLayout *addTab(QTabWidget *tabs, const QString &title)
{
    auto *tab = new QWidget(tabs);
    auto *layout = new QVBoxLayout(tab);
    tabs->addTab(tab, title);
    return layout;
}

// A read-only text page whose accessible name is its tab title.
QTextEdit *addTextTab(QTabWidget *tabs, const char *name, const QString &title)
{
    QVBoxLayout *layout = addTab(tabs, title);
    auto *edit = new QTextEdit(layout->parentWidget());
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setAccessibleName(title);
    layout->addWidget(edit);
    return edit;
}

}  // namespace

AboutWindow_Ui::AboutWindow_Ui(QSettings &settings, QWidget *parent) : QWidget(parent), settings_(settings)
{
    setObjectName(QStringLiteral("AboutWindow_Ui"));
    applyLocale(*this, settings_);
    setMinimumSize(545, 375);
    setWindowTitle(about_ui_tr::tr("About Zelvaronix"));
    setWindowIcon(windowIcon());

    auto *layout = new QVBoxLayout(this);
    about_tabWidget = new QTabWidget(this);
    about_tabWidget->setObjectName(QStringLiteral("about_tabWidget"));
    about_tabWidget->setAccessibleName(about_ui_tr::tr("About Zelvaronix"));
    layout->addWidget(about_tabWidget);

    // The program: its icon at the left, its names and links at the right.
    auto *about_tab = new QWidget(about_tabWidget);
    auto *about_row = new QHBoxLayout(about_tab);
    icon_label = new QLabel(about_tab);
    icon_label->setObjectName(QStringLiteral("icon_label"));
    icon_label->setAccessibleName(QStringLiteral("Zelvaronix Download Manager"));
    // The application icon is drawn as a 64 by 64 pixmap and top-aligned next to the text column.
    icon_label->setPixmap(QIcon(applicationIconPath()).pixmap(64, 64));
    about_row->addWidget(icon_label, 0, Qt::AlignTop);
    auto *about_text = new QVBoxLayout();
    // Stretches above and below center the text column vertically.
    about_text->addStretch(1);
    title_label = addLabel(about_tab, about_text, "title_label", about_ui_tr::tr("Zelvaronix Download Manager"), true);
    // The second argument to tr is a note for translators; the version string is appended to the
    // translated prefix.
    version_label =
        addLabel(about_tab, about_text, "version_label",
                 about_ui_tr::tr("Version ", "TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!") +
                     Version::version_str,
                 true);
    site_label =
        addLink(about_tab, about_text, "site_label", kWebSiteUrl,
                about_ui_tr::tr("Home page", "TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!"));
    channel_label =
        addLink(about_tab, about_text, "channel_label", kChannelUrl,
                about_ui_tr::tr("Telegram channel", "TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!"));
    social_label =
        addLink(about_tab, about_text, "social_label", kSocialUrl,
                about_ui_tr::tr("Mastodon", "TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!"));
    about_text->addStretch(1);
    about_row->addLayout(about_text, 1);
    about_tabWidget->addTab(about_tab, about_ui_tr::tr("About Zelvaronix"));

    QVBoxLayout *developers = addTab(about_tabWidget, about_ui_tr::tr("Developers"));
    QWidget *developers_tab = developers->parentWidget();
    developers_title_label =
        addLabel(developers_tab, developers, "developers_title_label", about_ui_tr::tr("Developers"), true);
    // The developer names form one translated string with line breaks, so the centered label shows
    // one name per line.
    name_label = addLabel(developers_tab, developers, "name_label",
                          about_ui_tr::tr("Ilse Varnholt\nTomasz Brzek\nNadia Faraji",
                                          "TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!"));
    special_thanks_label =
        addLabel(developers_tab, developers, "special_thanks_label", about_ui_tr::tr("Special thanks to:"), true);
    contributors_label =
        addLink(developers_tab, developers, "contributors_label", kContributorsUrl,
                about_ui_tr::tr("our contributors", "TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!"));
    developers->addStretch(1);

    QVBoxLayout *thanks = addTab(about_tabWidget, about_ui_tr::tr("Acknowledgments"));
    QWidget *thanks_tab = thanks->parentWidget();
    acknowledgments_label =
        addLabel(thanks_tab, thanks, "acknowledgments_label", about_ui_tr::tr("Acknowledgments:"), true);
    ytdlp_label = addLink(
        thanks_tab, thanks, "ytdlp_label", kYtDlpUrl,
        about_ui_tr::tr("yt-dlp project", "TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!"), true);
    ffmpeg_label = addLink(
        thanks_tab, thanks, "ffmpeg_label", kFfmpegUrl,
        about_ui_tr::tr("FFmpeg project", "TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!"), true);
    curl_label = addLink(
        thanks_tab, thanks, "curl_label", kCurlUrl,
        about_ui_tr::tr("curl project", "TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!"), true);
    qt_label =
        addLink(thanks_tab, thanks, "qt_label", kQtUrl,
                about_ui_tr::tr("Qt project", "TRANSLATORS NOTE: YOU REALLY DON'T NEED TO TRANSLATE THIS PART!"), true);
    thanks->addStretch(1);

    // The translators page is created empty here; license_text receives the notice below.
    translators_textEdit = addTextTab(about_tabWidget, "translators_textEdit", about_ui_tr::tr("Translators"));
    license_text = addTextTab(about_tabWidget, "license_text", about_ui_tr::tr("License"));
    license_text->setPlainText(QString::fromUtf8(kLicenseNotice));

    pushButton = new QPushButton(about_ui_tr::tr("OK"), this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setAccessibleName(about_ui_tr::tr("OK"));
    pushButton->setIcon(themeIcon(iconPrefix(settings_), QStringLiteral("ok")));
    // The leading stretch pushes the OK button to the right edge of the bottom row.
    auto *row = new QHBoxLayout();
    row->addStretch(1);
    row->addWidget(pushButton);
    layout->addLayout(row);
}

}  // namespace zdm::gui
