/*
 * Builds the progress window of a download: an information tab of labels, an options tab with a
 * speed dial and an after-download choice, a progress bar, and resume, pause and stop buttons. The
 * bar moves smoothly through UpdateProgressBarThread. setValueSmoothly asks the thread to walk
 * from the current value to the target one unit at a time. The thread emits each step over a
 * queued connection, and takeStep applies a step only if its generation still matches the
 * thread's, so values from an overtaken move are dropped. Only one move runs at a time; a request
 * made while one is running is refused.
 */
#include "forms/progress_ui.h"

#include "forms/form_builders.h"
#include "mainwindow/main_window.h"
#include "mainwindow/process_state.h"
#include "mainwindow/session_registry.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace zdm::gui {

UpdateProgressBarThread::UpdateProgressBarThread(QObject *parent) : QThread(parent) {}

// Returns false and drops the request while a move is in progress. The atomic exchange both tests
// and claims the lock, so two callers cannot both start a move.
bool UpdateProgressBarThread::animate(int from, int to)
{
    if (update_lock_.exchange(true))
        return false;
    // The lock of the last move is released just before its thread ends;
    // until it has ended it cannot start again.
    if (isRunning()) {
        update_lock_.store(false);
        return false;
    }
    from_ = from;
    to_ = to;
    // Taken here, not in run(): a bar set directly before the thread gets
    // going has already overtaken this move.
    run_generation_ = generation_.load();
    start();
    return true;
}

// The whole move takes about 100 ms, plus signal and sleep overhead, whatever its length. Example:
// from 20 to 70 gives a distance of 50, a pause of 2000 µs and 50 steps of +1. std::max keeps a
// zero distance from dividing by zero. The loop also stops early when the generation changes or
// shutdown_notification is non-zero.
void UpdateProgressBarThread::run()
{
    const int generation = run_generation_;
    const int distance = to_ - from_;
    const int step = distance < 0 ? -1 : 1;
    const auto pause = std::chrono::microseconds(100000) / std::max(1, std::abs(distance));
    for (int value = from_; value != to_;) {
        if (generation_.load() != generation || shutdown_notification.load() != 0)
            break;
        value += step;
        // Emitted from the worker thread; the queued connection set up in MyProgressBar delivers
        // it to the GUI thread.
        Q_EMIT UPDATEPROGRESSBAR(value, generation);
        std::this_thread::sleep_for(pause);
    }
    // Released on every exit path, including an early break, so the next animate can start once
    // the thread has finished.
    update_lock_.store(false);
}

// The thread is parented to thread_owner rather than to the bar and is added to `threads`.
MyProgressBar::MyProgressBar(QObject &thread_owner, ThreadRegistry &threads, QWidget *parent)
    : QProgressBar(parent), animation_(new UpdateProgressBarThread(&thread_owner))
{
    setRange(0, 100);
    setValue(0);
    threads.add(animation_);
    connect(animation_, &UpdateProgressBarThread::UPDATEPROGRESSBAR, this, &MyProgressBar::takeStep,
            Qt::QueuedConnection);
}

// The range is restored because showBusyIndicator sets it to 0..0. A target of 100 abandons any
// running move and is set at once instead of animated. If a move is already running, animate
// refuses this target and the request is dropped.
void MyProgressBar::setValueSmoothly(int value)
{
    setRange(0, 100);
    if (value == 100) {
        animation_->abandon();
        setValue(100);
        return;
    }
    // QProgressBar reports minimum − 1 after a reset, so the value is clamped at 0 to start the
    // walk inside the range.
    const int current = std::max(this->value(), 0);
    if (current != value)
        animation_->animate(current, value);
}

// Abandons any running move, then sets a 0..0 range, which QProgressBar draws as a busy indicator
// with no percentage.
void MyProgressBar::showBusyIndicator()
{
    animation_->abandon();
    setRange(0, 0);
}

void MyProgressBar::takeStep(int value, int generation)
{
    // Steps from a move that has since been abandoned or overtaken carry an old generation and are
    // ignored.
    if (generation == animation_->generation())
        setValue(value);
}

using form::addButton;
using form::addLabel;

