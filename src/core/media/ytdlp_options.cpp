#include "ytdlp_options.h"

#include <QDir>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zdm {

namespace {

// A header value on one line: a line break would start a header of its own.
QString oneLine(QString value)
{
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

// The password of an address, in the forms it can be printed in.
void addUrlSecrets(const QString &address, QStringList &secrets)
{
    const QUrl url(address);
    if (!url.isValid() || url.password().isEmpty())
        return;
    secrets << url.password(QUrl::FullyDecoded) << url.password(QUrl::FullyEncoded)
            << url.userInfo(QUrl::FullyEncoded)
            << url.userName(QUrl::FullyDecoded) + u':' + url.password(QUrl::FullyDecoded);
}

bool carriesPassword(const QString &address)
{
    const QUrl url(address);
    return url.isValid() && !url.password().isEmpty();
}

class CommandBuilder {
public:
    explicit CommandBuilder(const YtdlpOptions &options) : options_(options) {}

    YtdlpCommand build(const QString &url, const QStringList &operation_arguments)
    {
        // Keep the user's own yt-dlp configuration and the updater out of it:
        // the instance does what its options say and nothing else.
        args_ << u"--ignore-config"_s << u"--no-update"_s;
        if (options_.quiet)
            args_ << u"--quiet"_s;
        if (options_.no_warnings)
            args_ << u"--no-warnings"_s;
        if (options_.verbose)
            args_ << u"--verbose"_s;
        if (options_.no_playlist)
            args_ << u"--no-playlist"_s;
        if (options_.no_check_certificate)
            args_ << u"--no-check-certificates"_s;
        if (options_.retries)
            args_ << u"--retries"_s << QString::number(*options_.retries);
        if (options_.socket_timeout)
            args_ << u"--socket-timeout"_s << QString::number(*options_.socket_timeout);
        if (options_.cookie_file)
            args_ << u"--cookies"_s << *options_.cookie_file;
        // Headers carry what a site keeps private (a page address with its
        // token, a session's agent text): never on the command line.
        if (options_.referer)
            addSecret(u"--add-headers"_s, u"Referer:"_s + oneLine(*options_.referer));
        if (options_.user_agent)
            addSecret(u"--add-headers"_s, u"User-Agent:"_s + oneLine(*options_.user_agent));
        if (options_.proxy) {
            if (carriesPassword(*options_.proxy) || options_.proxy->contains(u'@')) {
                addSecret(u"--proxy"_s, *options_.proxy);
                addUrlSecrets(*options_.proxy, command_.secrets);
            } else {
                args_ << u"--proxy"_s << *options_.proxy;
            }
        }
        if (options_.username) {
            addSecret(u"--username"_s, *options_.username);
            // Without a password yt-dlp would ask for one on the terminal.
            addSecret(u"--password"_s, options_.password.value_or(QString()));
        }
        if (options_.password && !options_.password->isEmpty())
            command_.secrets << *options_.password;
        args_ << operation_arguments;

        // The link goes with the secrets too: a signed format link or a
        // "?token=" address is as private as a password. Quoted, it is never
        // read as an option; a text that starts like one gets a blank before
        // it (yt-dlp drops the blank once the options are read, so it is
        // then only a link that is not valid).
        config_ << quoteConfigValue(url.startsWith(u'-') ? u' ' + url : url);
        addUrlSecrets(url, command_.secrets);
        args_.prepend(u"-"_s);
        args_.prepend(u"--config-locations"_s);
        command_.standard_input = (config_.join(u'\n') + u'\n').toUtf8();
        command_.arguments = args_;
        command_.secrets.removeAll(QString());
        command_.secrets.removeDuplicates();
        // Longest first, so that no part of a longer secret survives a shorter one.
        std::stable_sort(command_.secrets.begin(), command_.secrets.end(),
                         [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return command_;
    }

private:
    void addSecret(const QString &option, const QString &value)
    {
        config_ << option + u' ' + quoteConfigValue(value);
    }

    const YtdlpOptions &options_;
    QStringList args_;
    QStringList config_;
    YtdlpCommand command_;
};

}  // namespace

QString proxyAddress(const QString &proxy_type, const QString &ip, const QString &port,
                     const std::optional<QString> &user, const std::optional<QString> &password)
{
    const QString address = ip + u':' + port;
    if (!user)
        return proxy_type + u"://"_s + address;
    auto encode = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    return proxy_type + u"://"_s + encode(*user) + u':' + encode(password.value_or(QString())) + u'@' + address;
}

YtdlpCommand buildExtractCommand(const YtdlpOptions &options, const QString &url)
{
    return CommandBuilder(options).build(url, {u"--dump-single-json"_s});
}

YtdlpCommand buildDownloadCommand(const YtdlpOptions &options, const QString &url)
{
    QStringList operation{u"--newline"_s, u"--progress"_s, u"--progress-template"_s, progressTemplate()};
    if (options.continue_partial)
        operation << u"--continue"_s;
    if (options.output_path)
        operation << u"--output"_s << escapeOutputPath(QDir().absoluteFilePath(*options.output_path));
    return CommandBuilder(options).build(url, operation);
}

QString quoteConfigValue(const QString &value)
{
    QString quoted = value;
    quoted.replace(u'\'', u"'\"'\"'"_s);
    return u'\'' + quoted + u'\'';
}

QString escapeOutputPath(const QString &path)
{
    QString escaped;
    escaped.reserve(path.size() + 8);
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar ch = path.at(i);
        if (ch == u'%') {
            escaped += u"%%"_s;
        } else if (ch == u'$' && i + 1 < path.size() &&
                   (path.at(i + 1).isLetterOrNumber() || path.at(i + 1) == u'_' || path.at(i + 1) == u'{')) {
            // yt-dlp expands environment variables in the output path and
            // offers no escape for "$"; a template field that is never set,
            // with "$" as its default, puts the character back afterwards.
            escaped += u"%(zdm_literal|$)s"_s;
        } else {
            escaped += ch;
        }
    }
    return escaped;
}

QString scrubSecrets(QString text, const QStringList &secrets)
{
    for (const QString &secret : secrets) {
        if (!secret.isEmpty())
            text.replace(secret, u"PRIVATE"_s);
    }
    return text;
}

}  // namespace zdm
