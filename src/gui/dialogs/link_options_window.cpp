/*
 * Adds the behaviour the add-link and properties dialogs share to the generated form.
 * connectOptionControls ties each check box to its frame, fillCategories fills the queue combo,
 * and optionFields reads every control into one Record keyed by field name. Proxy values are read
 * and written through a ProxyFields built on demand over the same controls. Proxy detection runs
 * on a worker thread and writes its result back through applyDetectedProxy on the window's thread.
 * Size and position live under the caller's settings group: restoreWindowGeometry reads them and
 * closeEvent writes them.
 */
#include "dialogs/link_options_window.h"

#include "dialogs/fit_width.h"
#include "engine/check_proxy.h"
#include "engine/session_host.h"
#include "resources/resources.h"
#include "settings/settings.h"
#include "storage/data_base.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QThread>

#include <memory>

using namespace Qt::StringLiterals;

namespace zdm::gui {

// Hours have no leading zero and minutes always have two digits: 9:05 gives "9:05", 21:30 gives
// "21:30".
QString timeText(const QTime &time) { return time.toString(u"H:mm"_s); }

// parent_ is kept as a reference, so the host must outlive the window.
LinkOptionsWindow::LinkOptionsWindow(SessionHost &parent, QSettings &settings, const QString &geometry_group,
                                     QSize default_size, QWidget *widget_parent)
    : AddLinkWindow_Ui(settings, widget_parent), parent_(parent), geometry_group_(geometry_group),
      default_size_(default_size)
{
}

void LinkOptionsWindow::connectOptionControls()
{
    connect(proxy_checkBox, &QCheckBox::toggled, this, &LinkOptionsWindow::proxyFrame);
    connect(download_checkBox, &QCheckBox::toggled, this, &LinkOptionsWindow::downloadFrame);
    connect(start_checkBox, &QCheckBox::toggled, this, &LinkOptionsWindow::startFrame);
    connect(end_checkBox, &QCheckBox::toggled, this, &LinkOptionsWindow::endFrame);
    connect(detect_proxy_pushButton, &QPushButton::clicked, this, &LinkOptionsWindow::detectProxy);
    connect(cancel_pushButton, &QPushButton::clicked, this, &QWidget::close);
    connect(add_queue_comboBox, &QComboBox::currentIndexChanged, this, &LinkOptionsWindow::queueChanged);
    // Each frame starts disabled and follows its box only through toggled. A box already checked
    // before this runs leaves its frame off until it is toggled again.
    for (QFrame *frame : {proxy_frame, download_frame, start_frame, end_frame})
        frame->setEnabled(false);
}

void LinkOptionsWindow::fillCategories(const QString &selected)
{
    QStringList categories = parent_.database().categoriesList();
    // The all-downloads entry is left out of the choices.
    categories.removeAll(QString::fromLatin1(kAllDownloads));
    add_queue_comboBox->addItems(categories);
    // indexOf gives -1 for an absent or empty selection, and max turns that into the first entry.
    // With no categories the combo stays empty.
    add_queue_comboBox->setCurrentIndex(std::max<qsizetype>(0, categories.indexOf(selected)));
}

void LinkOptionsWindow::detectProxy()
{
    // The desktop's settings are read on a thread of their own (some
    // desktops answer through child programs), so the window stays live.
    detect_proxy_pushButton->setEnabled(false);
    // The map is shared by the thread and the finished handler, so it lives until both let go. The
    // thread writes it, and the handler reads it only after the thread has ended.
    auto proxies = std::make_shared<ProxyMap>();
    QThread *thread = QThread::create([proxies] { *proxies = getProxy(); });
    parent_.registerThread(thread);
    // With this as context the handler runs on the window's thread, and the connection goes away
    // if the window is destroyed first.
    connect(thread, &QThread::finished, this, [this, proxies] {
        applyDetectedProxy(*proxies);
        detect_proxy_pushButton->setEnabled(true);
    });
    thread->start();
}

void LinkOptionsWindow::applyDetectedProxy(const ProxyMap &proxies)
{
    // Only the two HTTP keys are read; any other entry of the map is ignored.
    const auto ip = proxies.constFind(u"http_proxy_ip"_s);
    const auto port = proxies.constFind(u"http_proxy_port"_s);
    if (ip != proxies.cend())
        ip_lineEdit->setText(*ip);
    if (port != proxies.cend()) {
        bool ok = false;
        // A port is used only if it parses after trimming: " 8080 " sets 8080, while "abc" leaves
        // the spin box as it was.
        const int value = port->trimmed().toInt(&ok);
        if (ok)
            port_spinBox->setValue(value);
    }
    // Either key alone counts as found, so a host without a port still switches the proxy on and
    // keeps the old port.
    if (ip != proxies.cend() || port != proxies.cend()) {
        proxy_checkBox->setChecked(true);
        detect_proxy_label->clear();
    } else {
        proxy_checkBox->setChecked(false);
        detect_proxy_label->setText(u"No proxy detected!"_s);
    }
}

void LinkOptionsWindow::proxyFrame(bool checked) { proxy_frame->setEnabled(checked); }
void LinkOptionsWindow::downloadFrame(bool checked) { download_frame->setEnabled(checked); }
void LinkOptionsWindow::startFrame(bool checked) { start_frame->setEnabled(checked); }
void LinkOptionsWindow::endFrame(bool checked) { end_frame->setEnabled(checked); }

void LinkOptionsWindow::queueChanged(int index)
{
    // Queues keep their own start and end times.
    const bool single = index == 0;
    // Only the first combo entry allows link times. Any other entry unchecks and disables both
    // time boxes, and the unchecking also disables their frames through toggled.
    for (QCheckBox *box : {start_checkBox, end_checkBox}) {
        if (!single)
            box->setChecked(false);
        box->setEnabled(single);
    }
}

ProxyFields LinkOptionsWindow::proxyFields() const
{
    // Built anew over the same controls on each call; the order of the pointers must match what
    // ProxyFields expects.
    return {proxy_checkBox,     ip_lineEdit,       port_spinBox,           proxy_user_lineEdit,
            proxy_pass_lineEdit, http_radioButton, https_radioButton,      socks5_radioButton,
            download_checkBox,  download_user_lineEdit, download_pass_lineEdit};
}

// These six each build a fresh ProxyFields and delegate to it, so the window keeps no proxy state
// of its own.
void LinkOptionsWindow::selectProxyType(const QString &type) { proxyFields().selectProxyType(type); }
QString LinkOptionsWindow::proxyType() const { return proxyFields().proxyType(); }
ProxyInformation LinkOptionsWindow::getProxyInformation() const { return proxyFields().proxyInformation(); }
UserPass LinkOptionsWindow::getUserPass() const { return proxyFields().userPass(); }
void LinkOptionsWindow::readRememberedEntries() { proxyFields().readRememberedEntries(settings_); }
void LinkOptionsWindow::writeRememberedEntries() { proxyFields().writeRememberedEntries(settings_); }

AdditionalInformation LinkOptionsWindow::getAdditionalInformation() const
{
    return {lineValue(referer_lineEdit), lineValue(header_lineEdit), lineValue(user_agent_lineEdit),
            lineValue(load_cookies_lineEdit)};
}

Record LinkOptionsWindow::optionFields() const
{
    const ProxyInformation proxy = getProxyInformation();
    const UserPass user = getUserPass();
    const AdditionalInformation more = getAdditionalInformation();
    // A time is written only when its box is checked: a start of 8:00 with the box unchecked gives
    // an empty Value.
    const auto time = [](const QCheckBox *box, const QDateTimeEdit *edit) {
        return box->isChecked() ? Value(timeText(edit->time())) : Value();
    };
    // All sixteen keys are always present, even for empty lines or disabled frames. Connections is
    // stored as text, so 16 becomes "16".
    return Record{{u"start_time"_s, time(start_checkBox, start_time_qDataTimeEdit)},
                  {u"end_time"_s, time(end_checkBox, end_time_qDateTimeEdit)},
                  {u"link"_s, link_lineEdit->text()},
                  {u"ip"_s, proxy.ip},
                  {u"port"_s, proxy.port},
                  {u"proxy_user"_s, proxy.proxy_user},
                  {u"proxy_passwd"_s, proxy.proxy_passwd},
                  {u"proxy_type"_s, proxy.proxy_type},
                  {u"download_user"_s, user.download_user},
                  {u"download_passwd"_s, user.download_passwd},
                  {u"download_path"_s, download_folder_lineEdit->text()},
                  {u"connections"_s, QString::number(connections_spinBox->value())},
                  {u"referer"_s, more.referer},
                  {u"header"_s, more.header},
                  {u"user_agent"_s, more.user_agent},
                  {u"load_cookies"_s, more.load_cookies}};
}

void LinkOptionsWindow::fillAdditionalLines(const Record &record)
{
    // Each record key names its line edit; text() supplies the value for a key the record lacks.
    const std::pair<const char *, QLineEdit *> lines[] = {{"referer", referer_lineEdit},
                                                          {"header", header_lineEdit},
                                                          {"user_agent", user_agent_lineEdit},
                                                          {"load_cookies", load_cookies_lineEdit}};
    for (const auto &[key, line] : lines)
        line->setText(text(record, QString::fromLatin1(key)));
}

void LinkOptionsWindow::applyChosenFolder(const QString &chosen)
{
    // An empty text leaves the folder line unchanged.
    if (chosen.isEmpty())
        return;
    // Separators are converted before the check, so the line shows the platform's own form.
    const QString folder = QDir::toNativeSeparators(chosen);
    // A path that is not an existing folder is dropped without a message.
    if (QFileInfo(folder).isDir())
        download_folder_lineEdit->setText(folder);
}

void LinkOptionsWindow::rememberFolder()
{
    // Written without a sync; closeEvent's sync writes it out.
    if (folder_checkBox->isChecked())
        settings_.setValue(u"settings/download_path"_s, download_folder_lineEdit->text());
}

void LinkOptionsWindow::restoreWindowGeometry()
{
    // The form's minimum width is a floor: the window still widens to what
    // its tabs need, so that longer translations are not cut.
    keepMinimumWidthFitting(*this, minimumWidth());
    // A missing size falls back to the size the caller passed, and a missing position to 300,300.
    resize(settings_.value(geometry_group_ + u"/size"_s, default_size_).toSize());
    move(settings_.value(geometry_group_ + u"/position"_s, QPoint(300, 300)).toPoint());
}

void LinkOptionsWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through close(), so closeEvent still saves the geometry.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        AddLinkWindow_Ui::keyPressEvent(event);
}

void LinkOptionsWindow::closeEvent(QCloseEvent *event)
{
    // Size and position are written and synced on every close, and the close is always accepted.
    settings_.setValue(geometry_group_ + u"/size"_s, size());
    settings_.setValue(geometry_group_ + u"/position"_s, pos());
    settings_.sync();
    event->accept();
}

void LinkOptionsWindow::changeIcon(const QString &theme)
{
    // Only these four buttons follow the theme.
    const QString prefix = iconPrefix(theme);
    folder_pushButton->setIcon(themeIcon(prefix, u"folder"_s));
    download_later_pushButton->setIcon(themeIcon(prefix, u"stop"_s));
    cancel_pushButton->setIcon(themeIcon(prefix, u"remove"_s));
    ok_pushButton->setIcon(themeIcon(prefix, u"ok"_s));
}

}  // namespace zdm::gui
