#include "file_names.h"

#include "support/useful_tools.h"

using namespace Qt::StringLiterals;

namespace zdm {

QString fileNameFromContentDisposition(const QString &value)
{
    const QString key = u"filename="_s;
    const qsizetype at = value.lastIndexOf(key);
    if (at < 0)
        return QString();
    const QString rest = value.mid(at + key.size());
    bool quoted = false;
    qsizetype end = 0;
    for (; end < rest.size(); ++end) {
        if (rest.at(end) == u'"')
            quoted = !quoted;
        else if (rest.at(end) == u';' && !quoted)
            break;
    }
    QString name = rest.left(end).trimmed();
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        name = name.mid(1, name.size() - 2);
    return name;
}

std::optional<QString> safeFileName(const QString &name)
{
    QString bare = name;
    const qsizetype slash = std::max(bare.lastIndexOf(u'/'), bare.lastIndexOf(u'\\'));
    if (slash >= 0)
        bare = bare.mid(slash + 1);
    QString clean;
    clean.reserve(bare.size());
    for (const QChar c : std::as_const(bare)) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            clean += c;
    }
    if (clean.trimmed().isEmpty() || clean == u"."_s || clean == u".."_s)
        return std::nullopt;
    return clean;
}

std::optional<QString> serverFileName(const std::optional<QString> &content_disposition, const QString &link)
{
    std::optional<QString> name;
    if (content_disposition && content_disposition->contains(u"filename="_s))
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
