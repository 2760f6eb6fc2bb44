/*
 * A dialog that edits one stored download, or the video and audio downloads of one job. It loads
 * each download's request record and download-table row, and fills the shared option widgets from
 * the first. The constructor adds the audio link line, reads the records, fills the categories
 * before the option handlers are connected, and then fills the fields. On OK the link and digest
 * are checked, the gids move to a new category, each request record is written only if it differs
 * from its copy taken at opening, and the digest is stored. The edited record then goes to the
 * callback. Any std::exception from those writes logs a warning and leaves the dialog open.
 */
#include "dialogs/properties.h"

#include "dialogs/checksum_text.h"
#include "engine/session_host.h"
#include "resources/translation_contexts.h"
#include "storage/data_base.h"
#include "support/logger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

// Only the exact lowercase text "yes" counts. Any other text, "Yes" included, is no.
bool isYes(const Record &record, const QString &key) { return text(record, key) == u"yes"_s; }

// "H:mm" as a time; no value for anything else.
std::optional<QTime> storedTime(const Value &value)
{
    if (!value)
        return std::nullopt;
    const QStringList parts = value->split(u':');
    bool hour_ok = false;
    bool minute_ok = false;
    const int hour = parts.value(0).toInt(&hour_ok);
    const int minute = parts.value(1).toInt(&minute_ok);
    // The QTime is built before the checks. "7:5" passes as 07:05. "25:10" gives an invalid time
    // and so no value. "9:30:00" splits into three parts and is rejected by the size check.
    const QTime time(hour, minute);
    if (parts.size() != 2 || !hour_ok || !minute_ok || !time.isValid())
        return std::nullopt;
    return time;
}

