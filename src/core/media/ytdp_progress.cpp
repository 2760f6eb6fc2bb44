/*
 * Keeps the state of one media download. applyProgressReport folds each yt-dlp progress report
 * into a MediaProgress. progressRowUpdate turns that state into the columns the worker writes, and
 * progressFromRow reads such a row back. mediaStatusRecord and realSizeText shape the same state
 * into the status record, and mediaFileName picks the file name.
 */
#include "ytdp_progress.h"

#include "engine/file_names.h"
#include "support/useful_tools.h"

#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

namespace zdm {

void applyProgressReport(MediaProgress &progress, const ProgressReport &report)
{
    // Only the last path segment is kept. A zero eta, speed or byte count leaves the previous
    // value in place instead of resetting it.
    if (report.filename && !report.filename->isEmpty())
        progress.file_name = QFileInfo(*report.filename).fileName();
    if (report.eta && *report.eta != 0)
        progress.eta = convertTime(*report.eta);
    if (report.speed && *report.speed != 0) {
        const SizeText speed = humanReadableSize(*report.speed, SizeKind::Speed);
        progress.download_speed_str = speed.number + u' ' + speed.unit + u"/s"_s;
    }
    if (report.downloaded_bytes && *report.downloaded_bytes != 0)
        progress.downloaded_size = *report.downloaded_bytes;
    if (report.total_bytes) {
        if (*report.total_bytes != 0)
            progress.file_size = *report.total_bytes;
        // A size that is not known (or zero) keeps the percent as it was.
        if (progress.file_size && *progress.file_size != 0)
            progress.download_percent = static_cast<int>(progress.downloaded_size / *progress.file_size * 100);
    } else {
        // Without a total, the size follows the downloaded count whenever a byte count is
        // reported. This holds even for a zero count, which left downloaded_size unchanged.
        if (report.downloaded_bytes)
            progress.file_size = progress.downloaded_size;
        // Only an estimated total gives a percent.
        progress.download_percent = 0;
    }
    if (report.fragment_index && report.fragment_count)
        progress.fragments = QString::number(*report.fragment_index) + u'/' + QString::number(*report.fragment_count);
    // A finished report overrides everything set above: the size becomes the downloaded count and
    // the percent becomes 100.
    if (report.status == u"finished"_s) {
        progress.download_status = u"complete"_s;
        progress.file_size = progress.downloaded_size;
        progress.fragments = u"0"_s;
        progress.download_percent = 100;
    } else if (report.status == u"downloading"_s) {
        progress.download_status = u"downloading"_s;
    }
}

namespace {

// Seventeen significant digits let a double go to text and back unchanged; 1536 reads "1536", not
// "1.536e+03".
QString realText(double value) { return QString::number(value, 'g', 17); }

// Gives no value for a missing column, a text that is not a number, or infinity and NaN, so
// callers fall back to their own defaults.
std::optional<double> realValue(const Value &value)
{
    if (!value)
        return std::nullopt;
    bool ok = false;
    const double number = value->toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace

Record progressRowUpdate(const QString &gid, const MediaProgress &progress)
{
    Record row{{u"gid"_s, gid},
               {u"download_status"_s, progress.download_status},
               {u"file_name"_s, progress.file_name},
               {u"eta"_s, progress.eta},
               {u"download_speed_str"_s, progress.download_speed_str},
               {u"downloaded_size"_s, realText(progress.downloaded_size)},
               {u"download_percent"_s, QString::number(progress.download_percent)},
               {u"fragments"_s, progress.fragments}};
    if (progress.file_size)
        row[u"file_size"_s] = realText(*progress.file_size);
    return row;
}

MediaProgress progressFromRow(const Record &row, MediaProgress progress)
{
    auto copyText = [&row](const QString &key, QString &member) {
        if (const Value value = row.value(key))
            member = *value;
    };
    // Text columns missing from the row keep the values of the given progress. The size,
    // downloaded size, percent and error are always replaced: missing ones become no value, 0 and
    // empty.
    progress.file_size = realValue(row.value(u"file_size"_s));
    copyText(u"file_name"_s, progress.file_name);
    copyText(u"download_status"_s, progress.download_status);
    copyText(u"eta"_s, progress.eta);
    copyText(u"download_speed_str"_s, progress.download_speed_str);
    progress.downloaded_size = realValue(row.value(u"downloaded_size"_s)).value_or(0);
    progress.download_percent = static_cast<int>(realValue(row.value(u"download_percent"_s)).value_or(0));
    copyText(u"fragments"_s, progress.fragments);
    progress.error_message = row.value(u"error_message"_s).value_or(QString());
    return progress;
}

QString realSizeText(double bytes)
{
    if (bytes >= 1024.0 || !std::isfinite(bytes))
        return humanReadableSize(bytes).text();
    QString number = QString::number(bytes, 'g', 17);
    // Below 1024 a whole count gets a decimal point, so 512 reads "512.0 B". "0.5" or an exponent
    // form such as "1e-05" is kept as it is.
    if (!number.contains(u'.') && !number.contains(u'e'))
        number += u".0"_s;
    return number + u" B"_s;
}

Record mediaStatusRecord(const QString &gid, const QString &link, const MediaProgress &progress)
{
    const bool sized = progress.file_size && *progress.file_size != 0;
    return Record{{u"gid"_s, gid},
                  {u"file_name"_s, progress.file_name},
                  {u"status"_s, progress.download_status},
                  {u"size"_s, sized ? realSizeText(*progress.file_size) : u" "_s},
                  {u"downloaded_size"_s, realSizeText(progress.downloaded_size)},
                  {u"percent"_s, QString::number(progress.download_percent) + u'%'},
                  {u"connections"_s, progress.fragments},
                  {u"rate"_s, progress.download_speed_str},
                  {u"estimate_time_left"_s, progress.eta},
                  {u"link"_s, link},
                  {u"error"_s, progress.error_message}};
}

std::optional<QString> mediaFileName(const QString &link, const QString &out)
{
    if (!out.isEmpty())
        return safeFileName(out);
    return safeFileName(getFileNameFromLink(link));
}

}  // namespace zdm
