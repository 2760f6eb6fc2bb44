#pragma once
// The progress window's form: two tabs (the download's figures, and the
// speed dial with the "After download" option), the percentage bar and the
// Resume, Pause and Stop buttons. The job window's form builds on it.

#include <QProgressBar>
#include <QThread>
#include <QWidget>

#include <atomic>

class QCheckBox;
class QComboBox;
class QDial;
class QFrame;
class QLabel;
class QPushButton;
class QSettings;
class QTabWidget;
class QVBoxLayout;

namespace zdm::gui {

class ThreadRegistry;

// Moves a progress bar towards a value in single-point steps, about 0.1 s
// for the whole way, on a thread of its own. One bar has one such thread,
// started again for every move; a move is refused while one runs.
class UpdateProgressBarThread : public QThread {
    Q_OBJECT
public:
    explicit UpdateProgressBarThread(QObject *parent = nullptr);

    // Takes the update lock and starts a move from `from` to `to`; false
    // (nothing started) while the lock is held.
    bool animate(int from, int to);
    // Ends the running move: the bar was set some other way meanwhile, so
    // its target may never be reached. Steps already sent carry an older
    // number and are dropped by the bar.
    void abandon() { generation_.fetch_add(1); }
    int generation() const { return generation_.load(); }
    bool locked() const { return update_lock_.load(); }

Q_SIGNALS:
    void UPDATEPROGRESSBAR(int value, int generation);

protected:
    void run() override;

private:
    std::atomic<bool> update_lock_{false};
    std::atomic<int> generation_{0};
    int from_ = 0;
    int to_ = 0;
    int run_generation_ = 0;
};

// A percentage bar that moves smoothly, or shows Qt's busy animation while
// nothing is known. Its animation thread belongs to `thread_owner` (the
// main window), which keeps it in `threads` so that exit waits for it.
class MyProgressBar : public QProgressBar {
    Q_OBJECT
public:
    MyProgressBar(QObject &thread_owner, ThreadRegistry &threads, QWidget *parent = nullptr);

    // 100 at once; another value in single steps unless a move is running
    // (the next poll brings a newer value).
    void setValueSmoothly(int value);
    // Minimum and maximum 0: the busy animation.
    void showBusyIndicator();
    bool animating() const { return animation_->locked(); }

private:
    void takeStep(int value, int generation);

    UpdateProgressBarThread *animation_;
};

class MainWindow;

class ProgressWindow_Ui : public QWidget {
    Q_OBJECT
public:
    ProgressWindow_Ui(QSettings &settings, MainWindow &main_window, QWidget *parent = nullptr);

    // The widgets, open to the windows built on the form and to the
    // functions both progress windows share.
    QVBoxLayout *verticalLayout = nullptr;
    QTabWidget *progress_tabWidget = nullptr;
    QWidget *information_tab = nullptr;
    QLabel *link_label = nullptr;
    QLabel *status_label = nullptr;
    QLabel *downloaded_label = nullptr;
    QLabel *rate_label = nullptr;
    QLabel *time_label = nullptr;
    QLabel *connections_label = nullptr;
    QWidget *options_tab = nullptr;
    QFrame *limit_frame = nullptr;
    QDial *limit_dial = nullptr;
    QLabel *limit_label = nullptr;
    QCheckBox *after_checkBox = nullptr;
    QFrame *after_frame = nullptr;
    QComboBox *after_comboBox = nullptr;
    QPushButton *after_pushButton = nullptr;
    MyProgressBar *download_progressBar = nullptr;
    QPushButton *resume_pushButton = nullptr;
    QPushButton *pause_pushButton = nullptr;
    QPushButton *stop_pushButton = nullptr;

protected:
    QSettings &settings_;
};

}  // namespace zdm::gui
