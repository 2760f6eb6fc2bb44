/*
 * Builds, in code, a window that shows an error text read-only with fixed advice below it, and
 * three buttons. One opens the issue tracker, one resets the download database and clears the
 * program's settings, and one closes the window. The reset neither closes the window nor reports
 * its outcome on screen: a database failure is only logged, and the settings are cleared either
 * way. Escape closes the window like the close button.
 */
#include "dialogs/error_window.h"

#include "dialogs/project_links.h"
#include "resources/resources.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"
#include "support/osCommands.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace zdm::gui {

namespace {

// The button's text doubles as its accessible name, and the button is appended to the given row.
QPushButton *addButton(QWidget *parent, QHBoxLayout *row, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setAccessibleName(text);
    row->addWidget(button);
    return button;
}

}  // namespace

QString ErrorWindow::adviceText()
{
    // The lines are joined with newlines, so the label shows them one per line.
    return QStringList{
        QStringLiteral("Reseting zelvaronix may solving problem."),
        QStringLiteral("Do not panic!If you add your download links again,"),
        QStringLiteral("zelvaronix will resume your downloads"),
        QStringLiteral("Please copy this error message and press \"Report Issue\" button"),
        QStringLiteral("and open a new issue for it on our issue tracker."),
        QStringLiteral("We answer you as soon as possible. "),
        QStringLiteral("reporting this issue help us to improve zelvaronix."),
        QStringLiteral("Thank you!"),
    }
        .join(QLatin1Char('\n'));
}

ErrorWindow::ErrorWindow(const QString &text, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ErrorWindow"));
    setMinimumSize(363, 300);
    setWindowTitle(QStringLiteral("Zelvaronix Download Manager"));
    setWindowIcon(windowIcon());

    auto *layout = new QVBoxLayout(this);
    text_edit_ = new QTextEdit(this);
    text_edit_->setObjectName(QStringLiteral("text_edit"));
    text_edit_->setReadOnly(true);
    text_edit_->setAccessibleName(QStringLiteral("Error message"));
    // Inserted as plain text, so the error message is never parsed as markup.
    text_edit_->insertPlainText(text);
    layout->addWidget(text_edit_);

    label_ = new QLabel(adviceText(), this);
    label_->setObjectName(QStringLiteral("label"));
    label_->setAccessibleName(QStringLiteral("What to do"));
    layout->addWidget(label_);

    auto *row = new QHBoxLayout();
    // The stretch pushes the three buttons to the right.
    row->addStretch(1);
    report_pushButton_ = addButton(this, row, QStringLiteral("Report Issue"));
    reset_pushButton_ = addButton(this, row, QStringLiteral("Reset Zelvaronix"));
    close_pushButton_ = addButton(this, row, QStringLiteral("close"));
    layout->addLayout(row);

    connect(report_pushButton_, &QPushButton::clicked, this, &ErrorWindow::reportPushButtonPressed);
    connect(reset_pushButton_, &QPushButton::clicked, this, &ErrorWindow::resetPushButtonPressed);
    connect(close_pushButton_, &QPushButton::clicked, this, &ErrorWindow::closePushButtonPressed);
}

void ErrorWindow::reportPushButtonPressed() { osCommands::xdgOpen(kIssueTrackerUrl); }

void ErrorWindow::resetPushButtonPressed()
{
    // Failures are not shown here: the window is already the failure path.
    try {
        // A database object made only for the reset. If resetDataBase throws, closeConnections is
        // skipped and the error is only logged.
        ZelvaronixDB db;
        db.resetDataBase();
        db.closeConnections();
    } catch (const std::exception &error) {
        sendToLog(QStringLiteral("Reset of the download list failed: ") + QString::fromUtf8(error.what()), u"ERROR");
    }
    // Runs whether or not the database reset succeeded; sync writes the cleared settings at once.
    auto settings = openSettings();
    settings->clear();
    settings->sync();
}

void ErrorWindow::closePushButtonPressed() { close(); }

// Escape closes the window; any other key goes to the default handling.
void ErrorWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace zdm::gui
