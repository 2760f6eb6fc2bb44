/*
 * Turns yt-dlp's JSON output into the program's own records: `parseMediaInfo` reads an information
 * record, and `parseProgressLine` reads one progress line. Three small readers (`text`, `number`,
 * `whole`) give no value whenever a key is missing or holds the wrong JSON type, so a record or
 * line with odd fields still comes back, with those fields left empty. `readInfo` calls itself for
 * playlist entries and uses `readFormat` for each format. `progressTemplate` and
 * `parseProgressLine` must agree on the prefix and on the field names.
 */
#include "ytdlp_records.h"

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Qt::StringLiterals;
using json = nlohmann::ordered_json;

namespace zdm {

namespace {

// Only a JSON string counts. A number stored under a text key gives no value; it is not converted.
std::optional<QString> text(const json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// JSON integers come back as doubles. A value that is not finite is dropped, so no NaN or infinity
// reaches the records.
std::optional<double> number(const json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number())
        return std::nullopt;
    const double value = it->get<double>();
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Rounds to the nearest whole number, halves away from zero: 1080.4 gives 1080 and 2.5 gives 3.
std::optional<qint64> whole(const json &object, const char *key)
{
    if (const std::optional<double> value = number(object, key))
        return static_cast<qint64>(std::llround(*value));
    return std::nullopt;
}

// `format_id` and `url` fall back to empty text. Every other field stays without a value when it
// is missing.
MediaFormat readFormat(const json &object)
{
    MediaFormat format;
    format.format_id = text(object, "format_id").value_or(QString());
    format.url = text(object, "url").value_or(QString());
    format.ext = text(object, "ext");
    format.filesize = whole(object, "filesize");
    format.acodec = text(object, "acodec");
    format.vcodec = text(object, "vcodec");
    if (const std::optional<qint64> height = whole(object, "height"))
        format.height = static_cast<int>(*height);
    format.abr = number(object, "abr");
    // Audio renditions of a manifest often give only their total rate.
    if (!format.abr && format.vcodec == u"none"_s)
        format.abr = number(object, "tbr");
    // A missing or non-object `http_headers` leaves the map empty. Values that are not strings are
    // skipped one by one.
    const auto headers = object.find("http_headers");
    if (headers != object.end() && headers->is_object()) {
        for (const auto &[name, value] : headers->items()) {
            if (value.is_string())
                format.http_headers.set(QString::fromStdString(name), QString::fromStdString(value.get<std::string>()));
        }
    }
    return format;
}

// Nested playlists are read to any depth. Every non-object entry is skipped.
MediaInfo readInfo(const json &object)
{
    MediaInfo info;
    info.title = text(object, "title");
    info.duration = number(object, "duration");
    const auto formats = object.find("formats");
    if (formats != object.end() && formats->is_array()) {
        for (const json &format : *formats) {
            if (format.is_object())
                info.formats.append(readFormat(format));
        }
    }
    const auto entries = object.find("entries");
    if (entries != object.end() && entries->is_array()) {
        for (const json &entry : *entries) {
            if (entry.is_object())  // unavailable items are null
                info.entries.append(readInfo(entry));
        }
    }
    // A record that names its own format is also read as a format, so its url and headers are in
    // `own_format`.
    info.format_id = text(object, "format_id");
    if (info.format_id)
        info.own_format = readFormat(object);
    return info;
}

}  // namespace

// `error` is set only for text that is not a JSON object. Empty text and `null` give no value with
// `error` untouched.
std::optional<MediaInfo> parseMediaInfo(const QByteArray &json_text, QString *error)
{
    const QByteArray trimmed = json_text.trimmed();
    if (trimmed.isEmpty() || trimmed == "null")
        return std::nullopt;
    // With exceptions switched off, malformed JSON yields a discarded value instead of throwing.
    const json document = json::parse(trimmed.constBegin(), trimmed.constEnd(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        if (error)
            *error = u"The media information could not be read."_s;
        return std::nullopt;
    }
    return readInfo(document);
}

// The `download:` scope limits the template to download progress. `j` prints the listed fields as
// one JSON object, and these names must match the keys read below.
QString progressTemplate()
{
    return u"download:"_s + kProgressLinePrefix.toString() +
           u"%(progress.{status,filename,eta,speed,downloaded_bytes,total_bytes,total_bytes_estimate,"
           u"fragment_index,fragment_count})j"_s;
}

std::optional<ProgressReport> parseProgressLine(QStringView line)
{
    if (!line.startsWith(kProgressLinePrefix))
        return std::nullopt;
    // The prefix is cut off first, so only the JSON object is parsed.
    const std::string payload = line.mid(kProgressLinePrefix.size()).toUtf8().toStdString();
    const json object = json::parse(payload, nullptr, false);
    if (object.is_discarded() || !object.is_object())
        return std::nullopt;
    ProgressReport report;
    report.status = text(object, "status").value_or(QString());
    report.filename = text(object, "filename");
    report.eta = number(object, "eta");
    report.speed = number(object, "speed");
    report.downloaded_bytes = number(object, "downloaded_bytes");
    report.total_bytes = number(object, "total_bytes");
    // An exact total is preferred. Only when it is missing is yt-dlp's estimate used.
    if (!report.total_bytes)
        report.total_bytes = number(object, "total_bytes_estimate");
    report.fragment_index = whole(object, "fragment_index");
    report.fragment_count = whole(object, "fragment_count");
    return report;
}

}  // namespace zdm