// main_window is both the parent of the bar's animation thread and the provider of the pool that
// registers it.
ProgressWindow_Ui::ProgressWindow_Ui(QSettings &settings, MainWindow &main_window, QWidget *parent)
    : QWidget(parent), settings_(settings)
{
    setObjectName(QStringLiteral("ProgressWindow_Ui"));
    applyLocale(*this, settings_);
    setMinimumSize(595, 284);
    setWindowTitle(progress_ui_tr::tr("Zelvaronix Download Manager"));
    setWindowIcon(windowIcon());

    verticalLayout = new QVBoxLayout(this);
    progress_tabWidget = new QTabWidget(this);
    progress_tabWidget->setObjectName(QStringLiteral("progress_tabWidget"));
    progress_tabWidget->setAccessibleName(progress_ui_tr::tr("Download Information"));

    information_tab = new QWidget(progress_tabWidget);
    information_tab->setObjectName(QStringLiteral("information_tab"));
    auto *information = new QVBoxLayout(information_tab);
    link_label = addLabel(information_tab, information, "link_label", progress_ui_tr::tr("Link: "));
    status_label = addLabel(information_tab, information, "status_label", progress_ui_tr::tr("Status: "));
    downloaded_label = addLabel(information_tab, information, "downloaded_label", progress_ui_tr::tr("Downloaded:"));
    rate_label = addLabel(information_tab, information, "rate_label", progress_ui_tr::tr("Transfer rate: "));
    time_label = addLabel(information_tab, information, "time_label", progress_ui_tr::tr("Estimated time left:"));
    connections_label =
        addLabel(information_tab, information, "connections_label", progress_ui_tr::tr("Number of connections: "));
    progress_tabWidget->addTab(information_tab, progress_ui_tr::tr("Download Information"));

    options_tab = new QWidget(progress_tabWidget);
    options_tab->setObjectName(QStringLiteral("options_tab"));
    auto *options = new QHBoxLayout(options_tab);

    limit_frame = new QFrame(options_tab);
    limit_frame->setObjectName(QStringLiteral("limit_frame"));
    auto *limit = new QVBoxLayout(limit_frame);
    limit->setContentsMargins(11, 11, 11, 11);
    limit_dial = new QDial(limit_frame);
    limit_dial->setObjectName(QStringLiteral("limit_dial"));
    limit_dial->setNotchesVisible(true);
    // The dial runs from 0 to 10 and starts at 10, matching the initial "Speed : Maximum" label.
    limit_dial->setRange(0, 10);
    limit_dial->setValue(10);
    limit_dial->setAccessibleName(QStringLiteral("Speed"));
    limit->addWidget(limit_dial);
    limit_label = new QLabel(QStringLiteral("Speed : Maximum"), limit_frame);
    limit_label->setObjectName(QStringLiteral("limit_label"));
    limit_label->setAlignment(Qt::AlignCenter);
    limit->addWidget(limit_label);
    options->addWidget(limit_frame);

    auto *after = new QVBoxLayout();
    after->setContentsMargins(11, 11, 11, 11);
    after_checkBox = new QCheckBox(progress_ui_tr::tr("After download"), options_tab);
    after_checkBox->setObjectName(QStringLiteral("after_checkBox"));
    after_checkBox->setAccessibleName(after_checkBox->text());
    after->addWidget(after_checkBox);
    after_frame = new QFrame(options_tab);
    after_frame->setObjectName(QStringLiteral("after_frame"));
    // The after-download frame starts disabled; nothing in this constructor enables it.
    after_frame->setEnabled(false);
    auto *after_row = new QVBoxLayout(after_frame);
    after_comboBox = new QComboBox(after_frame);
    after_comboBox->setObjectName(QStringLiteral("after_comboBox"));
    after_comboBox->addItem(progress_ui_tr::tr("Shut Down"));
    after_comboBox->setAccessibleName(progress_ui_tr::tr("After download"));
    after_row->addWidget(after_comboBox);
    after_pushButton = new QPushButton(progress_ui_tr::tr("Apply"), after_frame);
    after_pushButton->setObjectName(QStringLiteral("after_pushButton"));
    after_pushButton->setAccessibleName(after_pushButton->text());
    after_row->addWidget(after_pushButton);
    after->addWidget(after_frame);
    after->addStretch(1);
    options->addLayout(after);
    progress_tabWidget->addTab(options_tab, progress_ui_tr::tr("Download Options"));
    progress_tabWidget->setCurrentWidget(information_tab);
    verticalLayout->addWidget(progress_tabWidget);

    download_progressBar = new MyProgressBar(main_window, main_window.threadPool(), this);
    download_progressBar->setObjectName(QStringLiteral("download_progressBar"));
    download_progressBar->setTextVisible(true);
    download_progressBar->setAlignment(Qt::AlignCenter);
    download_progressBar->setFormat(QStringLiteral("%p%"));
    verticalLayout->addWidget(download_progressBar);

    // The theme prefix read from the settings picks the icons for the three buttons below.
    const QString prefix = iconPrefix(settings_);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    resume_pushButton =
        addButton(this, buttons, "resume_pushButton", progress_ui_tr::tr("Resume"), prefix, QStringLiteral("play"));
    pause_pushButton =
        addButton(this, buttons, "pause_pushButton", progress_ui_tr::tr("Pause"), prefix, QStringLiteral("pause"));
    stop_pushButton =
        addButton(this, buttons, "stop_pushButton", progress_ui_tr::tr("Stop"), prefix, QStringLiteral("stop"));
    verticalLayout->addLayout(buttons);
}

}  // namespace zdm::gui
