#pragma once
// The progress window of one running download: the figures the status poll
// writes into it, a bar that moves smoothly, Resume, Pause and Stop, the
// speed dial and the "After download" shutdown. It holds no download state
// of its own; its buttons act on the download's session in the main
// window's list of running sessions.

#include "forms/progress_ui.h"
#include "mainwindow/progress_view.h"

#include <memory>

class QCloseEvent;
class QKeyEvent;

namespace zdm {
class DownloadSession;
}

namespace zdm::gui {

class AfterDownloadShutdown;
struct WindowMakers;

class ProgressWindow : public ProgressWindow_Ui, public ProgressView {
    Q_OBJECT
public:
    ProgressWindow(MainWindow &main_window, const QString &gid, QSettings &settings, QWidget *parent = nullptr);
    ~ProgressWindow() override;

    // ProgressView
    QWidget *window() override { return this; }
    void showFigures(const ProgressFigures &figures) override;

    QString gid() const { return gid_; }
    // The last status the poll wrote; empty before the first poll.
    QString status() const { return status_; }
    AfterDownloadShutdown &afterDownload() { return *after_download_; }

    void resumePushButtonPressed();
    void pausePushButtonPressed();
    void stopPushButtonPressed();
    void limitDialIsChanged(int value);
    void limitDialIsReleased();
    void changeIcon(const QString &theme);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The running session of this download, or null once it has ended.
    std::shared_ptr<DownloadSession> session() const;

    MainWindow &main_window_;
    QString gid_;
    QString status_;
    AfterDownloadShutdown *after_download_;
};

// The dial's label for a dial value.
QString speedLimitText(int value);

// What both progress windows do: write a poll's figures into the labels,
// the bar, the title and the buttons; take the icons of a theme; keep the
// size and position under the "ProgressWindow" keys.
void writeProgressFigures(ProgressWindow_Ui &window, const ProgressFigures &figures);
void setProgressIcons(ProgressWindow_Ui &window, const QString &theme);
void saveProgressGeometry(QWidget &window, QSettings &settings);

// Makes the main window open these windows for its downloads.
void installProgressWindowMaker(WindowMakers &makers);

}  // namespace zdm::gui
