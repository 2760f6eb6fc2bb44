#pragma once
// What the media list dialog asks of the core: the page's information
// record fetched on a thread (with a cookie file of its own in the scratch
// folder), the size of one format probed on a thread, and the small rules
// that turn formats into the dialog's labels and lists.

#include "media/ytdlp_records.h"
#include "storage/record.h"

#include <QMetaType>
#include <QString>
#include <QThread>

#include <optional>

namespace zdm {

// Where a format goes: formats with video and audio, video only, audio only.
enum class FormatKind { Combined, VideoOnly, AudioOnly };

// The list a format belongs in. A format whose codecs are both "none" goes
// with the video-only formats.
FormatKind formatKind(const MediaFormat &format);

// The label of a format: its height ("180p") when it names an audio codec
// and a height, its audio bit rate ("96kbps") when it has no video, its
// extension (".mp4") and its size in MB ("4.77 MB"), separated by blanks.
QString formatLabel(const MediaFormat &format);

// Bytes as megabytes with two decimals: 5000000 -> "4.77 MB".
QString sizeInMb(qint64 bytes);

// Seconds as hours, minutes and seconds of at least two digits: 3725 -> "01:02:05".
QString durationText(double seconds);

// The proposed name: the title cut to its first 20 characters, or
// "Video finder" without one.
QString mediaTitle(const std::optional<QString> &title);

// The formats of a record: its own; those of a playlist's first entry;
// or the record itself when it is one format.
QList<MediaFormat> formatsOf(const MediaInfo &info);

// Whether the size of a format must be probed: it has none, and its address
// is not an HLS playlist (whose size only its fragments know).
bool needsSizeProbe(const MediaFormat &format);

// The cookie file yt-dlp starts from: "# HTTP cookie file.\n" and one line
// for each "name=value" piece of `raw` (pieces separated by ";" and blanks),
// written for `domain` and expiring three days after `now_seconds`. A piece
// without "=" ends the list.
QString makeHttpCookie(const QString &raw, const QString &domain, qint64 now_seconds);

// The settings key of the domain the cookies typed into the media dialog are
// written for, and its value when the key is not set.
inline constexpr const char *kCookieDomainKey = "settings/video_finder/cookie-domain";
inline constexpr const char *kDefaultCookieDomain = ".youtube.com";

// A new path for a fetch's cookie file in the scratch folder: "." followed
// by the time in seconds and a random fraction.
QString newCookieFilePath();

// What a fetch found: the information record, or the reason it failed.
struct MediaListResult {
    std::optional<MediaInfo> info;
    QString error;  // empty when info is set
};

// Fetches the information record of record["link"] without downloading.
// The cookie file is made first (from record["load_cookies"]: raw cookie
// text, or the path of a cookie file an earlier fetch left), and afterwards
// holds the cookies the site set. A failed fetch removes it.
class MediaListFetcherThread : public QThread {
    Q_OBJECT
public:
    // `cookie_domain`: see kCookieDomainKey.
    MediaListFetcherThread(Record video_dict, QString cookie_domain, QObject *parent = nullptr);

    // The yt-dlp program to run; the default copy unless set.
    void setProgram(const QString &program) { program_ = program; }

Q_SIGNALS:
    void LOADCOOKIEFILESIGNAL(const QString &path);
    void RESULT(const zdm::MediaListResult &result);

protected:
    void run() override;

private:
    MediaListResult fetch(const QString &cookie_path);

    const Record video_dict_;
    const QString cookie_domain_;
    QString program_;
};

// The size of one format, probed with the link probe.
struct FormatSize {
    QString text;       // the format's label
    QString file_size;  // size text; empty or "0" when the probe found none
    FormatKind combobox_type = FormatKind::Combined;
    int index = 0;
};

class FileSizeFetcherThread : public QThread {
    Q_OBJECT
public:
    FileSizeFetcherThread(Record dictionary, QString text, FormatKind combobox_type, int index,
                          QObject *parent = nullptr);

Q_SIGNALS:
    void FOUND(const zdm::FormatSize &result);

protected:
    void run() override;

private:
    const Record dictionary_;
    FormatSize result_;
};

}  // namespace zdm

Q_DECLARE_METATYPE(zdm::MediaListResult)
Q_DECLARE_METATYPE(zdm::FormatSize)
