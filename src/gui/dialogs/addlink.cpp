/*
 * The add-link dialog. Edits to the link start probe_timer_, which runs startProbe once typing
 * pauses. startProbe hands the current options to an AddLinkSpiderThread, whose result fills the
 * size label and the file name. okButtonPressed checks the checksum, stores the remembered entries
 * and folder, builds the download record and passes it to the callback at most once
 * (handed_over_), then closes the dialog.
 */
#include "dialogs/addlink.h"

#include "dialogs/checksum_text.h"
#include "dialogs/link_test.h"
#include "engine/session_host.h"
#include "engine/spider.h"
#include "settings/settings.h"
#include "support/logger.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace zdm::gui {

AddLinkSpiderThread::AddLinkSpiderThread(Record add_link_dictionary, QObject *parent)
    : QThread(parent), add_link_dictionary_(std::move(add_link_dictionary))
{
}

void AddLinkSpiderThread::run()
{
    try {
        // When the spider throws, no signal is emitted, so the dialog keeps whatever it showed
        // before.
        const auto [file_name, file_size] = addLinkSpider(add_link_dictionary_);
        Q_EMIT ADDLINKSPIDERSIGNAL(SpiderResult{file_name, file_size});
        if (file_name.isEmpty())
            sendToLog(u"Spider couldn't find file name"_s, u"ERROR");
        if (file_size.isEmpty())
            sendToLog(u"Spider couldn't find file size"_s, u"ERROR");
    } catch (const std::exception &error) {
        sendToLog(u"Spider couldn't find download information"_s, u"ERROR");
        sendToLog(QString::fromLocal8Bit(error.what()), u"ERROR");
    }
}

AddLinkWindow::AddLinkWindow(SessionHost &parent, AddLinkCallback callback, QSettings &settings,
                             const Record &plugin_add_link_dictionary, QWidget *widget_parent)
    : LinkOptionsWindow(parent, settings, u"AddLinkWindow"_s, QSize(652, 480), widget_parent),
      callback_(std::move(callback))
{
    // Needed so SpiderResult can travel through the queued connection from the worker thread.
    qRegisterMetaType<SpiderResult>();
    probe_timer_ = new QTimer(this);
    probe_timer_->setSingleShot(true);
    probe_timer_->setInterval(kProbeDelayMs);
    connect(probe_timer_, &QTimer::timeout, this, &AddLinkWindow::startProbe);

    connections_spinBox->setValue(settingInt(settings_, u"settings/connections"_s, 16));
    download_folder_lineEdit->setText(settingText(settings_, u"settings/download_path"_s));
    download_folder_lineEdit->setEnabled(false);
    ok_pushButton->setEnabled(false);
    download_later_pushButton->setEnabled(false);

    connect(link_lineEdit, &QLineEdit::textChanged, this, &AddLinkWindow::linkLineChanged);
    // A link from the plugin record wins; the clipboard is used only when it looks like a link.
    // linkLineChanged starts no timer while opening_ holds, so setting the text here causes no
    // delayed probe.
    if (const QString link = text(plugin_add_link_dictionary, u"link"_s); !link.isEmpty()) {
        link_lineEdit->setText(link);
    } else {
        const QString clipboard = QGuiApplication::clipboard()->text();
        if (looksLikeLink(clipboard))
            link_lineEdit->setText(clipboard);
    }

    readRememberedEntries();
    fillCategories();

    connectOptionControls();
    connect(change_name_checkBox, &QCheckBox::toggled, this, &AddLinkWindow::changeName);
    connect(folder_pushButton, &QPushButton::clicked, this, &AddLinkWindow::changeFolder);
    connect(ok_pushButton, &QPushButton::clicked, this, [this] { okButtonPressed(false); });
    connect(download_later_pushButton, &QPushButton::clicked, this, [this] { okButtonPressed(true); });
    connect(add_link_tabWidget, &QTabWidget::currentChanged, this, &AddLinkWindow::currentTabChanged);
    change_name_lineEdit->setEnabled(false);

    ok_pushButton->setFocus();
    fillFromPluginRecord(plugin_add_link_dictionary);
    restoreWindowGeometry();

    // The first probe runs at once, with the incoming referrer, header,
    // user agent and cookies already in place.
    opening_ = false;
    // The single probe at opening, replacing the timer that opening_ held back.
    if (!link_lineEdit->text().isEmpty())
        startProbe();
}

