/*
 * Wraps libcurl for downloads. An HttpSession turns its options (proxy, credentials, cookies,
 * headers) into one header list and a share handle for DNS and TLS sessions, and configures every
 * easy handle the same way. HttpTransfer owns one easy handle and performs ranged GETs whose body
 * goes to a BodySink, while head and getHeaders fetch only a URL's headers. During a request the
 * static curl callbacks write into a RequestContext. After curl_easy_perform, that context becomes
 * a FailureKind and a message, and a connection failure gets a retry with exponential back-off.
 */
#include "http_session.h"

#include "support/constants.h"

#include <QFile>
#include <QLocale>
#include <QTimeZone>
#include <QStringDecoder>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

using Clock = std::chrono::steady_clock;

// curl_global_init is not thread-safe, so call_once runs it a single time, from whichever thread
// first creates a session.
void ensureCurlInitialized()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

// Header bytes are tried as UTF-8 and, if any sequence is invalid, read as Latin-1, so every byte
// still maps to a character.
QString decodeHeaderText(const char *data, std::size_t length)
{
    const QByteArray bytes(data, static_cast<qsizetype>(length));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// An IPv6 literal such as "::1" becomes "[::1]" so the port after it is not read as part of the
// address; names and IPv4 addresses pass unchanged.
QByteArray bracketHost(const QString &host)
{
    if (host.contains(u':') && !host.startsWith(u'['))
        return '[' + host.toUtf8() + ']';
    return host.toUtf8();
}

// State of one request, shared by the curl callbacks.
struct RequestContext {
    CURL *easy = nullptr;
    BodySink *sink = nullptr;
    const std::function<bool()> *stop_check = nullptr;
    ResponseHeaders headers;
    // Seconds without progress before the transfer is aborted as stalled; callers set it from the
    // options, at least 1.
    int timeout_seconds = 5;
    // Moved forward by headers, body data and any change in the byte counts; onProgress compares
    // it with the current time.
    Clock::time_point last_activity = Clock::now();
    curl_off_t last_bytes = 0;
    bool timed_out = false;
    bool stop = false;
    // began is set once the status of the final response has been checked; http_error, refused and
    // abandoned record why a request ended early, and stop that a stop was asked for.
    bool began = false;
    bool http_error = false;
    bool refused = false;
    bool abandoned = false;
    long status = 0;
    qint64 body_bytes = 0;
    char error_buffer[CURL_ERROR_SIZE] = {};
};

size_t onHeader(char *buffer, size_t size, size_t count, void *user)
{
    auto *ctx = static_cast<RequestContext *>(user);
    const std::size_t length = size * count;
    const QString line = decodeHeaderText(buffer, length).trimmed();
    if (line.startsWith(u"HTTP/"_s)) {
        // A new response (after a redirect or a 100 Continue): only the last counts.
        ctx->headers.clear();
    } else if (const qsizetype colon = line.indexOf(u':'); colon > 0) {
        // Names keep the case the server sent; value() compares them ignoring case.
        ctx->headers.add(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    ctx->last_activity = Clock::now();
    // Returning the whole length tells libcurl the header was taken; any other count would abort
    // the transfer.
    return length;
}

bool beginBody(RequestContext *ctx)
{
    ctx->began = true;
    // Read at the first body chunk, when the headers and redirects of the final response are all
    // done.
    curl_easy_getinfo(ctx->easy, CURLINFO_RESPONSE_CODE, &ctx->status);
    if (ctx->status < 200 || ctx->status >= 300) {
        // An error page is never taken for the file, nor is a redirect
        // without a place to go or a "not modified" that nobody asked for.
        ctx->http_error = true;
        return false;
    }
    // A sink that declines after seeing the status and headers ends the transfer as refused, which
    // callers do not count as a failure.
    if (ctx->sink && !ctx->sink->begin(ctx->status, ctx->headers)) {
        ctx->refused = true;
        return false;
    }
    return true;
}

size_t onBody(char *buffer, size_t size, size_t count, void *user)
{
    auto *ctx = static_cast<RequestContext *>(user);
    const std::size_t length = size * count;
    // Returning 0 instead of the length makes libcurl stop with a write error; the flags set
    // before it tell the caller the stop was deliberate.
    if (!ctx->began && !beginBody(ctx))
        return 0;
    if (ctx->sink && !ctx->sink->data(buffer, length)) {
        ctx->abandoned = true;
        return 0;
    }
    ctx->body_bytes += static_cast<qint64>(length);
    // Waiting inside data() (pause, speed limit) is not a stall.
    ctx->last_activity = Clock::now();
    return length;
}

int onProgress(void *user, curl_off_t /*dltotal*/, curl_off_t dlnow, curl_off_t, curl_off_t ulnow)
{
    auto *ctx = static_cast<RequestContext *>(user);
    // The stop function is only called when both the pointer and the function it points to are
    // set.
    if ((ctx->sink && ctx->sink->stopRequested()) || (ctx->stop_check && *ctx->stop_check && (*ctx->stop_check)())) {
        ctx->stop = true;
        return 1;
    }
    const auto now = Clock::now();
    // Example with a 5-second timeout: if dlnow+ulnow stays at 1000 bytes and no callback touches
    // last_activity for over 5 seconds, this returns 1, libcurl ends with
    // CURLE_ABORTED_BY_CALLBACK, and kindOf reports a timeout.
    if (dlnow + ulnow != ctx->last_bytes) {
        ctx->last_bytes = dlnow + ulnow;
        ctx->last_activity = now;
    } else if (now - ctx->last_activity > std::chrono::seconds(ctx->timeout_seconds)) {
        ctx->timed_out = true;
        return 1;
    }
    return 0;
}

FailureKind kindOf(CURLcode code, const RequestContext &ctx)
{
    // Order matters: a stall comes back as a callback abort, so timed_out is checked before the
    // code, and an HTTP status outranks whatever code libcurl gave for the stopped write.
    if (ctx.timed_out || code == CURLE_OPERATION_TIMEDOUT)
        return FailureKind::Timeout;
    if (ctx.http_error)
        return FailureKind::Http;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_PROXY:
        return FailureKind::Connection;
    default:
        return FailureKind::Request;
    }
}

QString failureText(CURLcode code, const RequestContext &ctx)
{
    if (ctx.timed_out)
        return u"no data for %1 seconds"_s.arg(ctx.timeout_seconds);
    if (ctx.http_error)
        return u"the server answered with status %1"_s.arg(ctx.status);
    // libcurl's detailed message when it wrote one into the buffer, otherwise the generic text for
    // the code.
    const QString detail = QString::fromUtf8(ctx.error_buffer);
    return detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : detail;
}

// Only a connection that could not be made is retried. A server that
// accepted the connection and then said nothing failed a read: that is the
// workers' business, not the back-off's.
bool isConnectFailure(CURLcode code, const RequestContext &ctx)
{
    // A response status, any body byte or a stop means the server was reached or the caller gave
    // up, so no retry.
    if (ctx.status != 0 || ctx.body_bytes != 0 || ctx.stop)
        return false;
    if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY)
        return true;
    if (code != CURLE_OPERATION_TIMEDOUT && !(code == CURLE_ABORTED_BY_CALLBACK && ctx.timed_out))
        return false;
    curl_off_t connected_after = 0;
    // A connect time of 0 means the timeout struck before any connection was made.
    curl_easy_getinfo(ctx.easy, CURLINFO_CONNECT_TIME_T, &connected_after);
    return connected_after == 0;
}

// The body of a GET probe is not wanted: its headers are all it is for.
class HeaderCatcher final : public BodySink {
public:
    // Keeps a reference to the stop function, so that function must outlive the catcher;
    // getHeaders keeps both on its stack.
    explicit HeaderCatcher(const std::function<bool()> &stop) : stop_(stop) {}
    bool begin(long status, const ResponseHeaders &headers) override
    {
        status_ = status;
        headers_ = headers;
        // Declining here ends the transfer right after the headers of a 2xx answer; getHeaders
        // treats that refusal as success.
        return false;
    }
    bool data(const char *, std::size_t) override { return false; }
    bool stopRequested() const override { return stop_ && stop_(); }
    long status() const { return status_; }
    const ResponseHeaders &headers() const { return headers_; }

private:
    const std::function<bool()> &stop_;
    long status_ = 0;
    ResponseHeaders headers_;
};

// Points every callback and the error buffer at this request's context, so ctx must stay alive
// until curl_easy_perform returns.
void prepareRequest(CURL *easy, RequestContext &ctx, const QString &url)
{
    curl_easy_setopt(easy, CURLOPT_URL, url.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &ctx);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &ctx);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &ctx);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, ctx.error_buffer);
}

}  // namespace

