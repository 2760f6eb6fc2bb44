/*
 * Reads a link dialog's proxy and credential widgets into the optional fields of a request record,
 * and carries some entries between dialogs through QSettings under one prefix. An unchecked proxy
 * or credential box leaves that group's fields without a value. An empty line gives no value, and
 * a zero port gives no port. optionRecord therefore always holds its seven keys, even when they
 * are empty. readRememberedEntries fills a fresh dialog from what writeRememberedEntries last
 * stored.
 */
#include "dialogs/proxy_fields.h"

#include "settings/settings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// Each remembered key is this group prefix followed by the field name, for example ".../ip".
const QString kRemembered = u"add_link_initialization/"_s;

}  // namespace

Value lineValue(const QLineEdit *line)
{
    const QString text = line->text();
    // An empty line becomes no value rather than an empty text, so a record can tell an unset
    // field from a typed one.
    return text.isEmpty() ? Value() : Value(text);
}

ProxyInformation ProxyFields::proxyInformation() const
{
    if (!proxy_checkBox->isChecked())
        return {};
    ProxyInformation proxy;
    proxy.ip = lineValue(ip_lineEdit);
    // A port of 0 stores no port, not the text "0".
    if (port_spinBox->value() != 0)
        proxy.port = QString::number(port_spinBox->value());
    proxy.proxy_user = lineValue(proxy_user_lineEdit);
    proxy.proxy_passwd = lineValue(proxy_pass_lineEdit);
    proxy.proxy_type = proxyType();
    return proxy;
}

UserPass ProxyFields::userPass() const
{
    if (!download_checkBox->isChecked())
        return {};
    // Both credentials stay without a value while the box is unchecked, even if the lines hold
    // text.
    return {lineValue(download_user_lineEdit), lineValue(download_pass_lineEdit)};
}

Record ProxyFields::optionRecord() const
{
    const ProxyInformation proxy = proxyInformation();
    const UserPass user = userPass();
    return Record{{u"ip"_s, proxy.ip},
                  {u"port"_s, proxy.port},
                  {u"proxy_user"_s, proxy.proxy_user},
                  {u"proxy_passwd"_s, proxy.proxy_passwd},
                  {u"proxy_type"_s, proxy.proxy_type},
                  {u"download_user"_s, user.download_user},
                  {u"download_passwd"_s, user.download_passwd}};
}

QString ProxyFields::proxyType() const
{
    if (socks5_radioButton->isChecked())
        return u"socks5"_s;
    if (https_radioButton->isChecked())
        return u"https"_s;
    return u"http"_s;
}

void ProxyFields::selectProxyType(const QString &type) const
{
    if (type == u"socks5"_s)
        socks5_radioButton->setChecked(true);
    else if (type == u"https"_s)
        https_radioButton->setChecked(true);
    else
        http_radioButton->setChecked(true);
}

void ProxyFields::readRememberedEntries(const QSettings &settings) const
{
    const auto fill = [&settings](QLineEdit *line, const QString &key) {
        const QString value = settingText(settings, kRemembered + key);
        if (!value.isEmpty())
            line->setText(value);
    };
    fill(ip_lineEdit, u"ip"_s);
    // The port is always set and falls back to 0 when nothing is remembered. An empty remembered
    // text leaves its line as it was. Passwords are never read back.
    port_spinBox->setValue(settingInt(settings, kRemembered + u"port"_s, 0));
    fill(proxy_user_lineEdit, u"proxy_user"_s);
    fill(download_user_lineEdit, u"download_user"_s);
    selectProxyType(settingText(settings, kRemembered + u"proxy_type"_s));
}

void ProxyFields::writeRememberedEntries(QSettings &settings, bool always_proxy_type) const
{
    // Passwords are never remembered.
    settings.setValue(kRemembered + u"ip"_s, ip_lineEdit->text());
    settings.setValue(kRemembered + u"port"_s, port_spinBox->value());
    settings.setValue(kRemembered + u"proxy_user"_s, proxy_user_lineEdit->text());
    settings.setValue(kRemembered + u"download_user"_s, download_user_lineEdit->text());
    if (always_proxy_type || proxy_checkBox->isChecked())
        settings.setValue(kRemembered + u"proxy_type"_s, proxyType());
}

}  // namespace zdm::gui
