#include "spider.h"

#include "engine/file_names.h"
#include "engine/http_session.h"
#include "settings/settings.h"
#include "support/constants.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// Read once for the life of the process.
struct SpiderSettings {
    int timeout = 5;
    bool verify_certificate = true;
};

const SpiderSettings &spiderSettings()
{
    static const SpiderSettings settings = [] {
        const auto store = openSettings();
        SpiderSettings s;
        s.timeout = std::max(1, settingInt(*store, u"settings/timeout"_s, 5));
        s.verify_certificate = settingText(*store, u"settings/dont-check-certificate"_s) != u"yes"_s;
        return s;
    }();
    return settings;
}

}  // namespace

const QStringList &spiderFields()
{
    static const QStringList fields = {u"link"_s,          u"ip"_s,           u"port"_s,          u"proxy_user"_s,
                                       u"proxy_passwd"_s,  u"proxy_type"_s,   u"download_user"_s, u"download_passwd"_s,
                                       u"header"_s,        u"out"_s,          u"user_agent"_s,    u"load_cookies"_s,
                                       u"referer"_s};
    return fields;
}

std::pair<QString, QString> spider(const Record &record)
{
    SessionOptions options;
    options.proxy = proxyFromRecord(record);
    options.auth_user = text(record, u"download_user"_s);
    if (!options.auth_user.isEmpty())
        options.auth_password = record.value(u"download_passwd"_s).value_or(QString());
    if (const auto cookie_file = field(record, u"load_cookies"_s)) {
        if (const auto jar = readCookieJar(*cookie_file); jar && !jar->empty())
            options.cookies = *jar;
    }
    // Here the record's fields win over lines of the header text.
    if (const auto header = field(record, u"header"_s)) {
        const HeaderMap extra = headerToDict(*header);
        for (const auto &[name, value] : extra.entries())
            setSessionHeader(options.headers, name, value);
    }
    if (const auto referer = field(record, u"referer"_s))
        setSessionHeader(options.headers, u"referer"_s, *referer);
    setSessionHeader(options.headers, u"user-agent"_s, field(record, u"user_agent"_s).value_or(defaultUserAgent()));
    options.timeout_seconds = spiderSettings().timeout;
    options.verify_certificate = spiderSettings().verify_certificate;

    const QString link = text(record, u"link"_s);
    const HttpSession session(std::move(options));
    const ProbeResult probe = session.head(link);

    QString name;
    if (const auto disposition = probe.headers.value(u"Content-Disposition"_s);
        disposition && disposition->contains(u"filename="_s))
        name = safeFileName(fileNameFromContentDisposition(*disposition)).value_or(QString());
    if (name.isEmpty())
        name = safeFileName(getFileNameFromLink(link)).value_or(QString());
    if (const auto out = field(record, u"out"_s))
        name = *out;

    QString size = u"None"_s;
    bool ok = false;
    const qint64 length = probe.headers.value(u"Content-Length"_s).value_or(QString()).trimmed().toLongLong(&ok);
    if (ok && length >= 0)
        size = humanReadableSize(double(length)).text();
    return {name, size};
}

std::pair<QString, QString> addLinkSpider(Record record)
{
    for (const QString &key : spiderFields()) {
        if (!record.contains(key))
            record.insert(key, std::nullopt);
    }
    return spider(record);
}

QString queueSpider(const Record &record) { return addLinkSpider(record).first; }

}  // namespace zdm
