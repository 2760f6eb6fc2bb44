#pragma once
// The window that announces a completed download: its name, size, link and
// saved path, with buttons that open the file or show it in its folder, and
// "Don't show this message again.", which takes effect only through OK.

#include "forms/after_download_ui.h"
#include "storage/record.h"

class QCloseEvent;
class QKeyEvent;

namespace zdm::gui {

class MainWindow;
struct WindowMakers;

class AfterDownloadWindow : public AfterDownloadWindow_Ui {
    Q_OBJECT
public:
    // `dict_` holds the download's gid, link, file_name and size; the saved
    // path comes from its request record in the download database.
    AfterDownloadWindow(MainWindow &main_window, const Record &dict_, QSettings &settings, QWidget *parent = nullptr);

    void openFile();
    void openFolder();
    void okButtonPressed();
    void changeIcon(const QString &theme);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString savedFile() const;
};

// A tool tip that shows `text` as it is, never read as markup.
QString plainToolTip(const QString &text);

// Makes the main window open this window when a download completes.
void installAfterDownloadWindowMaker(WindowMakers &makers);

}  // namespace zdm::gui
