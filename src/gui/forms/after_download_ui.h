#pragma once
// The after-download dialog's form: what was downloaded and where it is,
// the buttons that open the file or its folder, and the check box that
// switches the dialog off.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QVBoxLayout;

namespace zdm::gui {

class AfterDownloadWindow_Ui : public QWidget {
    Q_OBJECT
public:
    explicit AfterDownloadWindow_Ui(QSettings &settings, QWidget *parent = nullptr);

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *complete_label = nullptr;
    QLabel *file_name_label = nullptr;
    QLabel *size_label = nullptr;
    QLabel *checksum_label = nullptr;
    QLabel *link_label = nullptr;
    QLineEdit *link_lineEdit = nullptr;
    QLabel *save_as_label = nullptr;
    QLineEdit *save_as_lineEdit = nullptr;
    QPushButton *open_pushButtun = nullptr;
    QPushButton *open_folder_pushButtun = nullptr;
    QPushButton *ok_pushButton = nullptr;
    QCheckBox *dont_show_checkBox = nullptr;

protected:
    QSettings &settings_;
};

}  // namespace zdm::gui