QString failureKindText(FailureKind kind)
{
    switch (kind) {
    case FailureKind::None:
        return QString();
    case FailureKind::Connection:
        return u"Connection error"_s;
    case FailureKind::Timeout:
        return u"Timeout error"_s;
    case FailureKind::Request:
        return u"Request error"_s;
    case FailureKind::Http:
        return u"HTTP error"_s;
    case FailureKind::Other:
        break;
    }
    // Other, and any value not listed, gets the generic text.
    return u"Error"_s;
}

QString ProxyConfig::address() const
{
    QString login;
    if (!user.isEmpty())
        login = user + u':' + password + u'@';
    return scheme + u"://"_s + login + QString::fromUtf8(bracketHost(host)) + u':' + port;
}

ProxyConfig proxyFromRecord(const Record &record)
{
    ProxyConfig proxy;
    proxy.host = text(record, u"ip"_s);
    // Without an address the proxy stays empty, and none of the other fields are read.
    if (proxy.host.isEmpty())
        return proxy;
    // Any proxy type other than "socks5" is used as an HTTP proxy.
    proxy.scheme = text(record, u"proxy_type"_s) == u"socks5"_s ? u"socks5"_s : u"http"_s;
    proxy.port = text(record, u"port"_s);
    proxy.user = text(record, u"proxy_user"_s);
    if (!proxy.user.isEmpty())
        proxy.password = text(record, u"proxy_passwd"_s);
    return proxy;
}

