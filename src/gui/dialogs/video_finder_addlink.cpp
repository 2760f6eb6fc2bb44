/*
 * Builds the media-list dialog on top of the shared link-options window. The constructor adds a
 * fetch button, a status box and the format selectors, then fills the link from the input record
 * or the clipboard. Fetch starts a MediaListFetcherThread; its result sorts the formats into three
 * lists that match the three combo boxes, and each format that needs a size probe gets a
 * FileSizeFetcherThread that later rewrites its combo item. Each connection captures the fetch
 * counter, so results from an earlier fetch are dropped. The selection handlers propose a file
 * name with the chosen format's extension, and OK turns the one or two chosen formats into request
 * records handed to the receiver once.
 */
#include "dialogs/video_finder_addlink.h"

#include "dialogs/link_test.h"
#include "engine/session_host.h"
#include "forms/form_widgets.h"
#include "resources/translation_contexts.h"
#include "settings/settings.h"
#include "support/logger.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace zdm::gui {

namespace {

using form::named;

// These are marked for translation here and translated where they are used. "Best quality" is also
// compared with the media combo's current text, so the comparison and the added item must both use
// the same translated string.
const char *const kNoVideo = QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "No video");
const char *const kNoAudio = QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "No audio");
const char *const kBestQuality = QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "Best quality");

// Makes a named label with translated text. Its accessible name is the trimmed visible text.
QLabel *label(QWidget *parent, const char *name, const char *text)
{
    auto *made = named(new QLabel(ytaddlink_src_ui_tr::tr(text), parent), name);
    made->setAccessibleName(made->text().trimmed());
    return made;
}

// Makes a named combo box that takes its accessible name from `label`. The label becomes its
// buddy, so the label's mnemonic moves focus to the combo.
QComboBox *combo(QWidget *parent, const char *name, QLabel *label)
{
    auto *made = named(new QComboBox(parent), name);
    made->setAccessibleName(label->text().trimmed());
    label->setBuddy(made);
    return made;
}

// The format at `index` of a list whose first item is "No video" or "No audio".
const MediaFormat *afterNone(const QList<MediaFormat> &formats, int index)
{
    // Item 0 of the combo is the "No video"/"No audio" entry, so item i maps to formats[i - 1].
    // Index 0, -1 (no selection) and any index past the list give null. Example: with three
    // formats, index 3 gives formats[2] and index 4 gives null.
    return index >= 1 && index <= formats.size() ? &formats[index - 1] : nullptr;
}

}  // namespace

