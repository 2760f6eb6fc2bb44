#pragma once
// The HTTP session of one download: what every request shares (proxy, login,
// headers, cookies, time-outs, certificate checking, connection retries),
// and the per-worker transfer that keeps one connection for its whole life.

#include "storage/record.h"
#include "support/useful_tools.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace zdm {

// What went wrong with a request, and the text shown for it.
enum class FailureKind { None, Connection, Timeout, Request, Http, Other };
QString failureKindText(FailureKind kind);

struct ProxyConfig {
    QString scheme;  // "http" or "socks5"
    QString host;
    QString port;
    QString user;
    QString password;

    bool enabled() const { return !host.isEmpty(); }
    // scheme://[user:password@]host:port. Holds the password: never log it.
    QString address() const;
};
ProxyConfig proxyFromRecord(const Record &add_link_dictionary);

// Response headers of the final response, looked up without regard to case.
class ResponseHeaders {
public:
    void add(const QString &name, const QString &value);
    std::optional<QString> value(const QString &name) const;
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    const std::vector<std::pair<QString, QString>> &entries() const { return entries_; }

private:
    std::vector<std::pair<QString, QString>> entries_;
};

// Sets a request header, replacing one of the same name in any letter case.
void setSessionHeader(HeaderMap &headers, const QString &name, const QString &value);

struct SessionOptions {
    ProxyConfig proxy;
    // Without a proxy of its own, take one from "http_proxy", "https_proxy",
    // "all_proxy" and "no_proxy" as curl does (the command-line tool);
    // the desktop program has its settings and the system's instead.
    bool proxy_from_environment = false;
    QString auth_user;
    QString auth_password;
    HeaderMap headers;  // includes user-agent and referer
    // Lines of the user's Netscape cookie file, read once; libcurl parses
    // them itself and so keeps their Secure flag and expiry.
    QList<QByteArray> cookie_lines;
    int timeout_seconds = 5;
    bool verify_certificate = true;
    int max_tries = 5;
    int retry_wait_seconds = 1;
};

struct ProbeResult {
    FailureKind failure = FailureKind::None;
    QString failure_text;
    long status = 0;
    ResponseHeaders headers;  // empty when no response arrived
};

// Receives a response body. `begin` is called once with the final response
// before its first byte (return false to refuse the response); `data` for
// each block (return false to abandon the transfer).
class BodySink {
public:
    virtual ~BodySink() = default;
    virtual bool begin(long status, const ResponseHeaders &headers) = 0;
    virtual bool data(const char *bytes, std::size_t length) = 0;
    // Seconds of deliberate waiting (pause, speed limit) are not a stall.
    virtual bool stopRequested() const { return false; }
};

struct TransferResult {
    FailureKind failure = FailureKind::None;
    QString failure_text;
    long status = 0;
    bool refused = false;    // begin() returned false
    bool abandoned = false;  // data() returned false or a stop was requested
    qint64 body_bytes = 0;
    // What a 429 or 503 answer's "Retry-After" asks to wait, when it says.
    std::optional<std::chrono::milliseconds> retry_after;
};

// Whether a failed transfer may only mean that the server wants fewer
// connections at once: 429 and 503 answers, connections refused or reset,
// and answers that stopped coming.
bool pacingSign(const TransferResult &result);

// The wait that a "Retry-After" value asks for: whole seconds, or an HTTP
// date (a date in the past asks for none). No value when it is neither.
std::optional<std::chrono::milliseconds> parseRetryAfter(const QString &value, const QDateTime &now);

class HttpSession {
public:
    explicit HttpSession(SessionOptions options);
    ~HttpSession();
    HttpSession(const HttpSession &) = delete;
    HttpSession &operator=(const HttpSession &) = delete;

    const SessionOptions &options() const { return options_; }
    // One HEAD request, following redirects, sent once; `stop` is asked
    // while it runs and ends it at once when it holds.
    ProbeResult head(const QString &url, const std::function<bool()> &stop = {}) const;
    // The headers of a GET for the whole file; the body is not fetched.
    ProbeResult getHeaders(const QString &url, const std::function<bool()> &stop = {}) const;
    // From now on failed connection attempts are retried with back-off.
    void setRetry(bool enabled) { retry_.store(enabled); }
    bool retryEnabled() const { return retry_.load(); }

    // Applies everything shared to a fresh or reused easy handle.
    void configure(void *easy) const;
    void *share() const { return share_; }

private:
    struct ShareLocks;
    SessionOptions options_;
    std::atomic<bool> retry_{false};
    std::unique_ptr<ShareLocks> locks_;
    void *share_ = nullptr;
    void *header_list_ = nullptr;
};

// One connection's worth of requests for a worker; keeps its easy handle
// (and so its connection) from part to part.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpSession &session);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer &) = delete;
    HttpTransfer &operator=(const HttpTransfer &) = delete;

    // GET with "Range: bytes=first-last" (open end without `last`).
    TransferResult get(const QString &url, qint64 first, std::optional<qint64> last, BodySink &sink);

private:
    const HttpSession &session_;
    void *easy_ = nullptr;
};

// The session options a request record asks for: proxy, login, cookies
// and headers. The download lets lines of the header text win over the
// referer and user-agent fields; the link probe lets the fields win.
enum class HeaderPrecedence { HeaderTextWins, FieldsWin };
SessionOptions sessionOptionsFromRecord(const Record &add_link_dictionary, HeaderPrecedence precedence);

// The wait before connection retry `retry` (1, 2, ...): retry-wait seconds
// doubled for each earlier retry, capped at two minutes.
std::chrono::milliseconds retryDelay(int retry_wait_seconds, int retry);

// The whole number in "Content-Length", when it is one.
std::optional<qint64> contentLength(const ResponseHeaders &headers);

// "bytes 100-199/1000": first and last byte and the total ("*": no value).
struct ContentRange {
    qint64 first = 0;
    qint64 last = 0;
    std::optional<qint64> total;
};
std::optional<ContentRange> parseContentRange(const QString &content_range);

// Reads the lines of a Netscape cookie file that can hold a cookie; no
// value when the file cannot be read.
std::optional<QList<QByteArray>> readCookieLines(const QString &path);

}  // namespace zdm
