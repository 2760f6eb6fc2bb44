/*
 * Shows the initialization, downloads and errors logs of the configuration folder in three text
 * edits. logFilePaths and textEdits are paired by index, so both must keep the same order and
 * length. Refresh rereads each file; clear empties the files and the edits; copy takes the
 * selection of the current tab. Width and position are stored under LogWindow in the settings,
 * while the height goes back on close to the one the window opened with.
 */
#include "dialogs/log_window.h"

#include "dialogs/fit_width.h"

#include "dialogs/project_links.h"
#include "resources/resources.h"
#include "support/logger.h"
#include "support/osCommands.h"
#include "support/useful_tools.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>

namespace zdm::gui {

namespace {

// Every line of the file, each keeping its own line end, followed by one
// more line end. A missing or unreadable file gives an empty text.
QString spacedLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text;
    // readLine keeps each line's own line end and one more is added, so a file holding "a\nb"
    // becomes "a\n\nb\n".
    while (!file.atEnd())
        text += QString::fromUtf8(file.readLine()) + QLatin1Char('\n');
    return text;
}

}  // namespace

QStringList LogWindow::logFilePaths()
{
    // Paths are joined with '/', which Qt's file classes accept on every platform.
    const QString folder = determineConfigFolder() + QLatin1Char('/');
    return {folder + QLatin1String(kInitializationLogFile), folder + QLatin1String(kDownloadsLogFile),
            folder + QLatin1String(kErrorsLogFile)};
}

LogWindow::LogWindow(QSettings &settings, QWidget *parent) : LogWindow_Ui(settings, parent)
{
    // Copy stays off until a text edit reports a selection through copyAvailable.
    copy_log_pushButton->setEnabled(false);
    const QStringList paths = logFilePaths();
    const QList<QTextEdit *> edits = textEdits();
    // The loop walks the edits and uses the path at the same index; both lists have three entries.
    for (qsizetype i = 0; i < edits.size(); ++i) {
        edits[i]->insertPlainText(spacedLines(paths[i]));
        connect(edits[i], &QTextEdit::copyAvailable, this, &LogWindow::copyAvailableSignalHandler);
    }
    log_tabWidget->setCurrentWidget(downloads_tab);

    connect(clear_log_pushButton, &QPushButton::clicked, this, &LogWindow::clearLogPushButtonPressed);
    connect(refresh_log_pushButton, &QPushButton::clicked, this, &LogWindow::refreshLogPushButtonPressed);
    connect(report_pushButton, &QPushButton::clicked, this, &LogWindow::reportPushButtonPressed);
    connect(copy_log_pushButton, &QPushButton::clicked, this, &LogWindow::copyPushButtonPressed);
    connect(close_pushButton, &QPushButton::clicked, this, &LogWindow::closePushButtonPressed);

    // 620 is only a floor; the window widens further when its layout needs more.
    keepMinimumWidthFitting(*this, 620);
    resize(settings_.value(QStringLiteral("LogWindow/size"), QSize(720, 300)).toSize());
    move(settings_.value(QStringLiteral("LogWindow/position"), QPoint(300, 300)).toPoint());
    // This restored height is what closeEvent goes back to.
    opening_height_ = height();
}

QList<QTextEdit *> LogWindow::textEdits() const
{
    return {initialization_text_edit, downloads_text_edit, errors_text_edit};
}

void LogWindow::refreshLogPushButtonPressed()
{
    const QStringList paths = logFilePaths();
    const QList<QTextEdit *> edits = textEdits();
    for (qsizetype i = 0; i < edits.size(); ++i) {
        // Unlike the first fill in the constructor, a refresh puts a "Log file:" line above each
        // text.
        const QString text = QStringLiteral("Log file:\n") + spacedLines(paths[i]);
        edits[i]->clear();
        edits[i]->insertPlainText(text);
    }
}

void LogWindow::clearLogPushButtonPressed()
{
    const QStringList paths = logFilePaths();
    const QList<QTextEdit *> edits = textEdits();
    for (qsizetype i = 0; i < edits.size(); ++i) {
        QFile file(paths[i]);
        // resize(0) empties an existing file in place; a missing file is not created.
        if (file.exists())
            file.resize(0);
        edits[i]->clear();
    }
}

void LogWindow::copyPushButtonPressed()
{
    const QList<QTextEdit *> edits = textEdits();
    // currentIndex is -1 when there is no tab, so the range check skips copying.
    const int current = log_tabWidget->currentIndex();
    if (current >= 0 && current < edits.size())
        QGuiApplication::clipboard()->setText(edits[current]->textCursor().selectedText().replace(
            QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void LogWindow::copyAvailableSignalHandler(bool available) { copy_log_pushButton->setEnabled(available); }

void LogWindow::reportPushButtonPressed() { osCommands::xdgOpen(kIssueTrackerUrl); }

void LogWindow::closePushButtonPressed() { close(); }

void LogWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        LogWindow_Ui::keyPressEvent(event);
}

void LogWindow::closeEvent(QCloseEvent *event)
{
    // A changed width is kept; the height goes back to the one at opening.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    // Dropping the layout's size constraint and lowering the minimum to the opening height let the
    // resize shrink back; otherwise a larger minimum would clamp it.
    setMinimumSize(QSize(width(), opening_height_));
    resize(QSize(width(), opening_height_));
    // The saved size has the current width and the opening height: a window opened at 300 high and
    // closed at 900x500 saves 900x300.
    settings_.setValue(QStringLiteral("LogWindow/size"), size());
    settings_.setValue(QStringLiteral("LogWindow/position"), pos());
    settings_.sync();
    event->accept();
}

void LogWindow::changeIcon(const QString &theme)
{
    const QString prefix = iconPrefix(theme);
    close_pushButton->setIcon(themeIcon(prefix, QStringLiteral("remove")));
    copy_log_pushButton->setIcon(themeIcon(prefix, QStringLiteral("clipboard")));
    report_pushButton->setIcon(themeIcon(prefix, QStringLiteral("about")));
    refresh_log_pushButton->setIcon(themeIcon(prefix, QStringLiteral("refresh")));
}

}  // namespace zdm::gui
