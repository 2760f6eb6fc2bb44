/*
 * Carries out the after-download shutdown option. The object listens to its check box, combo box
 * and Apply button, asks for the administrator password, tests it by running sudo with it on
 * standard input, and on success starts a ShutDownThread that calls shutDown for the download's or
 * queue's row. One test runs at a time: process_ marks it, and testing() reads it. The password is
 * kept in password_ only until the test ends; it is wiped when no shutdown follows and again on
 * destruction. Unchecking the box marks the row canceled in the temporary database.
 */
#include "dialogs/after_download_shutdown.h"

#include "desktop/shutdown.h"
#include "mainwindow/main_window.h"
#include "mainwindow/process_state.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QInputDialog>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <thread>
#include <utility>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// The shutdown flag is checked at least every 50 ms, so a program that is leaving waits at most
// about one slice.
constexpr std::chrono::milliseconds kSleepSlice{50};
// sudo waits a moment after a wrong password; one that never answers is
// taken as a wrong password.
constexpr int kTestTimeoutMs = 30000;

// Overwrites every character with zero before emptying the string.
void wipe(QString &password)
{
    password.fill(QChar(u'\0'));
    password.clear();
}

}  // namespace

// Returns false as soon as shutdown_notification is nonzero at the start of a slice. For example,
// 120 ms sleeps 50, 50 and then 20 ms, checking the flag before each slice; a final check decides
// the result once the full time has passed.
bool sleepWhileRunning(std::chrono::milliseconds time)
{
    while (time.count() > 0) {
        if (shutdown_notification.load() != 0)
            return false;
        const auto slice = std::min(time, kSleepSlice);
        std::this_thread::sleep_for(slice);
        time -= slice;
    }
    return shutdown_notification.load() == 0;
}

ShutDownThread::ShutDownThread(SessionHost &host, QString gid, QString category, QString password, QObject *parent)
    : QThread(parent), host_(host), gid_(std::move(gid)), category_(std::move(category)),
      password_(std::move(password))
{
}

void ShutDownThread::run()
{
    try {
        // std::exchange moves the password out of the member, so the thread no longer holds it
        // once shutDown has it. Any exception is logged, and the thread ends.
        shutDown(host_, gid_, category_, std::exchange(password_, QString()), sleepWhileRunning);
    } catch (const std::exception &e) {
        sendToLog(u"The shutdown request ended with an error: "_s + QString::fromUtf8(e.what()), u"ERROR");
    }
}

// Parented to the window, so it is destroyed with it; sudo_program_ starts as systemSudo() and can
// be replaced through setSudoProgram before Apply is pressed.
AfterDownloadShutdown::AfterDownloadShutdown(MainWindow &main_window, QWidget &window, AfterDownloadWidgets widgets,
                                             QString gid, QString category)
    : QObject(&window), main_window_(main_window), window_(window), widgets_(widgets), gid_(std::move(gid)),
      category_(std::move(category)), sudo_program_(systemSudo())
{
    connect(widgets_.check_box, &QCheckBox::toggled, this, &AfterDownloadShutdown::afterCheckBoxToggled);
    connect(widgets_.combo_box, &QComboBox::currentIndexChanged, this, &AfterDownloadShutdown::afterComboBoxChanged);
    connect(widgets_.apply, &QPushButton::clicked, this, &AfterDownloadShutdown::afterPushButtonPressed);
}

AfterDownloadShutdown::~AfterDownloadShutdown()
{
    if (process_) {
        // Disconnected first, so the killed process's finished signal cannot reach passwordTested
        // on an object being destroyed; then it waits up to one second.
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished(1000);
    }
    wipe(password_);
}

void AfterDownloadShutdown::afterCheckBoxToggled(bool checked)
{
    widgets_.frame->setEnabled(checked);
    if (checked) {
        // A withdrawn request may be made again, once the last one has ended.
        widgets_.apply->setEnabled(!testing() && !shutdown_thread_);
    } else {
        cancelRequest();
    }
}

// Choosing another action makes Apply available again.
void AfterDownloadShutdown::afterComboBoxChanged(int) { widgets_.apply->setEnabled(true); }

void AfterDownloadShutdown::afterPushButtonPressed()
{
    // Disabled first, so repeated clicks cannot start a second test; a press during a running test
    // does nothing more.
    widgets_.apply->setEnabled(false);
    if (testing())
        return;
#if defined(Q_OS_WIN)
    // No password is asked here; startShutdown gets an empty one.
    startShutdown(QString());
#else
    askForPassword(QStringLiteral("Please enter root password:"));
#endif
}