void AddLinkWindow::fillFromPluginRecord(const Record &incoming)
{
    if (const QString out = text(incoming, u"out"_s); !out.isEmpty()) {
        change_name_lineEdit->setText(out);
        change_name_checkBox->setChecked(true);
    }
    fillAdditionalLines(incoming);
}

void AddLinkWindow::linkLineChanged()
{
    const bool has_link = !link_lineEdit->text().isEmpty();
    ok_pushButton->setEnabled(has_link);
    download_later_pushButton->setEnabled(has_link);
    // Typing restarts the wait, so one probe runs when the typing pauses.
    if (has_link && !opening_)
        probe_timer_->start();
    else
        probe_timer_->stop();
}

// Coming back to the first tab restarts the wait, so options edited on the other tabs reach a new
// probe.
void AddLinkWindow::currentTabChanged(int index)
{
    if (index == 0)
        linkLineChanged();
}

void AddLinkWindow::startProbe()
{
    // Stopped so that a direct call does not leave a pending timeout that would probe a second
    // time.
    probe_timer_->stop();
    if (link_lineEdit->text().isEmpty())
        return;
    // The probe reads the link, proxy, credentials and advanced options.
    Record record = optionFields();
    // The thread outlives the dialog when the dialog closes first; the exit
    // of the program waits for it. Its result reaches only a living dialog.
    auto *thread = new AddLinkSpiderThread(std::move(record));
    parent_.registerThread(thread);
    connect(thread, &AddLinkSpiderThread::ADDLINKSPIDERSIGNAL, this,
            [this](const SpiderResult &result) { addLinkSpiderCallBack(result, *this); });
    thread->start();
}

void addLinkSpiderCallBack(const SpiderResult &result, AddLinkWindow &dialog)
{
    // The first non-empty size wins. Once the label holds, say, "Size: 12 MiB", a later result
    // that also carries a size is ignored entirely, its name included. A result without a size can
    // still set the name.
    if (!result.file_size.isEmpty()) {
        if (!dialog.size_label->text().isEmpty())
            return;
        dialog.size_label->setText(u"Size: "_s + result.file_size);
    }
    // A name the user has already chosen, or one set by an earlier probe, is never overwritten,
    // because the box is then checked.
    if (!result.file_name.isEmpty() && !dialog.change_name_checkBox->isChecked()) {
        dialog.change_name_lineEdit->setText(result.file_name);
        dialog.change_name_checkBox->setChecked(true);
    }
}

void AddLinkWindow::closeEvent(QCloseEvent *event)
{
    // A closed dialog starts no more probes.
    probe_timer_->stop();
    LinkOptionsWindow::closeEvent(event);
}

void AddLinkWindow::changeName(bool checked) { change_name_lineEdit->setEnabled(checked); }

void AddLinkWindow::changeFolder()
{
    const QString chosen =
        QFileDialog::getExistingDirectory(this, u"Select a directory"_s, download_folder_lineEdit->text());
    applyChosenFolder(chosen);
}

void AddLinkWindow::okButtonPressed(bool download_later)
{
    // handed_over_ stops a second hand-over, for example when both buttons are pressed before the
    // dialog has closed.
    if (handed_over_ || link_lineEdit->text().isEmpty())
        return;
    const auto checksum = checksumFieldValue(this, checksum_lineEdit->text());
    // No value means the checksum text was refused; the user is taken to the field instead of the
    // download being added.
    if (!checksum) {
        add_link_tabWidget->setCurrentWidget(advance_options_tab);
        checksum_lineEdit->setFocus();
        return;
    }
    writeRememberedEntries();
    rememberFolder();
    settings_.sync();

    Record record = optionFields();
    // With the box unchecked, "out" is an empty Value rather than missing.
    record.insert(u"out"_s, change_name_checkBox->isChecked() ? Value(change_name_lineEdit->text()) : Value());
    record.insert(u"limit_value"_s, u"10"_s);
    // An empty checksum text leaves the key out of the record.
    if (!checksum->isEmpty())
        record.insert(u"checksum"_s, *checksum);
    const QString category = add_queue_comboBox->currentText();

    handed_over_ = true;
    // No probe may start after the record is handed over.
    probe_timer_->stop();
    if (callback_)
        callback_(record, download_later, category);
    close();
}

}  // namespace zdm::gui