void ResponseHeaders::add(const QString &name, const QString &value)
{
    entries_.emplace_back(name, value);
}

std::optional<QString> ResponseHeaders::value(const QString &name) const
{
    // The last one wins, as with repeated headers in most clients.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->first.compare(name, Qt::CaseInsensitive) == 0)
            return it->second;
    return std::nullopt;
}

void setSessionHeader(HeaderMap &headers, const QString &name, const QString &value)
{
    // An entry whose name differs only in case, e.g. "Referer" against "referer", is removed first
    // so the header is not sent twice; only the first such entry is removed before set().
    for (const auto &[existing, old] : headers.entries()) {
        if (existing.compare(name, Qt::CaseInsensitive) == 0 && existing != name) {
            headers.remove(existing);
            break;
        }
    }
    headers.set(name, value);
}

SessionOptions sessionOptionsFromRecord(const Record &record, HeaderPrecedence precedence)
{
    SessionOptions options;
    options.proxy = proxyFromRecord(record);
    options.auth_user = text(record, u"download_user"_s);
    if (!options.auth_user.isEmpty())
        options.auth_password = record.value(u"download_passwd"_s).value_or(QString());
    if (const auto cookie_file = field(record, u"load_cookies"_s)) {
        // An unreadable cookie file, or one without cookie lines, leaves cookie_lines as it was.
        if (auto lines = readCookieLines(*cookie_file); lines && !lines->isEmpty())
            options.cookie_lines = std::move(*lines);
    }
    auto addHeaderText = [&] {
        if (const auto header = field(record, u"header"_s)) {
            const HeaderMap extra = headerToDict(*header);
            for (const auto &[name, value] : extra.entries())
                setSessionHeader(options.headers, name, value);
        }
    };
    // With FieldsWin the header text goes in first and the referer and user-agent fields then
    // overwrite it; with HeaderTextWins it comes last and overwrites them. A user-agent is always
    // set, the default when the record has none.
    if (precedence == HeaderPrecedence::FieldsWin)
        addHeaderText();
    if (const auto referer = field(record, u"referer"_s))
        setSessionHeader(options.headers, u"referer"_s, *referer);
    setSessionHeader(options.headers, u"user-agent"_s, field(record, u"user_agent"_s).value_or(defaultUserAgent()));
    if (precedence == HeaderPrecedence::HeaderTextWins)
        addHeaderText();
    return options;
}

std::chrono::milliseconds retryDelay(int retry_wait_seconds, int retry)
{
    // The shift is capped: many tries must not overflow the wait.
    const qint64 factor = qint64(1) << std::clamp(retry - 1, 0, 16);
    // Example: a 5-second wait on the third retry gives 5000 × 4 = 20000 ms; the wait is capped at
    // 120 seconds and so is the result.
    const qint64 base = qint64(1000) * std::clamp(retry_wait_seconds, 0, 120);
    return std::chrono::milliseconds(std::min<qint64>(120000, base * factor));
}

