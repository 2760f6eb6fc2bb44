/*
 * Shows a table of links with checkable name cells and lets the user choose a queue, a connection
 * count, a folder and proxy or login details; OK hands the checked rows, as records, to the
 * callback together with the queue name. TextQueue reads links from a text file, refuses files
 * that are too large or hold too many links, fills the table with open(), and starts one
 * QueueSpiderThread per row. Each thread's found file name replaces that row's name through
 * queueSpiderCallBack. Returning to the first tab probes every link again with the current proxy
 * options. Window size and position are kept under "TextQueue/" in the settings.
 */
#include "dialogs/text_queue.h"

#include "dialogs/link_test.h"
#include "engine/session_host.h"
#include "engine/spider.h"
#include "resources/resources.h"
#include "resources/translation_contexts.h"
#include "settings/settings.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// This is always the last combo item. Choosing it asks create_queue_ for a new queue instead of
// selecting a category.
const QString kCreateNewQueue = u"Create new queue"_s;
// This is the name shown for a row with no known name. On OK it becomes a null "out", so no name
// is passed on.
const QString kUnknownName = u"***"_s;

// The name cell is checkable and enabled but neither selectable nor editable. Its check state
// decides whether the row is sent on OK.
QTableWidgetItem *nameItem(const QString &name, Qt::CheckState state)
{
    auto *item = new QTableWidgetItem(name);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(state);
    return item;
}

}  // namespace

QueueSpiderThread::QueueSpiderThread(Record add_link_dictionary, QObject *parent)
    : QThread(parent), add_link_dictionary_(std::move(add_link_dictionary))
{
}

// Runs on the worker thread. A non-empty name is emitted to the dialog; an empty name or an
// exception only writes to the log.
void QueueSpiderThread::run()
{
    try {
        const QString file_name = queueSpider(add_link_dictionary_);
        if (!file_name.isEmpty())
            Q_EMIT QUEUESPIDERRETURNEDFILENAME(file_name);
        else
            sendToLog(u"Spider couldn't find download information"_s, u"ERROR");
    } catch (const std::exception &error) {
        sendToLog(u"Spider couldn't find download information"_s, u"ERROR");
        // The exception's message is logged on a second line after the general error.
        sendToLog(QString::fromLocal8Bit(error.what()), u"ERROR");
    }
}

void queueSpiderCallBack(const QString &file_name, LinkQueueWindow &dialog, int row)
{
    QTableWidget *table = dialog.linksTable();
    // The row is checked against the current table, since the table may have been refilled while
    // the thread ran.
    if (row < 0 || row >= table->rowCount())
        return;
    const QTableWidgetItem *old = table->item(row, 0);
    // The old check state is kept, so a row the user unticked stays unticked when its name
    // arrives. With no old item the row is ticked.
    table->setItem(row, 0, nameItem(file_name, old ? old->checkState() : Qt::Checked));
}

LinkQueueWindow::LinkQueueWindow(SessionHost &parent, QueueCallback callback, CreateQueue create_queue,
                                 QSettings &settings, QWidget *widget_parent)
    : TextQueue_Ui(settings, widget_parent), parent_(parent), callback_(std::move(callback)),
      create_queue_(std::move(create_queue))
{
}

void LinkQueueWindow::open(const QStringList &links, const QStringList &names)
{
    links_table->setRowCount(static_cast<int>(links.size()));
    for (int row = 0; row < links.size(); ++row) {
        // Rows beyond the names list get kUnknownName. For example, TextQueue passes no names, so
        // every row starts as "***".
        links_table->setItem(row, 0, nameItem(names.value(row, kUnknownName), Qt::Checked));
        auto *link = new QTableWidgetItem(links[row]);
        link->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        links_table->setItem(row, 1, link);
    }
    fillCategories();

    // With no stored value, 16 connections is the default.
    connections_spinBox->setValue(settingInt(settings_, u"settings/connections"_s, 16));
    default_folder_ = settingText(settings_, u"settings/download_path"_s);
    download_folder_lineEdit->setText(default_folder_);
    // The folder field cannot be typed in; only changeFolder sets its text.
    download_folder_lineEdit->setEnabled(false);
    proxyFields().readRememberedEntries(settings_);

    connect(queue_tabWidget, &QTabWidget::currentChanged, this, &LinkQueueWindow::currentTabChanged);
    connect(select_all_pushButton, &QPushButton::clicked, this, &LinkQueueWindow::selectAll);
    connect(deselect_all_pushButton, &QPushButton::clicked, this, &LinkQueueWindow::deselectAll);
    connect(add_queue_comboBox, &QComboBox::currentIndexChanged, this, &LinkQueueWindow::queueChanged);
    connect(proxy_checkBox, &QCheckBox::toggled, this, &LinkQueueWindow::proxyFrame);
    connect(download_checkBox, &QCheckBox::toggled, this, &LinkQueueWindow::downloadFrame);
    connect(folder_pushButton, &QPushButton::clicked, this, &LinkQueueWindow::changeFolder);
    connect(ok_pushButton, &QPushButton::clicked, this, &LinkQueueWindow::okButtonPressed);
    connect(cancel_pushButton, &QPushButton::clicked, this, &QWidget::close);
    // Both frames start disabled and follow their checkboxes through the toggled connections
    // above.
    proxy_frame->setEnabled(false);
    download_frame->setEnabled(false);
    ok_pushButton->setFocus();
    resize(settings_.value(u"TextQueue/size"_s, QSize(700, 500)).toSize());
    move(settings_.value(u"TextQueue/position"_s, QPoint(300, 300)).toPoint());
    // This allows currentTabChanged to re-probe. okButtonPressed clears it.
    opened_ = true;
}

