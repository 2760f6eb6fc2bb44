#pragma once
// What the add-link dialog and the properties dialog share on their common
// form: the proxy, credential and time frames, proxy detection, the category
// combo, the folder line, reading the fields into a request record, Escape
// and the window geometry.

#include "dialogs/proxy_fields.h"
#include "forms/addlink_ui.h"
#include "storage/record.h"

#include <QMap>
#include <QSize>
#include <QString>

class QCloseEvent;
class QKeyEvent;

namespace zdm {
class SessionHost;
}

namespace zdm::gui {

struct AdditionalInformation {
    Value referer;
    Value header;
    Value user_agent;
    Value load_cookies;
};

class LinkOptionsWindow : public AddLinkWindow_Ui {
    Q_OBJECT
public:
    // `geometry_group` names the settings group of "size" and "position".
    LinkOptionsWindow(SessionHost &parent, QSettings &settings, const QString &geometry_group, QSize default_size,
                      QWidget *widget_parent = nullptr);

    // Fills the proxy host and port from the desktop's proxy settings and
    // switches the proxy on, or says that none was found.
    void detectProxy();
    void proxyFrame(bool checked);
    void downloadFrame(bool checked);
    void startFrame(bool checked);
    void endFrame(bool checked);
    void queueChanged(int index);

    ProxyInformation getProxyInformation() const;
    UserPass getUserPass() const;
    AdditionalInformation getAdditionalInformation() const;

    void changeIcon(const QString &theme);

protected:
    // Check boxes, proxy detection, Cancel and the category combo.
    void connectOptionControls();
    // Every category but "All Downloads", in stored order; `selected` (or the
    // first when it is not there) becomes the current one.
    void fillCategories(const QString &selected = QString());
    // "socks5" selects SOCKS5, "https" the hidden HTTPS button, anything
    // else HTTP.
    void selectProxyType(const QString &type);
    QString proxyType() const;
    ProxyFields proxyFields() const;
    // Shows `chosen` in the folder line when it is an existing folder.
    void applyChosenFolder(const QString &chosen);
    // With "Remember this path" checked, the folder line becomes the default
    // download folder.
    void rememberFolder();
    // Referrer, header, user agent and cookie lines from `record`; a field
    // that is absent or has no value leaves its line empty.
    void fillAdditionalLines(const Record &record);
    // The fields both dialogs write: times, link, proxy, credentials,
    // folder, connections and the advanced options.
    Record optionFields() const;
    // The proxy host, port and user, the site user and the proxy type the
    // last OK left (never a password).
    void readRememberedEntries();
    void writeRememberedEntries();
    // Size and position from the settings group.
    void restoreWindowGeometry();

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    SessionHost &parent_;

private:
    void applyDetectedProxy(const QMap<QString, QString> &proxies);

    QString geometry_group_;
    QSize default_size_;
};

// The text of a time editor as the record keeps it: "H:mm".
QString timeText(const QTime &time);

}  // namespace zdm::gui