bool pacingSign(const TransferResult &result)
{
    // A 429 or 503 status, or any connection or timeout failure, is taken as the host limiting its
    // clients; other HTTP statuses are not.
    if (result.failure == FailureKind::Http)
        return result.status == 429 || result.status == 503;
    return result.failure == FailureKind::Connection || result.failure == FailureKind::Timeout;
}

std::optional<std::chrono::milliseconds> parseRetryAfter(const QString &value, const QDateTime &now)
{
    const QString text = value.trimmed();
    bool ok = false;
    const qint64 seconds = text.toLongLong(&ok);
    // A plain number of seconds: "120" gives 120000 ms, a negative number gives no value, and
    // anything above a day is cut to one day.
    if (ok)
        return seconds >= 0 ? std::optional(std::chrono::milliseconds(std::min<qint64>(seconds, 86400) * 1000))
                            : std::nullopt;
    // "Wed, 21 Oct 2015 07:28:00 GMT", the date form of HTTP; other RFC 2822 dates as well.
    QDateTime when = QLocale::c().toDateTime(text, u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s);
    if (when.isValid())
        when.setTimeZone(QTimeZone::utc());
    else
        when = QDateTime::fromString(text, Qt::RFC2822Date);
    if (!when.isValid())
        return std::nullopt;
    const qint64 ms = now.msecsTo(when);
    // A date already past gives 0, and one more than a day ahead is cut to a day.
    return std::chrono::milliseconds(std::clamp<qint64>(ms, 0, qint64(86400) * 1000));
}

std::optional<qint64> contentLength(const ResponseHeaders &headers)
{
    bool ok = false;
    // A missing header reads as an empty string, which fails the conversion and yields no value,
    // as do negative or non-numeric lengths.
    const qint64 length = headers.value(u"Content-Length"_s).value_or(QString()).trimmed().toLongLong(&ok);
    return ok && length >= 0 ? std::optional<qint64>(length) : std::nullopt;
}

std::optional<ContentRange> parseContentRange(const QString &content_range)
{
    // "bytes 100-199/1000" or "bytes 100-199/*"
    QString rest = content_range.trimmed();
    if (!rest.startsWith(u"bytes"_s, Qt::CaseInsensitive))
        return std::nullopt;
    rest = rest.mid(5).trimmed();
    const qsizetype dash = rest.indexOf(u'-');
    const qsizetype slash = rest.indexOf(u'/');
    // The first position must not be empty, and the slash must come after the dash.
    if (dash <= 0 || slash <= dash)
        return std::nullopt;
    ContentRange range;
    bool ok_first = false, ok_last = false;
    range.first = rest.left(dash).toLongLong(&ok_first);
    range.last = rest.mid(dash + 1, slash - dash - 1).toLongLong(&ok_last);
    if (!ok_first || !ok_last || range.first < 0 || range.last < range.first)
        return std::nullopt;
    const QString total = rest.mid(slash + 1).trimmed();
    if (total != u"*"_s) {
        bool ok = false;
        range.total = total.toLongLong(&ok);
        // The total must exceed the last position: "bytes 100-199/1000" is accepted, "bytes
        // 100-199/199" is not.
        if (!ok || *range.total <= range.last)
            return std::nullopt;
    }
    return range;
}

std::optional<QList<QByteArray>> readCookieLines(const QString &path)
{
    QFile file(path);
    // A cookie file is text of modest size; a larger one is not a cookie file.
    constexpr qint64 kMaxCookieFileBytes = 16 * 1024 * 1024;
    // An unreadable file or one over 16 MiB gives no value; a readable file without cookies gives
    // an empty list.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxCookieFileBytes)
        return std::nullopt;
    QList<QByteArray> lines;
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        // Only lines with fields: a bare word such as "ALL" or "RELOAD"
        // would be taken by libcurl as a command, not a cookie.
        if (!line.contains('\t') || (line.startsWith('#') && !line.startsWith("#HttpOnly_")))
            continue;
        lines.append(line);
    }
    return lines;
}

struct HttpSession::ShareLocks {
    // One mutex for each kind of shared data, indexed by curl_lock_data, so DNS and TLS session
    // sharing lock separately.
    std::mutex locks[CURL_LOCK_DATA_LAST];
};

