/*
 * Drives the progress window of one download. writeProgressFigures copies a set of ready texts, a
 * percent and optional button states onto the form. ProgressWindow keeps the last status so each
 * button sends only the command that fits it. Commands go to the session that sessions().latest
 * returns for the window's gid, looked up on each press. Closing saves the geometry under
 * ProgressWindow and hides the window. installProgressWindowMaker registers a factory that makes
 * these windows as separate top-level windows owned by the main window.
 */
#include "dialogs/progress.h"

#include "dialogs/after_download_shutdown.h"
#include "engine/download_session.h"
#include "mainwindow/child_windows.h"
#include "mainwindow/main_window.h"
#include "resources/resources.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDial>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace zdm::gui {

QString speedLimitText(int value)
{
    // Only 10 and 0 get their own words; every other value shows just "Speed".
    if (value == 10)
        return u"Speed : Maximum"_s;
    if (value == 0)
        return u"Speed : Minimum"_s;
    return u"Speed"_s;
}

void writeProgressFigures(ProgressWindow_Ui &window, const ProgressFigures &figures)
{
    window.link_label->setText(figures.link_text);
    window.link_label->setToolTip(figures.link_text);
    window.downloaded_label->setText(figures.downloaded_text);
    window.rate_label->setText(figures.rate_text);
    window.time_label->setText(figures.time_text);
    window.connections_label->setText(figures.connections_text);
    window.status_label->setText(figures.status_text);
    // A percent of 0 shows the busy indicator instead of an empty bar.
    if (figures.percent == 0)
        window.download_progressBar->showBusyIndicator();
    else
        window.download_progressBar->setValueSmoothly(figures.percent);
    // Title and button states are optional; when one is empty, the current title or buttons stay
    // as they are.
    if (figures.title)
        window.setWindowTitle(*figures.title);
    if (const auto &buttons = figures.buttons) {
        // The array order is resume, stop, pause.
        window.resume_pushButton->setEnabled((*buttons)[0]);
        window.stop_pushButton->setEnabled((*buttons)[1]);
        window.pause_pushButton->setEnabled((*buttons)[2]);
    }
}

void setProgressIcons(ProgressWindow_Ui &window, const QString &theme)
{
    const QString prefix = iconPrefix(theme);
    window.resume_pushButton->setIcon(themeIcon(prefix, u"play"_s));
    window.pause_pushButton->setIcon(themeIcon(prefix, u"pause"_s));
    window.stop_pushButton->setIcon(themeIcon(prefix, u"stop"_s));
}

void saveProgressGeometry(QWidget &window, QSettings &settings)
{
    settings.setValue(u"ProgressWindow/size"_s, window.size());
    settings.setValue(u"ProgressWindow/position"_s, window.pos());
    settings.sync();
}

// after_download_ is built from the base form's after_* widgets, which already exist because the
// base is constructed before the members.
ProgressWindow::ProgressWindow(MainWindow &main_window, const QString &gid, QSettings &settings, QWidget *parent)
    : ProgressWindow_Ui(settings, main_window, parent), main_window_(main_window), gid_(gid),
      after_download_(new AfterDownloadShutdown(
          main_window, *this, AfterDownloadWidgets{after_checkBox, after_frame, after_comboBox, after_pushButton},
          gid, QString()))
{
    connect(resume_pushButton, &QPushButton::clicked, this, &ProgressWindow::resumePushButtonPressed);
    connect(pause_pushButton, &QPushButton::clicked, this, &ProgressWindow::pausePushButtonPressed);
    connect(stop_pushButton, &QPushButton::clicked, this, &ProgressWindow::stopPushButtonPressed);
    connect(limit_dial, &QDial::valueChanged, this, &ProgressWindow::limitDialIsChanged);
    connect(limit_dial, &QDial::sliderReleased, this, &ProgressWindow::limitDialIsReleased);

    resize(settings_.value(u"ProgressWindow/size"_s, QSize(617, 304)).toSize());
    move(settings_.value(u"ProgressWindow/position"_s, QPoint(300, 300)).toPoint());
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::showFigures(const ProgressFigures &figures)
{
    // The status is stored before drawing, so the button handlers compare against the state last
    // shown.
    status_ = figures.status;
    writeProgressFigures(*this, figures);
}

std::shared_ptr<DownloadSession> ProgressWindow::session() const { return main_window_.sessions().latest(gid_); }

void ProgressWindow::resumePushButtonPressed()
{
    // Resume acts only on a paused download: a click while "downloading" does nothing.
    if (status_ != u"paused"_s)
        return;
    // When no session comes back, nothing is sent.
    if (const auto running = session())
        running->downloadUnpause();
}

void ProgressWindow::pausePushButtonPressed()
{
    if (status_ != u"downloading"_s)
        return;
    if (const auto running = session())
        running->downloadPause();
}

void ProgressWindow::stopPushButtonPressed()
{
    // A shutdown that waits for this download is withdrawn first, whatever
    // the download does.
    after_download_->cancelRequest();
    // An already stopped download gets no command, but the shutdown request above is cancelled
    // anyway.
    if (status_ == u"stopped"_s)
        return;
    if (const auto running = session())
        running->downloadStop();
}

void ProgressWindow::limitDialIsChanged(int value) { limit_label->setText(speedLimitText(value)); }

void ProgressWindow::limitDialIsReleased()
{
    // The limit is sent only on release, not while the dial is dragged.
    if (const auto running = session())
        running->limitSpeed(limit_dial->value());
}

void ProgressWindow::changeIcon(const QString &theme) { setProgressIcons(*this, theme); }

void ProgressWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        ProgressWindow_Ui::keyPressEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent *event)
{
    // Every progress window uses the same settings keys, so the last one closed sets the geometry
    // the next one opens with.
    saveProgressGeometry(*this, settings_);
    hide();
    event->accept();
}

void installProgressWindowMaker(WindowMakers &makers)
{
    makers.progress = [](MainWindow &main_window, const QString &gid) -> ProgressView * {
        // Qt::Window makes it a separate top-level window while main_window, as its parent, still
        // owns it.
        auto *window = new ProgressWindow(main_window, gid, main_window.zelvaronix_setting, &main_window);
        window->setWindowFlag(Qt::Window);
        return window;
    };
}

}  // namespace zdm::gui
