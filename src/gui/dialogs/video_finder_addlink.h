#pragma once
// The media list dialog ("Video Finder"): the add-link dialog's options
// around a page link whose formats yt-dlp lists. The formats go into three
// lists (with video and audio, video only, audio only); OK hands the main
// window one request record, or two (a video and an audio stream) that
// become a video-and-audio job.

#include "dialogs/link_options_window.h"
#include "media/media_list.h"

#include <functional>

class QTextEdit;

namespace zdm::gui {

// Receives the one or two request records, whether they are for later,
// and the category.
using VideoFinderCallback =
    std::function<void(const RecordList &add_link_dictionary_list, bool download_later, const QString &category)>;

class VideoFinderAddLink : public LinkOptionsWindow {
    Q_OBJECT
public:
    // `video_dict` may bring link, out, referer, header, user_agent and
    // load_cookies; without a link the clipboard's link is taken.
    VideoFinderAddLink(SessionHost &parent, VideoFinderCallback receiver_slot, QSettings &settings,
                       const Record &video_dict = {}, QWidget *widget_parent = nullptr);

    void fetchedButtonPressed();
    void fetchedResult(const MediaListResult &result);
    void loadCookiesFile(const QString &path);
    void fileSizeFound(const FormatSize &result);
    void mediaSelectionChanged();
    void videoSelectionChanged();
    void audioSelectionChanged();
    void advancedFormat(bool checked);
    void okButtonPressed(bool download_later);

private:
    void addMediaWidgets();
    void linkLineChanged();
    // The input record overlaid with the dialog's options, for `link`.
    Record fetchRecord(const QString &link) const;
    void listFormats(const MediaInfo &info);
    void proposeName(const QString &extension);
    // The chosen format of a list; none for "No video", "No audio" or
    // "Best quality".
    const MediaFormat *chosenVideo() const;
    const MediaFormat *chosenAudio() const;
    const MediaFormat *chosenCombined() const;

    VideoFinderCallback receiver_slot_;
    const Record video_dict_;
    QList<MediaFormat> video_audio_list;
    QList<MediaFormat> no_audio_list;
    QList<MediaFormat> no_video_list;
    QString media_title;
    std::optional<QString> cookie_path_;
    // Size results of an earlier fetch are dropped.
    int fetch_number_ = 0;
    bool handed_over_ = false;

    QLabel *extension_label = nullptr;
    QPushButton *url_submit_pushButton = nullptr;
    QTextEdit *status_box_textEdit = nullptr;
    QWidget *format_selection_frame = nullptr;
    QLabel *select_format_label = nullptr;
    QComboBox *media_comboBox = nullptr;
    QLabel *duration_label = nullptr;
    QCheckBox *advanced_format_selection_checkBox = nullptr;
    QWidget *advanced_format_selection_frame = nullptr;
    QLabel *video_format_selection_label = nullptr;
    QComboBox *video_format_selection_comboBox = nullptr;
    QLabel *audio_format_selection_label = nullptr;
    QComboBox *audio_format_selection_comboBox = nullptr;
};

}  // namespace zdm::gui