HttpSession::HttpSession(SessionOptions options)
    : options_(std::move(options)), locks_(std::make_unique<ShareLocks>())
{
    ensureCurlInitialized();
    CURLSH *share = curl_share_init();
    // The unary + turns the capture-less lambdas into the plain function pointers libcurl needs;
    // locks_ lives on the heap, so the user-data address stays fixed while the share handle
    // exists.
    curl_share_setopt(share, CURLSHOPT_LOCKFUNC, +[](CURL *, curl_lock_data data, curl_lock_access, void *user) {
        static_cast<ShareLocks *>(user)->locks[data].lock();
    });
    curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, +[](CURL *, curl_lock_data data, void *user) {
        static_cast<ShareLocks *>(user)->locks[data].unlock();
    });
    curl_share_setopt(share, CURLSHOPT_USERDATA, locks_.get());
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    share_ = share;

    curl_slist *list = nullptr;
    for (const auto &[name, value] : options_.headers.entries()) {
        // Byte ranges must be ranges of the file itself, never of a
        // compressed body: the user's own Accept-Encoding line is dropped.
        if (name.compare(u"Accept-Encoding"_s, Qt::CaseInsensitive) == 0)
            continue;
        // "Name;" sends a header with an empty value; "Name:" would remove it.
        const QByteArray line = value.isEmpty() ? name.toUtf8() + ';' : name.toUtf8() + ": " + value.toUtf8();
        // curl_slist_append copies the string, so the temporary line can go away afterwards.
        list = curl_slist_append(list, line.constData());
    }
    // Appended after the user's headers, so every request asks for an unencoded body.
    list = curl_slist_append(list, "Accept-Encoding: identity");
    header_list_ = list;
}

HttpSession::~HttpSession()
{
    curl_share_cleanup(static_cast<CURLSH *>(share_));
    curl_slist_free_all(static_cast<curl_slist *>(header_list_));
}

void HttpSession::configure(void *handle) const
{
    CURL *easy = static_cast<CURL *>(handle);
    // Without signals, libcurl can be used from several threads; the share handle lets their
    // handles reuse DNS answers and TLS sessions.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SHARE, share_);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 30L);
    // Links and redirects may only lead to web addresses, never to local files.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(std::max(1, options_.timeout_seconds)));
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 64L * 1024);
    // Peer and host checks go together: 1 and 2 when verifying, both 0 otherwise.
    const long verify = options_.verify_certificate ? 1L : 0L;
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, verify);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, options_.verify_certificate ? 2L : 0L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, header_list_);
    if (options_.proxy.enabled()) {
        const QByteArray proxy = options_.proxy.scheme.toUtf8() + "://" + bracketHost(options_.proxy.host) + ':' +
                                 options_.proxy.port.toUtf8();
        curl_easy_setopt(easy, CURLOPT_PROXY, proxy.constData());
        if (!options_.proxy.user.isEmpty()) {
            curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, options_.proxy.user.toUtf8().constData());
            curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, options_.proxy.password.toUtf8().constData());
            curl_easy_setopt(easy, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC | CURLAUTH_DIGEST));
        }
    } else if (!options_.proxy_from_environment) {
        // An empty proxy string disables proxies altogether, including those set in environment
        // variables.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");  // no proxy from the environment either
    }
    if (!options_.auth_user.isEmpty()) {
        // The method the server asks for (Digest before Basic); nothing is
        // sent before it asked, so a password never goes out in the clear
        // to a server that wants a digest of it.
        curl_easy_setopt(easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC | CURLAUTH_DIGEST));
        curl_easy_setopt(easy, CURLOPT_USERNAME, options_.auth_user.toUtf8().constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, options_.auth_password.toUtf8().constData());
    }
    // An empty cookie file name turns on the cookie engine without reading a file; each stored
    // line is then added as one cookie.
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
    for (const QByteArray &line : options_.cookie_lines)
        curl_easy_setopt(easy, CURLOPT_COOKIELIST, line.constData());
}

ProbeResult HttpSession::head(const QString &url, const std::function<bool()> &stop) const
{
    ProbeResult result;
    CURL *easy = curl_easy_init();
    configure(easy);
    RequestContext ctx;
    ctx.easy = easy;
    ctx.stop_check = &stop;
    ctx.timeout_seconds = std::max(1, options_.timeout_seconds);
    prepareRequest(easy, ctx, url);
    // NOBODY makes this a HEAD request, so onBody never runs and the status comes from getinfo
    // below.
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    const CURLcode code = curl_easy_perform(easy);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    ctx.status = result.status;
    if (code == CURLE_OK && (result.status < 200 || result.status >= 300))
        ctx.http_error = true;
    // A stop outranks any failure; headers are kept only when the request ended cleanly with a 2xx
    // status.
    if (ctx.stop) {
        result.failure = FailureKind::Other;
        result.failure_text = u"stopped"_s;
    } else if (code != CURLE_OK || ctx.http_error) {
        result.failure = kindOf(code, ctx);
        result.failure_text = failureText(code, ctx);
    } else {
        result.headers = std::move(ctx.headers);
    }
    curl_easy_cleanup(easy);
    return result;
}