VideoFinderAddLink::VideoFinderAddLink(SessionHost &parent, VideoFinderCallback receiver_slot, QSettings &settings,
                                       const Record &video_dict, QWidget *widget_parent)
    : LinkOptionsWindow(parent, settings, u"AddLinkWindow"_s, QSize(652, 480), widget_parent),
      receiver_slot_(std::move(receiver_slot)), video_dict_(video_dict)
{
    // Registers the result types so the fetcher threads' signals that carry them can be queued to
    // this dialog's thread.
    qRegisterMetaType<MediaListResult>();
    qRegisterMetaType<FormatSize>();
    setObjectName(u"VideoFinderAddLink"_s);
    setWindowTitle(ytaddlink_src_ui_tr::tr("Video Finder"));
    add_link_tabWidget->setAccessibleName(windowTitle());
    // Per-format sizes are written into the combo item texts by fileSizeFound, so the single size
    // label stays hidden.
    size_label->hide();
    addMediaWidgets();

    // The connection count falls back to 16 when the setting is missing. The folder field is
    // read-only here and changes only through the folder button.
    connections_spinBox->setValue(settingInt(settings_, u"settings/connections"_s, 16));
    download_folder_lineEdit->setText(settingText(settings_, u"settings/download_path"_s));
    download_folder_lineEdit->setEnabled(false);
    readRememberedEntries();
    fillCategories();
    connectOptionControls();
    // The media library fetches these files: no digest is checked.
    checksum_label->hide();
    checksum_lineEdit->hide();

    // These connections are made before the link is prefilled below, so a prefilled link already
    // enables the fetch button.
    connect(link_lineEdit, &QLineEdit::textChanged, this, &VideoFinderAddLink::linkLineChanged);
    connect(url_submit_pushButton, &QPushButton::clicked, this, &VideoFinderAddLink::fetchedButtonPressed);
    connect(change_name_checkBox, &QCheckBox::toggled, change_name_lineEdit, &QWidget::setEnabled);
    connect(folder_pushButton, &QPushButton::clicked, this, [this] {
        applyChosenFolder(
            QFileDialog::getExistingDirectory(this, u"Select a directory"_s, download_folder_lineEdit->text()));
    });
    // OK and "Download later" share one handler and differ only in the flag passed on to the
    // receiver.
    connect(ok_pushButton, &QPushButton::clicked, this, [this] { okButtonPressed(false); });
    connect(download_later_pushButton, &QPushButton::clicked, this, [this] { okButtonPressed(true); });
    // `activated` fires only on a user's choice, not on setCurrentIndex. For that reason
    // listFormats calls these handlers itself after it selects defaults.
    connect(media_comboBox, &QComboBox::activated, this, &VideoFinderAddLink::mediaSelectionChanged);
    connect(video_format_selection_comboBox, &QComboBox::activated, this, &VideoFinderAddLink::videoSelectionChanged);
    connect(audio_format_selection_comboBox, &QComboBox::activated, this, &VideoFinderAddLink::audioSelectionChanged);
    connect(advanced_format_selection_checkBox, &QCheckBox::toggled, this, &VideoFinderAddLink::advancedFormat);

    // Nothing can be confirmed before a media list arrives; listFormats enables OK and "Download
    // later".
    ok_pushButton->setEnabled(false);
    download_later_pushButton->setEnabled(false);
    change_name_lineEdit->setEnabled(false);
    url_submit_pushButton->setEnabled(false);
    // A link from the input record wins. Otherwise the clipboard text is used only when
    // looksLikeLink accepts it, and an empty field leaves the fetch button disabled.
    if (const QString link = text(video_dict, u"link"_s); !link.isEmpty()) {
        link_lineEdit->setText(link);
    } else if (const QString clipboard = QGuiApplication::clipboard()->text(); looksLikeLink(clipboard)) {
        link_lineEdit->setText(clipboard);
    }
    fillAdditionalLines(video_dict);
    url_submit_pushButton->setFocus();
    restoreWindowGeometry();
}

