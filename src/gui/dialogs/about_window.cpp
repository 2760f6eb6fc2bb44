/*
 * The about window loads the translators' credits from the resource file, closes on its button or
 * on Escape, and keeps its size and position in the settings. It reads them when built and writes
 * them on every close.
 */
#include "dialogs/about_window.h"

#include "dialogs/fit_width.h"
#include "resources/resources.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>

namespace zdm::gui {

AboutWindow::AboutWindow(QSettings &settings, QWidget *parent) : AboutWindow_Ui(settings, parent)
{
    QFile translators(QStringLiteral(":/translators.txt"));
    if (translators.open(QIODevice::ReadOnly | QIODevice::Text))
        translators_textEdit->insertPlainText(QString::fromUtf8(translators.readAll()));
    connect(pushButton, &QPushButton::clicked, this, &QWidget::close);
    // All five tabs in sight at once, rather than scrolled.
    about_tabWidget->setUsesScrollButtons(false);
    keepMinimumWidthFitting(*this, 545);
    // The defaults 545×375 at (300, 300) apply until a first close has stored values.
    resize(settings_.value(QStringLiteral("AboutWindow/size"), QSize(545, 375)).toSize());
    move(settings_.value(QStringLiteral("AboutWindow/position"), QPoint(300, 300)).toPoint());
}

void AboutWindow::changeIcon(const QString &theme)
{
    pushButton->setIcon(themeIcon(iconPrefix(theme), QStringLiteral("ok")));
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        AboutWindow_Ui::keyPressEvent(event);
}

// Escape also goes through close(), so every way of closing the window saves its geometry.
void AboutWindow::closeEvent(QCloseEvent *event)
{
    settings_.setValue(QStringLiteral("AboutWindow/size"), size());
    settings_.setValue(QStringLiteral("AboutWindow/position"), pos());
    // Written at once rather than left to QSettings' later flush.
    settings_.sync();
    event->accept();
}

}  // namespace zdm::gui
