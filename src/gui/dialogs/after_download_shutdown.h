#pragma once
// The "After download" option of the progress windows: shut the computer
// down when this download (or this video-and-audio job) ends.
//
// Checking the box enables its frame; unchecking it withdraws the request.
// "Apply" asks for the administrator password (except on Windows), tests it
// with "sudo -S echo hello" in the background, asks again while it is
// wrong, and hands a right one to a ShutDownThread. The password lives only
// in memory, on its way to sudo's standard input; it is never logged or
// shown.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <chrono>

class QCheckBox;
class QFrame;
class QComboBox;
class QProcess;
class QPushButton;
class QWidget;

namespace zdm {
class SessionHost;
}

namespace zdm::gui {

class MainWindow;

// Sleeps in short slices; false as soon as the program is leaving, so that
// the exit never waits for a shutdown request.
bool sleepWhileRunning(std::chrono::milliseconds time);

// Runs shutDown for a download's row (`category` empty) or a queue's or
// job's row, then ends.
class ShutDownThread : public QThread {
    Q_OBJECT
public:
    ShutDownThread(SessionHost &host, QString gid, QString category, QString password, QObject *parent = nullptr);

protected:
    void run() override;

private:
    SessionHost &host_;
    const QString gid_;
    const QString category_;
    QString password_;
};

struct AfterDownloadWidgets {
    QCheckBox *check_box;
    QFrame *frame;
    QComboBox *combo_box;
    QPushButton *apply;
};

class AfterDownloadShutdown : public QObject {
    Q_OBJECT
public:
    // The request lives in the row of `gid` in the single-download table,
    // or, when `category` is given, in the queue table's row of that name.
    AfterDownloadShutdown(MainWindow &main_window, QWidget &window, AfterDownloadWidgets widgets, QString gid,
                          QString category);
    ~AfterDownloadShutdown() override;

    void afterCheckBoxToggled(bool checked);
    void afterComboBoxChanged(int index);
    void afterPushButtonPressed();
    // Sets the row's "shutdown" to "canceled": a waiting shutdown ends
    // without shutting down.
    void cancelRequest();

    // The program that tests the password (systemSudo() by default).
    void setSudoProgram(const QString &program) { sudo_program_ = program; }
    // The password is being tested.
    bool testing() const { return process_ != nullptr; }

private:
    void askForPassword(const QString &prompt);
    void testPassword(QString password);
    void passwordTested(bool accepted);
    // sudo is missing or did not start: the request is dropped, and said so.
    void testImpossible();
    void startShutdown(QString password);
    void endTest();

    MainWindow &main_window_;
    QWidget &window_;
    AfterDownloadWidgets widgets_;
    const QString gid_;
    const QString category_;
    QString sudo_program_;
    QPointer<QProcess> process_;
    QString password_;
    QPointer<QThread> shutdown_thread_;
};

}  // namespace zdm::gui
