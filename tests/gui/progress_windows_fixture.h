#pragma once
// The progress windows and the after-download dialog on a real main window:
// a session that records what its buttons ask of it, an answerer for the
// password prompts, stand-in programs first on PATH, pictures under each
// colour scheme, and the accessible-name check.

#include "main_window_fixture.h"
#include "resource_tables.h"

#include "dialogs/after_download_shutdown.h"
#include "engine/download_session.h"
#include "resources/resources.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDial>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <deque>
#include <mutex>

namespace zdm::test {

// A status record of a running download as the poll hands it over.
inline Record sampleStatus(const QString &gid, const QString &file_name, const QString &status,
                           const QString &percent)
{
    return Record{{QStringLiteral("gid"), gid},
                  {QStringLiteral("file_name"), file_name},
                  {QStringLiteral("status"), status},
                  {QStringLiteral("size"), QStringLiteral("12 MiB")},
                  {QStringLiteral("downloaded_size"), QStringLiteral("4 MiB")},
                  {QStringLiteral("percent"), percent},
                  {QStringLiteral("connections"), QStringLiteral("4")},
                  {QStringLiteral("rate"), QStringLiteral("1 MiB/s")},
                  {QStringLiteral("estimate_time_left"), QStringLiteral("8s")},
                  {QStringLiteral("link"), QStringLiteral("http://127.0.0.1/") + file_name}};
}

// A session that runs nothing and records the calls it receives.
class RecordingSession final : public DownloadSession {
public:
    explicit RecordingSession(QString gid) : gid_(std::move(gid)) {}
    void start() override {}
    Record tellStatus() const override
    {
        return Record{{QStringLiteral("gid"), gid_}, {QStringLiteral("status"), QStringLiteral("waiting")}};
    }
    void downloadPause() override { note(QStringLiteral("pause")); }
    void downloadUnpause() override { note(QStringLiteral("unpause")); }
    void downloadStop() override { note(QStringLiteral("stop")); }
    void limitSpeed(int value) override { note(QStringLiteral("limit %1").arg(value)); }
    bool closeStatus() const override { return false; }

    QStringList calls() const
    {
        const std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    void note(const QString &call)
    {
        const std::lock_guard lock(mutex_);
        calls_ << call;
    }
    const QString gid_;
    mutable std::mutex mutex_;
    QStringList calls_;
};

// Answers each password prompt in turn: a text is typed and confirmed, no
// value cancels. Remembers the prompts it saw.
class PasswordAnswers {
public:
    explicit PasswordAnswers(std::deque<std::optional<QString>> answers) : answers_(std::move(answers))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    bool allGiven() const { return answers_.empty(); }
    QStringList prompts;
    QStringList titles;
    bool hidden_input = true;

private:
    void answer()
    {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr || answers_.empty())
            return;
        prompts << dialog->labelText();
        titles << dialog->windowTitle();
        hidden_input = hidden_input && dialog->textEchoMode() == QLineEdit::Password;
        const std::optional<QString> answer = answers_.front();
        answers_.pop_front();
        if (answer) {
            dialog->setTextValue(*answer);
            dialog->accept();
        } else {
            dialog->reject();
        }
    }
    std::deque<std::optional<QString>> answers_;
    QTimer timer_;
};

// Every button, check box, combo box, dial and line has a name.
inline void expectAccessibleNames(QWidget &window)
{
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget) ||
            qobject_cast<QDial *>(widget) || qobject_cast<QLineEdit *>(widget)) {
            EXPECT_FALSE(widget->accessibleName().isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
    }
}

// build/screenshots/<name>-light.png and <name>-dark.png.
inline void takeScreenshots(QWidget &window, const QString &name)
{
    auto &app = static_cast<QApplication &>(*QCoreApplication::instance());
    for (const auto &[scheme, tag] :
         {std::pair{QStringLiteral("Light Fusion"), QStringLiteral("light")},
          std::pair{QStringLiteral("Dark Fusion"), QStringLiteral("dark")}}) {
        gui::applyColorScheme(app, scheme);
        window.show();
        QCoreApplication::processEvents();
        const QString path = screenshotFolder() + u'/' + name + u'-' + tag + QStringLiteral(".png");
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    }
    app.setStyleSheet(QString());
}

class ProgressWindowsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        settings_->setValue(QStringLiteral("settings/sound"), QStringLiteral("no"));
        settings_->setValue(QStringLiteral("settings/notification"), QStringLiteral("QT notification"));
        settings_->sync();
        // Nothing here may reach the real sudo, poweroff or desktop.
        for (const char *name : {"poweroff", "shutdown", "xdg-open", "xdg-mime"})
            stand_ins_.add(QString::fromLatin1(name));
    }

    // A stand-in sudo that accepts only `password` on its standard input.
    QString acceptingSudo(const QString &password)
    {
        stand_ins_.add(QStringLiteral("sudo"),
                       QStringLiteral("IFS= read -r given; [ \"$given\" = '%1' ]").arg(password));
        return stand_ins_.folder() + QStringLiteral("/sudo");
    }

    static QList<gui::ShutDownThread *> shutdownThreads(gui::MainWindow &window)
    {
        QList<gui::ShutDownThread *> found;
        for (QThread *thread : window.threadPool().snapshot()) {
            if (auto *shutdown = qobject_cast<gui::ShutDownThread *>(thread))
                found << shutdown;
        }
        return found;
    }

    StandInPath stand_ins_;
};

}  // namespace zdm::test
