#pragma once
// The multi-link form: a tab with the table of links (a check box and a
// file name per link) and the category to add them to, a tab with the
// options every link gets (proxy, credentials, folder, connections), and
// OK and Cancel. The text-import and plug-in queue dialogs are built on it.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSettings;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace zdm::gui {

class TextQueue_Ui : public QWidget {
    Q_OBJECT
public:
    explicit TextQueue_Ui(QSettings &settings, QWidget *parent = nullptr);

protected:
    QSettings &settings_;
    QTabWidget *queue_tabWidget = nullptr;

    // "Links"
    QWidget *links_tab = nullptr;
    QTableWidget *links_table = nullptr;
    QPushButton *select_all_pushButton = nullptr;
    QPushButton *deselect_all_pushButton = nullptr;
    QLabel *add_queue_label = nullptr;
    QComboBox *add_queue_comboBox = nullptr;

    // "Download Options"
    QWidget *options_tab = nullptr;
    QCheckBox *proxy_checkBox = nullptr;
    QFrame *proxy_frame = nullptr;
    QLabel *ip_label = nullptr;
    QLineEdit *ip_lineEdit = nullptr;
    QLabel *proxy_user_label = nullptr;
    QLineEdit *proxy_user_lineEdit = nullptr;
    QLabel *port_label = nullptr;
    QSpinBox *port_spinBox = nullptr;
    QLabel *proxy_pass_label = nullptr;
    QLineEdit *proxy_pass_lineEdit = nullptr;
    QRadioButton *http_radioButton = nullptr;
    QRadioButton *https_radioButton = nullptr;
    QRadioButton *socks5_radioButton = nullptr;
    QCheckBox *download_checkBox = nullptr;
    QFrame *download_frame = nullptr;
    QLabel *download_user_label = nullptr;
    QLineEdit *download_user_lineEdit = nullptr;
    QLabel *download_pass_label = nullptr;
    QLineEdit *download_pass_lineEdit = nullptr;
    QFrame *folder_frame = nullptr;
    QLabel *folder_label = nullptr;
    QLineEdit *download_folder_lineEdit = nullptr;
    QPushButton *folder_pushButton = nullptr;
    QCheckBox *folder_checkBox = nullptr;
    QLabel *connections_label = nullptr;
    QSpinBox *connections_spinBox = nullptr;

    // Below the tabs
    QPushButton *ok_pushButton = nullptr;
    QPushButton *cancel_pushButton = nullptr;

private:
    void buildLinksTab();
    void buildOptionsTab();
};

}  // namespace zdm::gui