// Adds the widgets the shared form lacks. Inserting at indices 1 to 4 puts the status box, format
// row, advanced check box and advanced row right after the layout's first item, in that order. All
// four start hidden until a list arrives.
void VideoFinderAddLink::addMediaWidgets()
{
    setMinimumSize(650, 480);
    // The extension label sits after the name edit, so the proposed name reads as name plus
    // extension.
    extension_label = named(new QLabel(link_tab), "extension_label");
    change_name_horizontalLayout->addWidget(extension_label);

    url_submit_pushButton =
        named(new QPushButton(ytaddlink_src_ui_tr::tr("Fetch Media List"), link_tab), "url_submit_pushButton");
    url_submit_pushButton->setAccessibleName(url_submit_pushButton->text());
    link_horizontalLayout->addWidget(url_submit_pushButton);

    status_box_textEdit = named(new QTextEdit(link_tab), "status_box_textEdit");
    status_box_textEdit->setReadOnly(true);
    status_box_textEdit->setMaximumHeight(150);
    status_box_textEdit->setAccessibleName(ytaddlink_src_ui_tr::tr("Status"));
    link_verticalLayout->insertWidget(1, status_box_textEdit);

    format_selection_frame = named(new QWidget(link_tab), "format_selection_frame");
    auto *format_row = new QHBoxLayout(format_selection_frame);
    format_row->setContentsMargins(0, 0, 0, 0);
    select_format_label = label(format_selection_frame, "select_format_label",
                                QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "Select a format"));
    media_comboBox = combo(format_selection_frame, "media_comboBox", select_format_label);
    media_comboBox->setMinimumWidth(200);
    duration_label = named(new QLabel(format_selection_frame), "duration_label");
    format_row->addWidget(select_format_label);
    format_row->addWidget(media_comboBox);
    format_row->addWidget(duration_label);
    format_row->addStretch(1);
    link_verticalLayout->insertWidget(2, format_selection_frame);

    advanced_format_selection_checkBox = named(new QCheckBox(ytaddlink_src_ui_tr::tr("Advanced options"), link_tab),
                                               "advanced_format_selection_checkBox");
    advanced_format_selection_checkBox->setAccessibleName(advanced_format_selection_checkBox->text());
    link_verticalLayout->insertWidget(3, advanced_format_selection_checkBox);

    advanced_format_selection_frame = named(new QWidget(link_tab), "advanced_format_selection_frame");
    auto *advanced_row = new QHBoxLayout(advanced_format_selection_frame);
    advanced_row->setContentsMargins(0, 0, 0, 0);
    video_format_selection_label = label(advanced_format_selection_frame, "video_format_selection_label",
                                         QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "Video format:"));
    video_format_selection_comboBox =
        combo(advanced_format_selection_frame, "video_format_selection_comboBox", video_format_selection_label);
    audio_format_selection_label = label(advanced_format_selection_frame, "audio_format_selection_label",
                                         QT_TRANSLATE_NOOP("ytaddlink_src_ui_tr", "Audio format:"));
    audio_format_selection_comboBox =
        combo(advanced_format_selection_frame, "audio_format_selection_comboBox", audio_format_selection_label);
    advanced_row->addWidget(video_format_selection_label);
    advanced_row->addWidget(video_format_selection_comboBox, 1);
    advanced_row->addWidget(audio_format_selection_label);
    advanced_row->addWidget(audio_format_selection_comboBox, 1);
    link_verticalLayout->insertWidget(4, advanced_format_selection_frame);

    // The casts give the initializer list a single element type, QWidget *.
    for (QWidget *hidden : {static_cast<QWidget *>(status_box_textEdit), format_selection_frame,
                            static_cast<QWidget *>(advanced_format_selection_checkBox), advanced_format_selection_frame})
        hidden->hide();
    // The advanced row stays disabled until its check box is checked (advancedFormat).
    advanced_format_selection_frame->setEnabled(false);
    format_selection_frame->setEnabled(true);
}

void VideoFinderAddLink::linkLineChanged() { url_submit_pushButton->setEnabled(!link_lineEdit->text().isEmpty()); }

// Starts from the input record, merges in the proxy option fields, and sets load_cookies only when
// that field is non-empty. It then gives header, user_agent, referer and out an empty value when
// they are absent, so every one of these keys exists. The link always replaces any link the input
// record had.
Record VideoFinderAddLink::fetchRecord(const QString &link) const
{
    Record record = video_dict_;
    record.insert(proxyFields().optionRecord());
    if (!load_cookies_lineEdit->text().isEmpty())
        record[u"load_cookies"_s] = load_cookies_lineEdit->text();
    for (const QString &key : {u"header"_s, u"user_agent"_s, u"referer"_s, u"out"_s}) {
        if (!record.contains(key))
            record.insert(key, std::nullopt);
    }
    record[u"link"_s] = link;
    return record;
}

void VideoFinderAddLink::fetchedButtonPressed()
{
    // The counter is bumped first, so callbacks still pending from the previous fetch's media and
    // size threads fail their fetch check from now on.
    ++fetch_number_;
    for (QComboBox *list : {media_comboBox, video_format_selection_comboBox, audio_format_selection_comboBox})
        list->clear();
    video_audio_list.clear();
    no_audio_list.clear();
    no_video_list.clear();
    change_name_lineEdit->clear();
    change_name_checkBox->setChecked(false);
    advanced_format_selection_checkBox->setChecked(false);
    extension_label->clear();
    duration_label->clear();
    for (QWidget *hidden : {format_selection_frame, static_cast<QWidget *>(advanced_format_selection_checkBox),
                            advanced_format_selection_frame})
        hidden->hide();
    // Fetch, OK and "Download later" stay disabled until fetchedResult or listFormats turns them
    // back on.
    for (QWidget *off : {url_submit_pushButton, ok_pushButton, download_later_pushButton})
        off->setEnabled(false);
    status_box_textEdit->setText(ytaddlink_src_ui_tr::tr("Fetching Media Info..."));
    status_box_textEdit->show();

    QSettings &settings = settings_;
    auto *thread = new MediaListFetcherThread(
        fetchRecord(link_lineEdit->text()),
        settingText(settings, QString::fromLatin1(kCookieDomainKey), QString::fromLatin1(kDefaultCookieDomain)));
    parent_.registerThread(thread);
    // Each lambda captures this fetch's number and acts only while no newer fetch has started.
    const int fetch = fetch_number_;
    connect(thread, &MediaListFetcherThread::LOADCOOKIEFILESIGNAL, this, [this, fetch](const QString &path) {
        if (fetch == fetch_number_)
            loadCookiesFile(path);
    });
    connect(thread, &MediaListFetcherThread::RESULT, this, [this, fetch](const MediaListResult &result) {
        if (fetch == fetch_number_)
            fetchedResult(result);
    });
    thread->start();
}

