#pragma once
// What the add-link and properties dialogs need of the main window, on the
// test's own database: the download database and the thread list. Threads
// the dialogs start are waited for and deleted when the host goes.

#include "resource_tables.h"
#include "test_env.h"

#include "engine/session_host.h"
#include "resources/resources.h"
#include "settings/settings.h"
#include "storage/credential_store.h"
#include "storage/data_base.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace zdm::test {

class DialogTestHost final : public SessionHost {
public:
    DialogTestHost()
        : database_(makeScratchDir(QStringLiteral("db")) + QStringLiteral("/zelvaronix.db"),
                    std::make_shared<CredentialStore>(CredentialStore::Backend::EncryptedFile))
    {
        database_.createTables();
        temp_.createTables();
    }
    ~DialogTestHost() override
    {
        for (QThread *thread : std::as_const(threads_)) {
            thread->wait();
            delete thread;
        }
    }
    ZelvaronixDB &database() override { return database_; }
    TempDB &tempDatabase() override { return temp_; }
    void registerThread(QThread *thread) override { threads_.append(thread); }
    void notifySend(const QString &, const QString &, int, const QString &) override {}

    const QList<QThread *> &threads() const { return threads_; }
    // Waits until every thread started so far has ended.
    bool waitForThreads(int timeout_ms = 20000)
    {
        return waitUntil(
            [this] {
                QCoreApplication::processEvents();
                for (QThread *thread : std::as_const(threads_)) {
                    if (!thread->isFinished())
                        return false;
                }
                return true;
            },
            timeout_ms);
    }

private:
    ZelvaronixDB database_;
    TempDB temp_;
    QList<QThread *> threads_;
};

// A fresh settings store with the program's defaults.
inline std::unique_ptr<QSettings> freshSettings()
{
    auto settings = openSettings();
    settings->clear();
    fillDefaultSettings(*settings, returnDefaultSettings(QStyleFactory::keys()));
    return settings;
}

template <typename T>
T *child(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Every button, field, combo and tab widget has a name a screen reader can say.
inline void expectAccessibleNames(QWidget &window)
{
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget) ||
            qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget) ||
            qobject_cast<QTabWidget *>(widget)) {
            // The line inside a spin box or combo is spoken with its owner.
            if (qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) ||
                qobject_cast<QComboBox *>(widget->parentWidget()))
                continue;
            EXPECT_FALSE(widget->accessibleName().isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
    }
}

// Answers the next folder chooser that opens: picks `folder`, or cancels
// when `folder` is empty. Returns the chooser's title.
inline std::shared_ptr<QString> answerFolderChooser(const QString &folder)
{
    auto title = std::make_shared<QString>();
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, folder, title] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        timer->stop();
        timer->deleteLater();
        *title = chooser->windowTitle();
        if (folder.isEmpty()) {
            chooser->reject();
        } else {
            // The folder typed whole into the chooser's name line, as a
            // person may do it.
            chooser->setDirectory(folder);
            if (auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(folder);
            static_cast<QDialog *>(chooser)->accept();
        }
    });
    timer->start(20);
    return title;
}

// Answers the next message box that opens while `owner` lives with its
// default button; returns its text once it came.
inline std::shared_ptr<QString> answerMessageBox(QObject *owner)
{
    auto asked = std::make_shared<QString>();
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        *asked = box->text();
        box->accept();
    });
    timer->start(20);
    return asked;
}

// Pictures of the window under both colour schemes, as
// build/screenshots/<name>-<light|dark>.png.
inline void screenshots(QWidget &window, const QString &name)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    for (const auto &[scheme, tag] : {std::pair{"Light Fusion", "light"}, std::pair{"Dark Fusion", "dark"}}) {
        gui::applyColorScheme(*app, QString::fromLatin1(scheme));
        window.show();
        QCoreApplication::processEvents();
        // Nothing is cut: every visible button is as wide as its text and icon need.
        for (const QPushButton *button : window.findChildren<QPushButton *>()) {
            if (button->isVisible()) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << scheme << " " << button->text().toStdString();
            }
        }
        const QString path = screenshotFolder() + QStringLiteral("/%1-%2.png").arg(name, QLatin1String(tag));
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    }
    app->setStyleSheet(QString());
}

}  // namespace zdm::test
