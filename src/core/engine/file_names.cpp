#include "file_names.h"

#include "support/useful_tools.h"

#include <QList>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// A quoted string from its opening quote at `at`: backslash escapes the
// next character. `at` ends after the closing quote (or at the end).
QString quotedString(const QString &text, qsizetype &at)
{
    QString out;
    for (++at; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == u'"') {
            ++at;
            break;
        }
        if (c == u'\\' && at + 1 < text.size())
            ++at;
        out += text.at(at);
    }
    return out;
}

// charset "'" [language] "'" percent-encoded bytes; UTF-8 and ISO-8859-1
// are the charsets names come in. No value when malformed.
std::optional<QString> extendedValue(const QString &value)
{
    const qsizetype first = value.indexOf(u'\'');
    const qsizetype second = first < 0 ? -1 : value.indexOf(u'\'', first + 1);
    if (second < 0)
        return std::nullopt;
    const QString charset = value.left(first).trimmed().toLower();
    const QString encoded = value.mid(second + 1).trimmed();
    QByteArray bytes;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const QChar c = encoded.at(i);
        if (c.unicode() > 0x7e || c.unicode() <= 0x20)
            return std::nullopt;
        if (c != u'%') {
            bytes += char(c.unicode());
            continue;
        }
        const QString hex = encoded.mid(i + 1, 2);
        const auto isHex = [](QChar h) { return h.isDigit() || (h.toLower() >= u'a' && h.toLower() <= u'f'); };
        if (hex.size() != 2 || !isHex(hex.at(0)) || !isHex(hex.at(1)))
            return std::nullopt;
        bytes += char(hex.toInt(nullptr, 16));
        i += 2;
    }
    if (charset == u"utf-8"_s) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(bytes);
        if (utf8.hasError())
            return std::nullopt;
        return text;
    }
    if (charset == u"iso-8859-1"_s)
        return QString::fromLatin1(bytes);
    return std::nullopt;
}

}  // namespace

QString fileNameFromContentDisposition(const QString &value)
{
    // disposition-type *( ";" parameter ), parameter names in any case.
    std::optional<QString> plain;
    std::optional<QString> extended;
    qsizetype at = 0;
    bool in_type = true;
    while (at < value.size()) {
        // The next parameter (or the type) ends at a ";" outside quotes.
        const qsizetype equals_or_end = [&] {
            for (qsizetype i = at; i < value.size(); ++i)
                if (value.at(i) == u'=' || value.at(i) == u';')
                    return i;
            return value.size();
        }();
        if (in_type || equals_or_end >= value.size() || value.at(equals_or_end) == u';') {
            in_type = false;
            at = equals_or_end + 1;
            continue;
        }
        const QString name = value.mid(at, equals_or_end - at).trimmed().toLower();
        at = equals_or_end + 1;
        while (at < value.size() && value.at(at).isSpace())
            ++at;
        QString parameter;
        if (at < value.size() && value.at(at) == u'"') {
            parameter = quotedString(value, at);
            while (at < value.size() && value.at(at) != u';')
                ++at;
        } else {
            const qsizetype end = value.indexOf(u';', at);
            parameter = value.mid(at, end < 0 ? -1 : end - at).trimmed();
            at = end < 0 ? value.size() : end;
        }
        ++at;
        if (name == u"filename"_s)
            plain = parameter;
        else if (name == u"filename*"_s)
            if (auto decoded = extendedValue(parameter))
                extended = std::move(decoded);
    }
    // The starred form carries the real name; the plain one is the fallback.
    return extended.value_or(plain.value_or(QString()));
}

std::optional<QString> safeFileName(const QString &name)
{
    QString bare = name;
    const qsizetype slash = std::max(bare.lastIndexOf(u'/'), bare.lastIndexOf(u'\\'));
    if (slash >= 0)
        bare = bare.mid(slash + 1);
    // No control characters, and none of the invisible format characters
    // (direction overrides and isolates, zero-width spaces and joiners)
    // that make a name read as something it is not.
    QList<char32_t> kept;
    for (const char32_t c : bare.toUcs4()) {
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || QChar::category(c) == QChar::Other_Format)
            continue;
        kept.append(c);
    }
    const QString clean = QString::fromUcs4(kept.constData(), kept.size());
    if (clean.trimmed().isEmpty() || clean == u"."_s || clean == u".."_s)
        return std::nullopt;
    return clean;
}

std::optional<QString> serverFileName(const std::optional<QString> &content_disposition, const QString &link)
{
    std::optional<QString> name;
    if (content_disposition)
        name = safeFileName(fileNameFromContentDisposition(*content_disposition));
    return name ? name : safeFileName(getFileNameFromLink(link));
}

QString numberedFileName(const QString &name, int n)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    return stem + u'_' + QString::number(n) + extension;
}

std::optional<QString> shortenFileName(const QString &name, qsizetype excess)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    if (stem.toUtf8().size() <= excess)
        return std::nullopt;
    // Cut whole characters from the end of the stem until enough bytes are gone.
    qsizetype keep = stem.size();
    qsizetype removed = 0;
    while (removed < excess && keep > 0) {
        qsizetype width = 1;
        if (keep >= 2 && stem.at(keep - 1).isLowSurrogate() && stem.at(keep - 2).isHighSurrogate())
            width = 2;
        removed += stem.mid(keep - width, width).toUtf8().size();
        keep -= width;
    }
    const QString shorter = stem.left(keep);
    return dot < 0 ? shorter : shorter + u'.' + extension;
}

}  // namespace zdm