void LinkQueueWindow::probe(const Record &record, int row)
{
    // The thread may outlive the dialog; its result reaches only a living one.
    auto *thread = new QueueSpiderThread(record);
    // The thread has no QObject parent; parent_ takes it through registerThread.
    parent_.registerThread(thread);
    // The signal comes from the worker thread, and the lambda runs in the dialog's thread because
    // the dialog is the receiver context.
    connect(thread, &QueueSpiderThread::QUEUESPIDERRETURNEDFILENAME, this,
            [this, row](const QString &file_name) { queueSpiderCallBack(file_name, *this, row); });
    thread->start();
}

void LinkQueueWindow::fillCategories(const QString &selected)
{
    // Without the blocker, clear() and the refill would emit currentIndexChanged. With no
    // categories, index 0 is the create item, which would call queueChanged again.
    const QSignalBlocker quiet(add_queue_comboBox);
    add_queue_comboBox->clear();
    QStringList categories = parent_.database().categoriesList();
    categories.removeAll(QString::fromLatin1(kAllDownloads));
    add_queue_comboBox->addItems(categories);
    add_queue_comboBox->addItem(themeIcon(iconPrefix(settings_), u"add_queue"_s), kCreateNewQueue);
    // indexOf gives -1 for a missing or empty name, so max selects index 0. For example, selecting
    // "" picks the first category, or the create item when there are none.
    add_queue_comboBox->setCurrentIndex(std::max<qsizetype>(0, categories.indexOf(selected)));
}

void LinkQueueWindow::queueChanged(int)
{
    if (add_queue_comboBox->currentText() != kCreateNewQueue)
        return;
    // No factory, nullopt or a cancelled creation refills the list with the first entry selected.
    // A new name is selected once it is in the list.
    const std::optional<QString> queue = create_queue_ ? create_queue_() : std::nullopt;
    fillCategories(queue.value_or(QString()));
}

void LinkQueueWindow::currentTabChanged(int index)
{
    // Tab 0 re-probes only between open() and OK.
    if (index == 0 && opened_)
        probeAgain();
}

void LinkQueueWindow::selectAll()
{
    for (int row = 0; row < links_table->rowCount(); ++row) {
        if (QTableWidgetItem *item = links_table->item(row, 0))
            item->setCheckState(Qt::Checked);
    }
}

void LinkQueueWindow::deselectAll()
{
    for (int row = 0; row < links_table->rowCount(); ++row) {
        if (QTableWidgetItem *item = links_table->item(row, 0))
            item->setCheckState(Qt::Unchecked);
    }
}

void LinkQueueWindow::proxyFrame(bool checked) { proxy_frame->setEnabled(checked); }
void LinkQueueWindow::downloadFrame(bool checked) { download_frame->setEnabled(checked); }

void LinkQueueWindow::changeFolder()
{
    // The chooser starts at the stored download folder. Cancelling returns an empty string and
    // leaves the field unchanged.
    const QString chosen = QFileDialog::getExistingDirectory(this, u"Select a directory"_s, default_folder_);
    if (chosen.isEmpty())
        return;
    const QString folder = QDir::toNativeSeparators(chosen);
    // The path is shown with native separators and only if it names an existing directory.
    if (QFileInfo(folder).isDir())
        download_folder_lineEdit->setText(folder);
}

ProxyFields LinkQueueWindow::proxyFields() const
{
    return {proxy_checkBox,      ip_lineEdit,       port_spinBox,          proxy_user_lineEdit,
            proxy_pass_lineEdit, http_radioButton,  https_radioButton,     socks5_radioButton,
            download_checkBox,   download_user_lineEdit, download_pass_lineEdit};
}

ProxyInformation LinkQueueWindow::getProxyInformation() const { return proxyFields().proxyInformation(); }
UserPass LinkQueueWindow::getUserPass() const { return proxyFields().userPass(); }

// Every row gets the same four null fields, whatever the row.
Record LinkQueueWindow::rowFields(int) const
{
    return Record{{u"referer"_s, std::nullopt},
                  {u"header"_s, std::nullopt},
                  {u"user_agent"_s, std::nullopt},
                  {u"load_cookies"_s, std::nullopt}};
}

