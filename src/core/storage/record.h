#pragma once
// Records passed between the download list, the sessions and the windows:
// a request record (add_link_dictionary), a download row, a category, a
// status record. A record maps column names to values. A key that is absent
// is not part of the record; a key present with no value (std::nullopt)
// stands for "no value", which partial updates treat as their operations say.

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace zdm {

using Value = std::optional<QString>;
using Record = QMap<QString, Value>;
using RecordList = QList<Record>;

// The value of `key`, when present with a non-empty text.
inline Value field(const Record &record, const QString &key)
{
    const auto it = record.constFind(key);
    if (it == record.cend() || !it->has_value() || it->value().isEmpty())
        return std::nullopt;
    return *it;
}

// The text of `key`, empty when absent or without value.
inline QString text(const Record &record, const QString &key)
{
    return field(record, key).value_or(QString());
}

// The columns of the request record, in the order of the add-link table
// (without its row number).
inline const QStringList &addLinkFields()
{
    static const QStringList fields = {
        QStringLiteral("gid"),           QStringLiteral("out"),           QStringLiteral("start_time"),
        QStringLiteral("end_time"),      QStringLiteral("link"),          QStringLiteral("ip"),
        QStringLiteral("port"),          QStringLiteral("proxy_user"),    QStringLiteral("proxy_passwd"),
        QStringLiteral("download_user"), QStringLiteral("download_passwd"), QStringLiteral("connections"),
        QStringLiteral("limit_value"),   QStringLiteral("download_path"), QStringLiteral("referer"),
        QStringLiteral("load_cookies"),  QStringLiteral("user_agent"),    QStringLiteral("header"),
        QStringLiteral("after_download"), QStringLiteral("proxy_type")};
    return fields;
}

// The columns of the download table, in table order.
inline const QStringList &downloadTableFields()
{
    static const QStringList fields = {
        QStringLiteral("file_name"), QStringLiteral("status"), QStringLiteral("size"),
        QStringLiteral("downloaded_size"), QStringLiteral("percent"), QStringLiteral("connections"),
        QStringLiteral("rate"), QStringLiteral("estimate_time_left"), QStringLiteral("gid"),
        QStringLiteral("link"), QStringLiteral("first_try_date"), QStringLiteral("last_try_date"),
        QStringLiteral("category")};
    return fields;
}

}  // namespace zdm