// Surrounding spaces are trimmed, so " 8 " gives 8. An absent value, or text that is not a whole
// number such as "8x", gives no value rather than 0.
std::optional<int> storedNumber(const Value &value)
{
    bool ok = false;
    const int number = value ? value->trimmed().toInt(&ok) : 0;
    return ok ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

PropertiesWindow::PropertiesWindow(SessionHost &parent, PropertiesCallback callback, const QString &gid,
                                   QSettings &settings, const std::optional<Record> &video_finder_dictionary,
                                   QWidget *widget_parent)
    : LinkOptionsWindow(parent, settings, u"PropertiesWindow"_s, QSize(520, 425), widget_parent),
      callback_(std::move(callback)), video_finder_dictionary_(video_finder_dictionary)
{
    // The later-download button and the rename controls of the shared link form are hidden here.
    for (QWidget *widget : {static_cast<QWidget *>(download_later_pushButton),
                            static_cast<QWidget *>(change_name_checkBox), static_cast<QWidget *>(change_name_lineEdit)})
        widget->hide();

    // For a job, the passed gid is replaced by the job record's video gid, and the audio gid loads
    // the second download.
    QString gid_1 = gid;
    QString gid_2;
    if (video_finder_dictionary_) {
        gid_1 = text(*video_finder_dictionary_, u"video_gid"_s);
        gid_2 = text(*video_finder_dictionary_, u"audio_gid"_s);
        link_label->setText(addlink_ui_tr::tr("Video Link: "));
        link_lineEdit->setAccessibleName(link_label->text().trimmed());
        // The audio link line exists only for a job. Otherwise link_lineEdit_2 stays null, which
        // the connect below tests directly and fillFields tests through second_.
        link_label_2 = new QLabel(addlink_ui_tr::tr("Audio Link: "), link_tab);
        link_label_2->setObjectName(u"link_label_2"_s);
        link_lineEdit_2 = new QLineEdit(link_tab);
        link_lineEdit_2->setObjectName(u"link_lineEdit_2"_s);
        link_lineEdit_2->setAccessibleName(link_label_2->text().trimmed());
        link_label_2->setBuddy(link_lineEdit_2);
        link_horizontalLayout->addWidget(link_label_2);
        link_horizontalLayout->addWidget(link_lineEdit_2);
    }

    // The folder line takes no typing, so the folder changes only through the chooser button. OK
    // stays off until a link text arrives through linkLineChanged.
    download_folder_lineEdit->setEnabled(false);
    ok_pushButton->setEnabled(false);
    connect(link_lineEdit, &QLineEdit::textChanged, this, &PropertiesWindow::linkLineChanged);
    if (link_lineEdit_2)
        connect(link_lineEdit_2, &QLineEdit::textChanged, this, &PropertiesWindow::linkLineChanged);

    // Both reads throw when a gid has no request record or row. A job whose audio download is
    // missing therefore cannot open the dialog.
    first_ = readStored(gid_1);
    if (video_finder_dictionary_)
        second_ = readStored(gid_2);

    // The folder frame is disabled when the first row's status is "complete", or when the job
    // marks either its video or its audio part completed.
    const bool complete = text(first_.download_table_dict, u"status"_s) == u"complete"_s ||
                          (video_finder_dictionary_ && (isYes(*video_finder_dictionary_, u"video_completed"_s) ||
                                                        isYes(*video_finder_dictionary_, u"audio_completed"_s)));
    folder_frame->setEnabled(!complete);

    current_category_ = text(first_.download_table_dict, u"category"_s);
    // The stored category is selected before the combo's handler is
    // connected, so it leaves the time boxes alone.
    fillCategories(current_category_);
    connectOptionControls();
    connect(folder_pushButton, &QPushButton::clicked, this, &PropertiesWindow::changeFolder);
    connect(ok_pushButton, &QPushButton::clicked, this, &PropertiesWindow::okButtonPressed);
    // Fields are filled after linkLineChanged is connected, so setting the stored link enables OK.
    fillFields();
    restoreWindowGeometry();
}

// The request record is stored twice. writeWhenChanged edits one copy, and the other stays as it
// was at opening for the comparison that decides whether anything is written.
PropertiesWindow::Stored PropertiesWindow::readStored(const QString &gid)
{
    ZelvaronixDB &db = parent_.database();
    std::optional<Record> request = db.searchGidInAddLinkTable(gid);
    std::optional<Record> row = db.searchGidInDownloadTable(gid);
    if (!request || !row)
        throw std::invalid_argument("no stored download " + gid.toStdString());
    return Stored{gid, *request, *request, *row};
}

void PropertiesWindow::fillFields()
{
    // Every option widget is filled from the first download's record. The second record supplies
    // only its own link.
    const Record &record = first_.add_link_dictionary;
    // Links show from their start.
    link_lineEdit->setText(text(record, u"link"_s));
    link_lineEdit->setCursorPosition(0);
    if (second_) {
        link_lineEdit_2->setText(text(second_->add_link_dictionary, u"link"_s));
        link_lineEdit_2->setCursorPosition(0);
    }

    // A stored ip turns the proxy on and fills its port and credentials. A port that is absent or
    // not a number leaves the spin box as it is.
    if (field(record, u"ip"_s)) {
        proxy_checkBox->setChecked(true);
        ip_lineEdit->setText(text(record, u"ip"_s));
        if (const auto port = storedNumber(record.value(u"port"_s)))
            port_spinBox->setValue(*port);
        proxy_user_lineEdit->setText(text(record, u"proxy_user"_s));
        proxy_pass_lineEdit->setText(text(record, u"proxy_passwd"_s));
    }
    // The type is selected even without an address. An absent or unknown type selects HTTP.
    selectProxyType(text(record, u"proxy_type"_s));

    if (field(record, u"download_user"_s)) {
        download_checkBox->setChecked(true);
        download_user_lineEdit->setText(text(record, u"download_user"_s));
        download_pass_lineEdit->setText(text(record, u"download_passwd"_s));
    }

    download_folder_lineEdit->setText(text(record, u"download_path"_s));
    if (const auto connections = storedNumber(record.value(u"connections"_s)))
        connections_spinBox->setValue(*connections);

    // Each time key is paired with its check box and editor. A stored "22:30" sets the editor to
    // that time and checks the box. Anything storedTime rejects leaves both untouched.
    const std::pair<const char *, std::pair<QCheckBox *, QDateTimeEdit *>> times[] = {
        {"start_time", {start_checkBox, start_time_qDataTimeEdit}}, {"end_time", {end_checkBox, end_time_qDateTimeEdit}}};
    for (const auto &[key, widgets] : times) {
        if (const auto time = storedTime(field(record, QString::fromLatin1(key)))) {
            widgets.second->setTime(*time);
            widgets.first->setChecked(true);
        }
    }

    fillAdditionalLines(record);

    if (video_finder_dictionary_) {
        // The media library fetches these files: no digest is checked.
        checksum_label->hide();
        checksum_lineEdit->hide();
        return;
    }
    // The summary label shows any digest row. The editable line is filled, as
    // "algorithm:expected", only when the row's source is "user". Rows from any other source leave
    // it empty.
    const auto row = checksumRow(parent_.database(), first_.gid);
    checksum_status_label->setText(checksumSummary(row));
    checksum_status_label->setAccessibleName(checksum_status_label->text());
    checksum_status_label->show();
    if (row && text(*row, u"source"_s) == u"user"_s)
        checksum_lineEdit->setText(text(*row, u"algorithm"_s) + u':' + text(*row, u"expected"_s));
    // The line's text at opening is kept, even when empty, so writeChecksum can tell whether OK
    // changed it.
    stored_checksum_ = checksum_lineEdit->text();
}

bool PropertiesWindow::writeChecksum(const QString &value)
{
    // Jobs never store a digest, and an unchanged line writes nothing. In both cases false reports
    // that nothing was written.
    if (video_finder_dictionary_ || value == stored_checksum_)
        return false;
    ZelvaronixDB &db = parent_.database();
    if (value.isEmpty()) {
        db.removeChecksum(first_.gid);
    } else {
        // The text is split at the first colon. "sha-256:ab12" stores the algorithm "sha-256" and
        // the expected value "ab12", with source "user".
        const qsizetype colon = value.indexOf(u':');
        db.setExpectedChecksum(first_.gid, value.left(colon), value.mid(colon + 1), u"user"_s);
    }
    return true;
}

// Only the first link line is tested, also when a change in the audio line calls this method.
void PropertiesWindow::linkLineChanged() { ok_pushButton->setEnabled(!link_lineEdit->text().isEmpty()); }

void PropertiesWindow::changeFolder()
{
    // The chosen directory goes to applyChosenFolder. A cancelled chooser passes an empty text.
    applyChosenFolder(QFileDialog::getExistingDirectory(this, u"Open f"_s, u"/home"_s));
}

void PropertiesWindow::moveToCategory(const QString &category)
{
    ZelvaronixDB &db = parent_.database();
    // Both gids of a job move together.
    QStringList gids{first_.gid};
    if (second_)
        gids << second_->gid;

    // The download rows get the new category first, and then the gid lists in the category table
    // are rewritten.
    RecordList rows;
    for (const QString &gid : gids)
        rows << Record{{u"gid"_s, gid}, {u"category"_s, category}};
    db.updateDownloadTable(rows);

    // A category missing from the table is skipped. Gids are not removed from a missing old list
    // and not added to a missing new one.
    std::optional<CategoryRecord> old_category = db.searchCategoryInCategoryTable(current_category_);
    std::optional<CategoryRecord> new_category = db.searchCategoryInCategoryTable(category);
    QList<CategoryRecord> changed;
    if (old_category) {
        QStringList list = old_category->gid_list.value_or(QStringList());
        for (const QString &gid : gids)
            list.removeAll(gid);
        changed << CategoryRecord{{{u"category"_s, current_category_}}, list};
    }
    if (new_category) {
        QStringList list = new_category->gid_list.value_or(QStringList());
        // Each gid is added to the new list only once, so a gid already listed there is not
        // doubled.
        for (const QString &gid : gids) {
            if (!list.contains(gid))
                list << gid;
        }
        changed << CategoryRecord{{{u"category"_s, category}}, list};
    }
    // Both lists go in one update call. When neither category exists, the list passed is empty.
    db.updateCategoryTable(changed);
    for (const QString &gid : gids)
        sendToLog(u"Moved to "_s + category + u" - GID: "_s + gid, u"INFO");
}

bool PropertiesWindow::writeWhenChanged(Stored &stored, const Record &fields)
{
    // The given fields overwrite or add keys on top of the opening record. Keys absent from fields
    // keep their stored values.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        stored.add_link_dictionary.insert(it.key(), *it);
    // Because the comparison is against the untouched copy, pressing OK without edits writes
    // nothing.
    if (stored.add_link_dictionary == stored.add_link_dictionary_backup)
        return false;
    ZelvaronixDB &db = parent_.database();
    db.updateAddLinkTable({stored.add_link_dictionary});
    const QString link = text(stored.add_link_dictionary, u"link"_s);
    // The download-table row also holds the link, so a changed link is written there too. Other
    // fields live only in the request record.
    if (link != text(stored.add_link_dictionary_backup, u"link"_s))
        db.updateDownloadTable({Record{{u"gid"_s, stored.gid}, {u"link"_s, link}}});
    return true;
}

void PropertiesWindow::okButtonPressed()
{
    // Guards against a click that arrives while the link is empty.
    if (link_lineEdit->text().isEmpty())
        return;
    // Jobs skip the digest and treat it as empty. For a plain download, when checksumFieldValue
    // gives no value, the user is sent to the advanced tab with focus on the digest line.
    const auto checksum = video_finder_dictionary_ ? std::optional<QString>(QString())
                                                   : checksumFieldValue(this, checksum_lineEdit->text());
    if (!checksum) {
        add_link_tabWidget->setCurrentWidget(advance_options_tab);
        checksum_lineEdit->setFocus();
        return;
    }
    // The folder and proxy type are remembered for later dialogs before any database write, so
    // they are kept even if a write then fails.
    rememberFolder();
    if (proxy_checkBox->isChecked())
        settings_.setValue(u"add_link_initialization/proxy_type"_s, proxyType());
    settings_.sync();

    const Record fields = optionFields();
    const QString category = add_queue_comboBox->currentText();
    // The order is category, then records, then digest. An exception part way through leaves the
    // earlier steps written, logs the error and keeps the dialog open.
    try {
        if (category != current_category_)
            moveToCategory(category);
        writeWhenChanged(first_, fields);
        writeChecksum(*checksum);
        if (second_) {
            // The audio record gets the same options but keeps its own link from the second line.
            Record audio_fields = fields;
            audio_fields.insert(u"link"_s, link_lineEdit_2->text());
            writeWhenChanged(*second_, audio_fields);
            const QString folder = text(fields, u"download_path"_s);
            // A changed folder is copied into the dialog's job record and into the job's table
            // row, keyed by the video gid, so the callback sees the new folder.
            if (folder != text(first_.add_link_dictionary_backup, u"download_path"_s)) {
                video_finder_dictionary_->insert(u"download_path"_s, folder);
                parent_.database().updateVideoFinderTable(
                    {Record{{u"video_gid"_s, first_.gid}, {u"download_path"_s, folder}}});
            }
        }
    } catch (const std::exception &error) {
        sendToLog(u"Properties could not be saved - GID: "_s + first_.gid, u"ERROR");
        sendToLog(QString::fromLocal8Bit(error.what()), u"ERROR");
        QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(error.what()));
        return;
    }
    // The callback gets the first download's edited record and the job record. The dialog then
    // closes.
    if (callback_)
        callback_(first_.add_link_dictionary, first_.gid, category, video_finder_dictionary_);
    close();
}

}  // namespace zdm::gui
