/*
 * Probes a link with one HEAD request, using session options built from a request record plus a
 * timeout and a certificate setting read once per process. The file name comes from the record's
 * "out" field or, failing that, from the server's Content-Disposition and the link. The size text
 * comes from Content-Length. The public functions differ in whether missing record fields are
 * filled in first and whether a failed probe is reported as no value.
 */
#include "spider.h"

#include "engine/file_names.h"
#include "engine/http_session.h"
#include "settings/settings.h"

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
    // Built once, on the first probe; settings changed later do not reach probes until the process
    // restarts. A stored timeout of 0 or less becomes 1.
    static const SpiderSettings settings = [] {
        const auto store = openSettings();
        SpiderSettings s;
        s.timeout = std::max(1, settingInt(*store, u"settings/timeout"_s, 5));
        // Only the exact text "yes" turns certificate checking off.
        s.verify_certificate = settingText(*store, u"settings/dont-check-certificate"_s) != u"yes"_s;
        return s;
    }();
    return settings;
}

struct SpiderAnswer {
    bool answered = false;  // a response arrived
    std::pair<QString, QString> result;
};

SpiderAnswer probe(const Record &record)
{
    SessionOptions options = sessionOptionsFromRecord(record, HeaderPrecedence::FieldsWin);
    options.timeout_seconds = spiderSettings().timeout;
    options.verify_certificate = spiderSettings().verify_certificate;

    const QString link = text(record, u"link"_s);
    const HttpSession session(std::move(options));
    const ProbeResult probe = session.head(link);

    // The same reduced name the download will use.
    std::optional<QString> name = safeFileName(text(record, u"out"_s));
    // A usable "out" name wins over anything the server says.
    if (!name)
        name = serverFileName(probe.headers.value(u"Content-Disposition"_s), link);
    const auto length = contentLength(probe.headers);
    // The name and size are filled in even when the request failed. Only answeredSpider() looks at
    // `answered`; the other entry points return the pair either way.
    return {probe.failure == FailureKind::None,
            {name.value_or(QString()), length ? humanReadableSize(double(*length)).text() : u"None"_s}};
}

Record withSpiderFields(Record record)
{
    // Keys already present keep their values; only absent ones are added, with no value.
    for (const QString &key : spiderFields()) {
        if (!record.contains(key))
            record.insert(key, std::nullopt);
    }
    return record;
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

std::pair<QString, QString> spider(const Record &record) { return probe(record).result; }

std::pair<QString, QString> addLinkSpider(Record record) { return spider(withSpiderFields(std::move(record))); }

std::optional<std::pair<QString, QString>> answeredSpider(Record record)
{
    const SpiderAnswer answer = probe(withSpiderFields(std::move(record)));
    if (!answer.answered)
        return std::nullopt;
    return answer.result;
}

// The name is empty when neither "out" nor the server gave one.
QString queueSpider(const Record &record) { return addLinkSpider(record).first; }

}  // namespace zdm
