/*
 * Declares every widget of the form as a protected pointer, null until the constructor's build
 * steps assign it, so classes deriving from the form can reach and wire the widgets. The
 * constructor runs the private build methods once each, one per tab and then the button row. The
 * form keeps only a reference to the settings it takes its locale and icon prefix from.
 */
#pragma once
// The add-link form: four tabs (link, proxy, more options, advanced options)
// and a right-aligned row of buttons. The add-link dialog and the properties
// dialog are both built on it.

#include "forms/customized_widgets.h"

#include <QWidget>

// Forward declarations are enough because the header holds only pointers; the source file includes
// the full classes.
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSettings;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

namespace zdm::gui {

class AddLinkWindow_Ui : public QWidget {
    Q_OBJECT
public:
    explicit AddLinkWindow_Ui(QSettings &settings, QWidget *parent = nullptr);

protected:
    // Held by reference, so the QSettings object must outlive the form.
    QSettings &settings_;
    // Holds the tab widget and, below it, the button row.
    QVBoxLayout *window_verticalLayout = nullptr;
    QTabWidget *add_link_tabWidget = nullptr;

    // "Link"
    QWidget *link_tab = nullptr;
    QVBoxLayout *link_verticalLayout = nullptr;
    QHBoxLayout *link_horizontalLayout = nullptr;
    QHBoxLayout *change_name_horizontalLayout = nullptr;
    QLabel *link_label = nullptr;
    QLineEdit *link_lineEdit = nullptr;
    QCheckBox *change_name_checkBox = nullptr;
    QLineEdit *change_name_lineEdit = nullptr;
    // Frames the category label and combo box together.
    QFrame *queue_frame = nullptr;
    QLabel *add_queue_label = nullptr;
    QComboBox *add_queue_comboBox = nullptr;
    // Starts with no text.
    QLabel *size_label = nullptr;

    // "Proxy"
    QWidget *proxy_tab = nullptr;
    QCheckBox *proxy_checkBox = nullptr;
    // Starts with no text.
    QLabel *detect_proxy_label = nullptr;
    QPushButton *detect_proxy_pushButton = nullptr;
    QFrame *proxy_frame = nullptr;
    QLabel *ip_label = nullptr;
    QLineEdit *ip_lineEdit = nullptr;
    QLabel *port_label = nullptr;
    QSpinBox *port_spinBox = nullptr;
    QLabel *proxy_user_label = nullptr;
    QLineEdit *proxy_user_lineEdit = nullptr;
    QLabel *proxy_pass_label = nullptr;
    QLineEdit *proxy_pass_lineEdit = nullptr;
    QRadioButton *http_radioButton = nullptr;
    // Built and placed in the grid, but hidden.
    QRadioButton *https_radioButton = nullptr;
    QRadioButton *socks5_radioButton = nullptr;

    // "More Options"
    QWidget *more_options_tab = nullptr;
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
    QCheckBox *start_checkBox = nullptr;
    QFrame *start_frame = nullptr;
    // Both editors are MyQDateTimeEdit, which fix their own layout direction to left-to-right.
    MyQDateTimeEdit *start_time_qDataTimeEdit = nullptr;
    QCheckBox *end_checkBox = nullptr;
    QFrame *end_frame = nullptr;
    MyQDateTimeEdit *end_time_qDateTimeEdit = nullptr;
    QLabel *connections_label = nullptr;
    QSpinBox *connections_spinBox = nullptr;

    // "Advanced Options"
    QWidget *advance_options_tab = nullptr;
    QLabel *referer_label = nullptr;
    QLineEdit *referer_lineEdit = nullptr;
    QLabel *header_label = nullptr;
    QLineEdit *header_lineEdit = nullptr;
    QLabel *user_agent_label = nullptr;
    QLineEdit *user_agent_lineEdit = nullptr;
    QLabel *load_cookies_label = nullptr;
    QLineEdit *load_cookies_lineEdit = nullptr;
    // The digest the finished file must have, and (in the properties
    // dialog) what verifying found.
    QLabel *checksum_label = nullptr;
    QLineEdit *checksum_lineEdit = nullptr;
    // Hidden and empty when built.
    QLabel *checksum_status_label = nullptr;

    // Below the tabs
    QPushButton *download_later_pushButton = nullptr;
    QPushButton *cancel_pushButton = nullptr;
    QPushButton *ok_pushButton = nullptr;

private:
    // Each runs once, from the constructor, in the order declared here; buildButtons needs
    // window_verticalLayout to exist already.
    void buildLinkTab();
    void buildProxyTab();
    void buildMoreOptionsTab();
    void buildAdvancedOptionsTab();
    void buildButtons();
};

}  // namespace zdm::gui
