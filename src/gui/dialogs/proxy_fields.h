#pragma once
// The proxy and credential fields that every link dialog has (the add-link,
// properties, media list and multi-link dialogs): reading them into the
// fields of a request record, and the entries the last OK left for the
// next dialog ("add_link_initialization/...", never a password).

#include "storage/record.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSettings;
class QSpinBox;

namespace zdm::gui {

// The proxy fields of a request record; each has no value by the rules of
// the record (proxy off, empty line, port 0).
struct ProxyInformation {
    Value ip;
    Value port;
    Value proxy_user;
    Value proxy_passwd;
    Value proxy_type;
};

struct UserPass {
    Value download_user;
    Value download_passwd;
};

// The widgets of a dialog's proxy and credential frames.
struct ProxyFields {
    QCheckBox *proxy_checkBox = nullptr;
    QLineEdit *ip_lineEdit = nullptr;
    QSpinBox *port_spinBox = nullptr;
    QLineEdit *proxy_user_lineEdit = nullptr;
    QLineEdit *proxy_pass_lineEdit = nullptr;
    QRadioButton *http_radioButton = nullptr;
    QRadioButton *https_radioButton = nullptr;
    QRadioButton *socks5_radioButton = nullptr;
    QCheckBox *download_checkBox = nullptr;
    QLineEdit *download_user_lineEdit = nullptr;
    QLineEdit *download_pass_lineEdit = nullptr;

    ProxyInformation proxyInformation() const;
    UserPass userPass() const;
    // ip, port, proxy_user, proxy_passwd, proxy_type, download_user and
    // download_passwd of a request record.
    Record optionRecord() const;
    // "socks5", "https" or "http", by the checked button.
    QString proxyType() const;
    // "socks5" selects SOCKS5, "https" the hidden HTTPS button, anything
    // else HTTP.
    void selectProxyType(const QString &type) const;
    void readRememberedEntries(const QSettings &settings) const;
    // The proxy type is written only while the proxy is on, unless
    // `always_proxy_type`.
    void writeRememberedEntries(QSettings &settings, bool always_proxy_type = false) const;
};

// The text of a line, no value when it is empty.
Value lineValue(const QLineEdit *line);

}  // namespace zdm::gui