void VideoFinderAddLink::loadCookiesFile(const QString &path)
{
    // Paths that are not existing regular files are ignored, and the current field value is kept.
    if (!QFileInfo(path).isFile())
        return;
    cookie_path_ = path;
    load_cookies_lineEdit->setText(path);
}

void VideoFinderAddLink::fetchedResult(const MediaListResult &result)
{
    // Fetch is re-enabled on both success and failure so the user can retry. On failure the
    // escaped error is shown in red, and the format widgets stay hidden.
    url_submit_pushButton->setEnabled(true);
    if (!result.info) {
        status_box_textEdit->setHtml(u"<font color=\"#f11\">"_s + result.error.toHtmlEscaped() + u"</font>"_s);
        return;
    }
    // An exception while listing is only logged. The combos may then be left half filled with OK
    // still disabled.
    try {
        listFormats(*result.info);
    } catch (const std::exception &error) {
        sendToLog(u"The media list could not be shown: "_s + QString::fromUtf8(error.what()), u"DOWNLOAD ERROR");
    }
}

void VideoFinderAddLink::listFormats(const MediaInfo &info)
{
    // The leading "No video"/"No audio" items are what make afterNone subtract one from the combo
    // index.
    video_format_selection_comboBox->addItem(ytaddlink_src_ui_tr::tr(kNoVideo));
    audio_format_selection_comboBox->addItem(ytaddlink_src_ui_tr::tr(kNoAudio));
    media_title = mediaTitle(info.title);

    for (const MediaFormat &format : formatsOf(info)) {
        // Every format that has headers overwrites the three fields, so the last such format wins.
        // User-Agent and Referer are taken out of the copy so the header line carries only the
        // other headers.
        if (!format.http_headers.empty()) {
            HeaderMap headers = format.http_headers;
            if (const auto agent = headers.value(u"User-Agent"_s))
                user_agent_lineEdit->setText(*agent);
            if (const auto referer = headers.value(u"Referer"_s))
                referer_lineEdit->setText(*referer);
            headers.remove(u"User-Agent"_s);
            headers.remove(u"Referer"_s);
            header_lineEdit->setText(dictToHeader(headers));
        }
        const QString format_label = formatLabel(format);
        const FormatKind kind = formatKind(format);
        // The media combo's indices equal video_audio_list's indices. The two advanced combos are
        // one ahead of their lists because of the "none" item.
        QComboBox *list = media_comboBox;
        if (kind == FormatKind::VideoOnly) {
            no_audio_list << format;
            list = video_format_selection_comboBox;
        } else if (kind == FormatKind::AudioOnly) {
            no_video_list << format;
            list = audio_format_selection_comboBox;
        } else {
            video_audio_list << format;
        }
        list->addItem(format_label);
        if (needsSizeProbe(format)) {
            // count() - 1 is the item just added, so the probe's FOUND result rewrites exactly
            // that item's text.
            auto *thread = new FileSizeFetcherThread(fetchRecord(format.url), format_label, kind, list->count() - 1);
            parent_.registerThread(thread);
            const int fetch = fetch_number_;
            connect(thread, &FileSizeFetcherThread::FOUND, this, [this, fetch](const FormatSize &size) {
                if (fetch == fetch_number_)
                    fileSizeFound(size);
            });
            thread->start();
        }
    }

    status_box_textEdit->hide();
    if (info.duration)
        duration_label->setText(ytaddlink_src_ui_tr::tr("Duration ") + durationText(*info.duration));
    for (QWidget *shown : {format_selection_frame, static_cast<QWidget *>(advanced_format_selection_checkBox),
                           advanced_format_selection_frame})
        shown->show();
    ok_pushButton->setEnabled(true);
    download_later_pushButton->setEnabled(true);

    // The last format of a list is the best: yt-dlp lists them worst first.
    const bool video_only = !no_audio_list.isEmpty();
    const bool audio_only = !no_video_list.isEmpty();
    const bool combined = !video_audio_list.isEmpty();
    select_format_label->show();
    media_comboBox->show();
    // With only combined formats there is nothing separate to pick, so the advanced controls stay
    // hidden.
    if (!video_only && !audio_only) {
        advanced_format_selection_checkBox->hide();
        advanced_format_selection_frame->hide();
    }
    // With both video-only and audio-only formats, "Best quality" is appended and selected, and
    // the name takes the best video-only extension. Because it is appended after every combined
    // item, its index is video_audio_list.size(), so chosenCombined returns null for it.
    if (video_only && audio_only) {
        media_comboBox->addItem(ytaddlink_src_ui_tr::tr(kBestQuality));
        media_comboBox->setCurrentIndex(media_comboBox->count() - 1);
        proposeName(no_audio_list.last().ext.value_or(QString()));
    } else if (combined) {
        media_comboBox->setCurrentIndex(media_comboBox->count() - 1);
        mediaSelectionChanged();
    }
    if (video_only)
        video_format_selection_comboBox->setCurrentIndex(video_format_selection_comboBox->count() - 1);
    if (audio_only)
        audio_format_selection_comboBox->setCurrentIndex(audio_format_selection_comboBox->count() - 1);
    // Without combined formats the media combo is hidden. Example: two video-only formats and no
    // audio-only ones make the advanced box checked; its toggled signal runs advancedFormat(true),
    // which enables the advanced row, and the box is then hidden so only that row is used. When
    // both separate kinds exist, the hidden combo holds only "Best quality", and OK uses it while
    // the advanced box is unchecked.
    if (!combined) {
        select_format_label->hide();
        media_comboBox->hide();
        if (video_only != audio_only) {
            if (audio_only)
                videoSelectionChanged();
            else
                audioSelectionChanged();
            advanced_format_selection_checkBox->setChecked(true);
            advanced_format_selection_checkBox->hide();
        } else if (video_only) {
            mediaSelectionChanged();
        }
    }
}