void AfterDownloadShutdown::cancelRequest()
{
    try {
        // An empty category selects the single-download row by gid; otherwise the queue row of
        // that name is updated. A failure is only logged.
        if (category_.isEmpty())
            main_window_.tempDatabase().updateSingleTable(Record{{u"gid"_s, gid_}, {u"shutdown"_s, u"canceled"_s}});
        else
            main_window_.tempDatabase().updateQueueTable(
                Record{{u"category"_s, category_}, {u"shutdown"_s, u"canceled"_s}});
    } catch (const std::exception &e) {
        sendToLog(u"The shutdown request could not be withdrawn: "_s + QString::fromUtf8(e.what()), u"ERROR");
    }
}

void AfterDownloadShutdown::askForPassword(const QString &prompt)
{
    bool ok = false;
    QString password =
        QInputDialog::getText(&window_, QStringLiteral("PassWord"), prompt, QLineEdit::Password, QString(), &ok);
    // Cancel, or a box unchecked while the dialog was open, drops the typed password. Unchecking a
    // checked box here also withdraws the request through afterCheckBoxToggled.
    if (!ok || !widgets_.check_box->isChecked()) {
        wipe(password);
        widgets_.check_box->setChecked(false);
        return;
    }
    testPassword(std::move(password));
}

void AfterDownloadShutdown::testPassword(QString password)
{
    password_ = std::move(password);
    auto *process = new QProcess(this);
    // Set before the missing-sudo check, so that testImpossible ends this process through endTest
    // like any other failed test.
    process_ = process;
    process->setProgram(sudo_program_);
    // -S makes sudo read the password from standard input; echo only prints, and its output goes
    // to the null device, so exit code 0 tells that sudo accepted the password.
    process->setArguments({u"-S"_s, u"echo"_s, u"hello"_s});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, [this](int exit_code, QProcess::ExitStatus status) {
        // A crash, or a kill by the timeout, counts as a wrong password, just like a nonzero exit
        // code.
        passwordTested(status == QProcess::NormalExit && exit_code == 0);
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failed start is handled here; other errors still end in finished.
        if (error == QProcess::FailedToStart)
            testImpossible();
    });
    if (sudo_program_.isEmpty()) {
        testImpossible();
        return;
    }
    // A child of the process, so it is deleted with it; after 30 s it kills sudo, and the
    // resulting crash exit is read as a wrong password.
    auto *timeout = new QTimer(process);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, process, &QProcess::kill);
    process->start(QIODevice::WriteOnly);
    // sudo reads one line, hence the newline.
    QByteArray line = password_.toUtf8() + '\n';
    process->write(line);
    // Zeroes the local byte copy once it has been written.
    line.fill('\0');
    // Ends sudo's input, so it does not wait for more input after the password line.
    process->closeWriteChannel();
    timeout->start(kTestTimeoutMs);
}

void AfterDownloadShutdown::passwordTested(bool accepted)
{
    // Taken out of the member first, so password_ is empty on every branch below.
    QString password = std::exchange(password_, QString());
    endTest();
    // The box was unchecked while the test ran: the result is dropped.
    if (!widgets_.check_box->isChecked()) {
        wipe(password);
        return;
    }
    if (accepted) {
        startShutdown(std::move(password));
        return;
    }
    wipe(password);
    // Asked from the event loop, not from inside the finished process's signal.
    QMetaObject::invokeMethod(
        this, [this] { askForPassword(QStringLiteral("Wrong Password!\nPlease try again.")); },
        Qt::QueuedConnection);
}

void AfterDownloadShutdown::endTest()
{
    // Disconnected, so no later signal reaches this object. deleteLater is used because this runs
    // from inside the process's own finished handler.
    if (process_) {
        process_->disconnect(this);
        process_->deleteLater();
    }
    // Makes testing() false, which lets Apply be enabled again.
    process_ = nullptr;
}

void AfterDownloadShutdown::testImpossible()
{
    sendToLog(u"The administrator password could not be tested: sudo did not start"_s, u"ERROR");
    // The message stays for 10000 ms and is shown with the failure sign.
    main_window_.notifySend(QCoreApplication::translate("progress_src_ui_tr", "Shutdown is not possible"),
                            QCoreApplication::translate("progress_src_ui_tr", "sudo was not found"), 10000,
                            Sign::fail);
    endTest();
    wipe(password_);
    // If the box was checked, unchecking it also withdraws the request through cancelRequest.
    widgets_.check_box->setChecked(false);
}

void AfterDownloadShutdown::startShutdown(QString password)
{
    // Parented to the main window rather than this object, so the thread outlives the progress
    // window; shutdown_thread_ is a QPointer and becomes null if the thread object is deleted.
    auto *thread = new ShutDownThread(main_window_, gid_, category_, std::move(password), &main_window_);
    main_window_.registerThread(thread);
    shutdown_thread_ = thread;
    // When the thread ends, Apply is offered again only if the option is still checked and no test
    // is running.
    connect(thread, &QThread::finished, this, [this] {
        if (widgets_.check_box->isChecked() && !testing())
            widgets_.apply->setEnabled(true);
    });
    thread->start();
}

}  // namespace zdm::gui