void LinkQueueWindow::okButtonPressed()
{
    // Remembered proxy entries are written and synced before the records are built.
    proxyFields().writeRememberedEntries(settings_);
    settings_.sync();
    Record options = proxyFields().optionRecord();
    options.insert(Record{{u"start_time"_s, std::nullopt},
                          {u"end_time"_s, std::nullopt},
                          {u"connections"_s, QString::number(connections_spinBox->value())},
                          {u"limit_value"_s, u"10"_s},
                          {u"download_path"_s, download_folder_lineEdit->text()},
                          {u"after_download"_s, std::nullopt}});
    RecordList records;
    for (int row = 0; row < links_table->rowCount(); ++row) {
        const QTableWidgetItem *name = links_table->item(row, 0);
        // Only ticked rows are sent.
        if (name == nullptr || name->checkState() != Qt::Checked)
            continue;
        Record record = options;
        record.insert(rowFields(row));
        record[u"link"_s] = links_table->item(row, 1)->text();
        const QString out = name->text();
        // An empty name or "***" becomes a null Value, so no output name is passed on.
        record[u"out"_s] = out.isEmpty() || out == kUnknownName ? Value() : Value(out);
        records << record;
    }
    // The records go out in reverse table order. For example, rows A, B, C are passed as C, B, A.
    std::reverse(records.begin(), records.end());
    const QString category = add_queue_comboBox->currentText();
    // This is cleared before the callback, so a later tab change no longer starts probes.
    opened_ = false;
    if (callback_)
        callback_(records, category);
    close();
}

void LinkQueueWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through close(), so closeEvent still saves the size and position.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        TextQueue_Ui::keyPressEvent(event);
}

void LinkQueueWindow::closeEvent(QCloseEvent *event)
{
    // These are the values open() reads back, with defaults of 700×500 at (300, 300).
    settings_.setValue(u"TextQueue/size"_s, size());
    settings_.setValue(u"TextQueue/position"_s, pos());
    settings_.sync();
    event->accept();
}

void LinkQueueWindow::changeIcon(const QString &theme)
{
    const QString prefix = iconPrefix(theme);
    folder_pushButton->setIcon(themeIcon(prefix, u"folder"_s));
    ok_pushButton->setIcon(themeIcon(prefix, u"ok"_s));
    cancel_pushButton->setIcon(themeIcon(prefix, u"remove"_s));
}

QStringList linksOfText(const QString &text)
{
    QStringList links;
    // trimmed() also drops a trailing '\r', so CRLF files split the same way. Each line is kept
    // only if looksLikeLink accepts it.
    for (const QString &line : text.split(u'\n')) {
        const QString link = line.trimmed();
        if (looksLikeLink(link))
            links << link;
    }
    return links;
}

TextQueue::TextQueue(SessionHost &parent, const QString &file, QueueCallback callback, CreateQueue create_queue,
                     QSettings &settings, QWidget *widget_parent)
    : LinkQueueWindow(parent, std::move(callback), std::move(create_queue), settings, widget_parent)
{
    setObjectName(u"TextQueue"_s);
    QString refusal;
    QFile text_file(file);
    // The size is checked before reading. A file that does not exist has size 0 and fails to open,
    // which leaves no links and no warning. The MiB count divides by 1048576; for example, a limit
    // of 8388608 bytes shows as 8.
    if (text_file.size() > kMaxTextFileBytes) {
        refusal = text_ui_tr::tr("The text file is larger than %1 MiB; no links were taken from it.")
                      .arg(kMaxTextFileBytes / (1024 * 1024));
    } else if (text_file.open(QIODevice::ReadOnly)) {
        // Bytes that are not UTF-8 become U+FFFD and fail the link test.
        links_ = linksOfText(QString::fromUtf8(text_file.readAll()));
        // A file with too many links yields none at all; the list is not cut down.
        if (links_.size() > kMaxTextLinks) {
            refusal = text_ui_tr::tr("The text file holds more than %1 links; no links were taken from it.")
                          .arg(kMaxTextLinks);
            links_.clear();
        }
    }
    // The table is filled before the probes, since each probe writes back to its row by index.
    open(links_, QStringList());
    for (int row = 0; row < links_.size(); ++row)
        probe(Record{{u"link"_s, links_[row]}}, row);
    if (!refusal.isEmpty()) {
        // The warning is posted to the event loop, so it opens after the constructor returns and
        // appears over the shown dialog. WA_DeleteOnClose frees it when dismissed.
        QTimer::singleShot(0, this, [this, refusal] {
            auto *box =
                new QMessageBox(QMessageBox::Warning, text_ui_tr::tr("Warning"), refusal, QMessageBox::Ok, this);
            box->setObjectName(u"text_file_refused_messageBox"_s);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        });
    }
}

void TextQueue::probeAgain()
{
    const Record options = proxyFields().optionRecord();
    for (int row = 0; row < links_.size(); ++row) {
        // Each record starts from the row's fields, then takes the current proxy and login
        // options, then its link.
        Record record = rowFields(row);
        record.insert(options);
        record[u"link"_s] = links_[row];
        probe(record, row);
    }
}

}  // namespace zdm::gui