void VideoFinderAddLink::proposeName(const QString &extension)
{
    // The edit shows the media title and the label shows "." plus the extension, or only "." when
    // the extension is empty. Checking the box enables the edit through its toggled connection.
    change_name_lineEdit->setText(media_title);
    extension_label->setText(u"."_s + extension);
    change_name_checkBox->setChecked(true);
}

const MediaFormat *VideoFinderAddLink::chosenVideo() const
{
    return afterNone(no_audio_list, video_format_selection_comboBox->currentIndex());
}

const MediaFormat *VideoFinderAddLink::chosenAudio() const
{
    return afterNone(no_video_list, audio_format_selection_comboBox->currentIndex());
}

const MediaFormat *VideoFinderAddLink::chosenCombined() const
{
    const int index = media_comboBox->currentIndex();
    // The index maps straight onto video_audio_list; "Best quality" and no selection fall outside
    // it and give null.
    return index >= 0 && index < video_audio_list.size() ? &video_audio_list[index] : nullptr;
}

void VideoFinderAddLink::mediaSelectionChanged()
{
    // The text is compared with the translated "Best quality" string, so this branch is taken only
    // for that appended item. It also needs at least one video-only format.
    if (media_comboBox->currentText() == ytaddlink_src_ui_tr::tr(kBestQuality) && !no_audio_list.isEmpty())
        proposeName(no_audio_list.last().ext.value_or(QString()));
    else if (const MediaFormat *format = chosenCombined())
        proposeName(format->ext.value_or(QString()));
}

void VideoFinderAddLink::videoSelectionChanged()
{
    // A chosen video decides the extension. Audio alone decides it otherwise, and when both combos
    // show "none" the rename box is unchecked.
    if (const MediaFormat *video = chosenVideo())
        proposeName(video->ext.value_or(QString()));
    else if (const MediaFormat *audio = chosenAudio())
        proposeName(audio->ext.value_or(QString()));
    else
        change_name_checkBox->setChecked(false);
}

