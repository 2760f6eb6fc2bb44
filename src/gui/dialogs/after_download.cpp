/*
 * Builds the window shown when a download completes, from the download's status record, and
 * registers a maker that opens it as a separate window that is deleted on close. The saved path
 * comes from the download's request record in the database, not from the status record. The
 * open-file and open-folder buttons act only while that path still names an existing file, and
 * each of the three buttons ends by closing the window. Closing, by any route, stores the window's
 * size and position, which the constructor reads back the next time.
 */
#include "dialogs/after_download.h"

#include "dialogs/checksum_text.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_window.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/osCommands.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace zdm::gui {

// Text that Qt guesses to be rich text is HTML-escaped and wrapped in a paragraph, so the tool tip
// shows it literally: "<b>x" becomes "<p>&lt;b&gt;x</p>". Any other text is returned unchanged,
// since a tool tip without markup already shows as plain text.
QString plainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? u"<p>"_s + text.toHtmlEscaped() + u"</p>"_s : text;
}

AfterDownloadWindow::AfterDownloadWindow(MainWindow &main_window, const Record &dict_, QSettings &settings,
                                         QWidget *parent)
    : AfterDownloadWindow_Ui(settings, parent)
{
    connect(open_pushButtun, &QPushButton::clicked, this, &AfterDownloadWindow::openFile);
    connect(open_folder_pushButtun, &QPushButton::clicked, this, &AfterDownloadWindow::openFolder);
    connect(ok_pushButton, &QPushButton::clicked, this, &AfterDownloadWindow::okButtonPressed);

    const QString gid = text(dict_, u"gid"_s);
    QString saved_path;
    // A database failure is logged with the gid and leaves the saved path empty, so the window
    // still opens; savedFile then returns nothing and the open buttons only close.
    try {
        if (const auto request = main_window.database().searchGidInAddLinkTable(gid))
            saved_path = text(*request, u"download_path"_s);
    } catch (const std::exception &e) {
        sendToLog(QString::fromUtf8(e.what()) + u" - GID: "_s + gid, u"ERROR");
    }
    save_as_lineEdit->setText(saved_path);
    save_as_lineEdit->setToolTip(plainToolTip(saved_path));
    const QString link = text(dict_, u"link"_s);
    link_lineEdit->setText(link);
    link_lineEdit->setToolTip(plainToolTip(link));

    // Names and sizes come from the server: shown as they are, never as markup.
    const QString file_name = text(dict_, u"file_name"_s);
    setWindowTitle(file_name);
    // The translated prefix carries bold markup, so the label is rich text; only the
    // server-supplied part is escaped.
    file_name_label->setText(after_download_src_ui_tr::tr("<b>File name</b>: ") + file_name.toHtmlEscaped());
    // The accessible name gets the bare name, without the label's markup.
    file_name_label->setAccessibleName(file_name);
    size_label->setText(after_download_src_ui_tr::tr("<b>Size</b>: ") + text(dict_, u"size"_s).toHtmlEscaped());
    // Plain text, so the summary is shown as written and never parsed as markup.
    checksum_label->setTextFormat(Qt::PlainText);
    // checksumRow does not throw; a missing or unreadable row yields the "no checksum known" line.
    checksum_label->setText(checksumSummary(checksumRow(main_window.database(), gid)));
    checksum_label->setAccessibleName(checksum_label->text());

    // Both fields only display; their tool tips carry the full text when it is too long to see.
    link_lineEdit->setEnabled(false);
    save_as_lineEdit->setEnabled(false);
    // The defaults of 659×300 at (300, 300) apply until closeEvent has stored a size and position.
    resize(settings_.value(u"AfterDownloadWindow/size"_s, QSize(659, 300)).toSize());
    move(settings_.value(u"AfterDownloadWindow/position"_s, QPoint(300, 300)).toPoint());
}

QString AfterDownloadWindow::savedFile() const
{
    const QString path = save_as_lineEdit->text();
    // An empty path, or one that is no longer a regular file (moved, deleted or a directory),
    // yields an empty string, which both open methods treat as nothing to open.
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

void AfterDownloadWindow::openFile()
{
    if (const QString file = savedFile(); !file.isEmpty())
        osCommands::xdgOpen(file, osCommands::OpenKind::File, osCommands::OpenKind::File);
    close();
}

void AfterDownloadWindow::openFolder()
{
    if (const QString file = savedFile(); !file.isEmpty())
        osCommands::xdgOpen(file, osCommands::OpenKind::Folder, osCommands::OpenKind::File);
    close();
}

void AfterDownloadWindow::okButtonPressed()
{
    if (dont_show_checkBox->isChecked()) {
        // Written and synced at once, so the choice is on disk even if the program ends soon
        // after; the other ways of closing leave the setting as it was.
        settings_.setValue(u"settings/after-dialog"_s, u"no"_s);
        settings_.sync();
    }
    close();
}

void AfterDownloadWindow::changeIcon(const QString &theme)
{
    // Each button's icon is taken from the chosen theme's icon set, under the prefix that theme
    // maps to.
    const QString prefix = iconPrefix(theme);
    ok_pushButton->setIcon(themeIcon(prefix, u"ok"_s));
    open_folder_pushButtun->setIcon(themeIcon(prefix, u"folder"_s));
    open_pushButtun->setIcon(themeIcon(prefix, u"file"_s));
}

void AfterDownloadWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through close(), so closeEvent still saves the geometry.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        AfterDownloadWindow_Ui::keyPressEvent(event);
}

void AfterDownloadWindow::closeEvent(QCloseEvent *event)
{
    // Read back by the constructor the next time the window opens.
    settings_.setValue(u"AfterDownloadWindow/size"_s, size());
    settings_.setValue(u"AfterDownloadWindow/position"_s, pos());
    settings_.sync();
    event->accept();
}

void installAfterDownloadWindowMaker(WindowMakers &makers)
{
    makers.after_download = [](MainWindow &main_window, const Record &status) -> QWidget * {
        // Each completed download gets a window of its own, parented to the main window and given
        // the main window's settings.
        auto *window = new AfterDownloadWindow(main_window, status, main_window.zelvaronix_setting, &main_window);
        // Without this flag the child widget would be drawn inside the main window instead of as a
        // top-level window.
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    };
}

}  // namespace zdm::gui