ProbeResult HttpSession::getHeaders(const QString &url, const std::function<bool()> &stop) const
{
    HeaderCatcher catcher(stop);
    HttpTransfer transfer(*this);
    // A GET of the whole file from byte 0; the catcher declines at the first body chunk, so in
    // effect only the headers are fetched.
    const TransferResult got = transfer.get(url, 0, std::nullopt, catcher);
    ProbeResult result;
    result.status = got.status;
    // A refusal means a 2xx answer reached the catcher, so its headers are the result; no refusal
    // and no failure means the transfer ended without one, as after a stop.
    if (got.refused) {
        result.headers = catcher.headers();
    } else if (got.failure != FailureKind::None) {
        result.failure = got.failure;
        result.failure_text = got.failure_text;
    } else {
        result.failure = FailureKind::Other;
        result.failure_text = catcher.stopRequested() ? u"stopped"_s : u"no response"_s;
    }
    return result;
}

HttpTransfer::HttpTransfer(const HttpSession &session) : session_(session)
{
    // One easy handle serves every request of this transfer, so libcurl can reuse its connection.
    easy_ = curl_easy_init();
    session_.configure(easy_);
}

HttpTransfer::~HttpTransfer() { curl_easy_cleanup(static_cast<CURL *>(easy_)); }

TransferResult HttpTransfer::get(const QString &url, qint64 first, std::optional<qint64> last, BodySink &sink)
{
    CURL *easy = static_cast<CURL *>(easy_);
    const SessionOptions &options = session_.options();
    // Example: first 100 and last 199 give "100-199"; with no last, "100-" asks for everything
    // from byte 100.
    const QByteArray range = QByteArray::number(first) + '-' + (last ? QByteArray::number(*last) : QByteArray());
    int retries = 0;
    while (true) {
        RequestContext ctx;
        ctx.easy = easy;
        ctx.sink = &sink;
        ctx.timeout_seconds = std::max(1, options.timeout_seconds);
        prepareRequest(easy, ctx, url);
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_RANGE, range.constData());
        CURLcode code = curl_easy_perform(easy);
        // The handle outlives this request's context: nothing may point into it.
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, static_cast<char *>(nullptr));
        // A 2xx answer with an empty body never calls onBody, so the status check and sink->begin
        // run here instead.
        if (code == CURLE_OK && !ctx.began)
            beginBody(&ctx);  // an empty body still has a status to check
        if (ctx.status == 0)
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &ctx.status);

        TransferResult result;
        result.status = ctx.status;
        result.body_bytes = ctx.body_bytes;
        result.refused = ctx.refused;
        result.abandoned = ctx.abandoned || ctx.stop;
        // A refusal or abandonment ends the write on purpose and is not a failure, but an HTTP
        // error status always is.
        if (ctx.http_error || (code != CURLE_OK && !result.refused && !result.abandoned)) {
            result.failure = kindOf(code, ctx);
            result.failure_text = failureText(code, ctx);
        }
        if (ctx.http_error && (ctx.status == 429 || ctx.status == 503)) {
            if (const auto value = ctx.headers.value(u"Retry-After"_s))
                result.retry_after = parseRetryAfter(*value, QDateTime::currentDateTimeUtc());
        }
        // Only failures to connect are retried, at most max_tries times after the first attempt,
        // and only when the session has retries enabled.
        const bool retry = result.failure != FailureKind::None && session_.retryEnabled() &&
                           isConnectFailure(code, ctx) && retries < options.max_tries;
        if (!retry)
            return result;
        // Exponential back-off, interrupted by a stop.
        ++retries;
        const auto until = Clock::now() + retryDelay(options.retry_wait_seconds, retries);
        while (Clock::now() < until) {
            // Checked every 50 ms so a stop ends the wait early; the last result is then returned
            // as it is.
            if (sink.stopRequested())
                return result;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
}

}  // namespace zdm