void VideoFinderAddLink::audioSelectionChanged()
{
    // A chosen video decides the extension: the audio joins it.
    videoSelectionChanged();
}

void VideoFinderAddLink::advancedFormat(bool checked)
{
    // Only one of the two rows is enabled at a time. The name proposal is then recomputed from the
    // row that is now active.
    advanced_format_selection_frame->setEnabled(checked);
    format_selection_frame->setEnabled(!checked);
    if (checked)
        videoSelectionChanged();
    else
        mediaSelectionChanged();
}

void VideoFinderAddLink::fileSizeFound(const FormatSize &result)
{
    // Empty, "0" and "None" sizes leave the item text unchanged.
    if (result.file_size.isEmpty() || result.file_size == u"0"_s || result.file_size == u"None"_s)
        return;
    // The kind sent with the probe picks the combo. The bounds check drops indices that no longer
    // exist in that combo. Example: item "720p" with size "12 MB" becomes "720p - 12 MB".
    QComboBox *list = result.combobox_type == FormatKind::VideoOnly   ? video_format_selection_comboBox
                      : result.combobox_type == FormatKind::AudioOnly ? audio_format_selection_comboBox
                                                                      : media_comboBox;
    if (result.index >= 0 && result.index < list->count())
        list->setItemText(result.index, result.text + u" - "_s + result.file_size);
}

void VideoFinderAddLink::okButtonPressed(bool download_later)
{
    // Blocks a second hand-over, for example a second click before the dialog has closed.
    if (handed_over_)
        return;
    QList<const MediaFormat *> formats;
    // With advanced selection on, the chosen video comes before the chosen audio and "none"
    // choices are skipped. "Best quality" takes the last video-only and the last audio-only
    // formats, in that order. When nothing is chosen, the dialog closes and nothing is sent.
    if (advanced_format_selection_checkBox->isChecked()) {
        for (const MediaFormat *format : {chosenVideo(), chosenAudio()}) {
            if (format != nullptr)
                formats << format;
        }
    } else if (media_comboBox->currentText() == ytaddlink_src_ui_tr::tr(kBestQuality) && !no_audio_list.isEmpty() &&
               !no_video_list.isEmpty()) {
        formats = {&no_audio_list.last(), &no_video_list.last()};
    } else if (const MediaFormat *format = chosenCombined()) {
        formats << format;
    }
    if (formats.isEmpty()) {
        close();
        return;
    }

    // Remembered entries and the folder are written and synced before the records are handed on.
    proxyFields().writeRememberedEntries(settings_, true);
    rememberFolder();
    settings_.sync();

    // The name falls back to "video_finder_file" when renaming is off or the edit is empty. The
    // extension falls back to ".mp4" when the label is empty.
    const QString name = change_name_checkBox->isChecked() && !change_name_lineEdit->text().isEmpty()
                             ? change_name_lineEdit->text()
                             : u"video_finder_file"_s;
    const QString extension = extension_label->text().isEmpty() ? u".mp4"_s : extension_label->text();
    Record base = optionFields();
    base[u"limit_value"_s] = u"10"_s;
    RecordList records;
    for (const MediaFormat *format : std::as_const(formats)) {
        Record record = base;
        record[u"link"_s] = format->url;
        records << record;
    }
    // One record takes name plus extension. With two, the video record comes first. Example: name
    // "clip", label ".webm" and an audio ext "m4a" give "clip_video.webm" and "clip_audio.m4a"; an
    // audio format without an ext also gets "m4a".
    if (records.size() == 1) {
        records[0][u"out"_s] = name + extension;
    } else {
        records[0][u"out"_s] = name + u"_video"_s + extension;
        records[1][u"out"_s] = name + u"_audio."_s + formats[1]->ext.value_or(u"m4a"_s);
        records[1][u"start_time"_s] = std::nullopt;
    }
    // The flag is set before the receiver runs, so a re-entrant click during the callback returns
    // at the guard above.
    handed_over_ = true;
    const QString category = add_queue_comboBox->currentText();
    if (receiver_slot_)
        receiver_slot_(records, download_later, category);
    close();
}

}  // namespace zdm::gui
