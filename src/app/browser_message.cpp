#include "browser_message.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#if !defined(Q_OS_WIN)
#include <csignal>
#include <pthread.h>
#endif
#include <cstring>

namespace zdm::app {

namespace {

QByteArray lengthBytes(quint32 length)
{
    QByteArray bytes(sizeof length, '\0');
    std::memcpy(bytes.data(), &length, sizeof length);
    return bytes;
}

// A member as text, or no value when it is missing, empty or not text.
Value member(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isString() && !value.toString().isEmpty())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return std::nullopt;
}

bool readExactly(std::FILE *in, char *data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const std::size_t got = std::fread(data + done, 1, size - done, in);
        if (got == 0)
            return false;
        done += got;
    }
    return true;
}

}  // namespace

QByteArray framedAnswer()
{
    const QByteArray answer(kBrowserAnswer);
    return lengthBytes(static_cast<quint32>(answer.size())) + answer;
}

QByteArray framedTakenAnswer(qsizetype count)
{
    const QByteArray answer = QByteArray(R"({"taken": )") + QByteArray::number(count) + '}';
    return lengthBytes(static_cast<quint32>(answer.size())) + answer;
}

void answerTaken(std::FILE *out, qsizetype count)
{
    const QByteArray answer = framedTakenAnswer(count);
#if defined(Q_OS_WIN)
    std::fwrite(answer.constData(), 1, static_cast<std::size_t>(answer.size()), out);
    std::fflush(out);
#else
    // The browser may have closed its end already: the write then fails
    // with EPIPE instead of ending the program by SIGPIPE. The signal is
    // held back for this thread only (children must not inherit an ignored
    // SIGPIPE), and one it raised is taken before it is let through.
    sigset_t pipe_signal;
    sigset_t before;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
    std::fwrite(answer.constData(), 1, static_cast<std::size_t>(answer.size()), out);
    std::fflush(out);
    const timespec no_wait{0, 0};
    while (sigtimedwait(&pipe_signal, nullptr, &no_wait) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
#endif
}

RecordList linksFromBrowserMessage(const QByteArray &message)
{
    RecordList links;
    if (message.isEmpty())
        return links;
    const QJsonDocument document = QJsonDocument::fromJson(message);
    if (!document.isObject())
        return links;
    const QJsonValue url_links = document.object().value(QStringLiteral("url_links"));
    if (!url_links.isArray())
        return links;
    const QJsonArray items = url_links.toArray();
    for (const QJsonValue &item : items) {
        const QJsonObject object = item.toObject();
        if (!object.contains(QStringLiteral("url")))
            continue;
        Record record;
        record.insert(QStringLiteral("link"), member(object, QStringLiteral("url")));
        record.insert(QStringLiteral("header"), member(object, QStringLiteral("header")));
        record.insert(QStringLiteral("referer"), member(object, QStringLiteral("referrer")));
        Value out = member(object, QStringLiteral("filename"));
        if (out) {
            out = QFileInfo(*out).fileName();
            // "." and ".." name folders, not a file to write.
            if (out->isEmpty() || *out == QStringLiteral(".") || *out == QStringLiteral(".."))
                out = std::nullopt;
        }
        record.insert(QStringLiteral("out"), out);
        record.insert(QStringLiteral("user_agent"), member(object, QStringLiteral("useragent")));
        record.insert(QStringLiteral("load_cookies"), member(object, QStringLiteral("load_cookies")));
        links.append(record);
    }
    return links;
}

BrowserExchange exchangeWithBrowser(std::FILE *in, std::FILE *out, quint32 max_length)
{
    const QByteArray answer = framedAnswer();
    std::fwrite(answer.constData(), 1, static_cast<std::size_t>(answer.size()), out);
    std::fflush(out);

    BrowserExchange exchange;
    quint32 length = 0;
    if (!readExactly(in, reinterpret_cast<char *>(&length), sizeof length) || length > max_length)
        return exchange;
    // The bytes are kept as they arrive: an announced length alone never
    // makes the program set aside that much memory.
    QByteArray message;
    char chunk[16 * 1024];
    for (quint32 left = length; left > 0;) {
        const std::size_t want = std::min<std::size_t>(sizeof chunk, left);
        const std::size_t got = std::fread(chunk, 1, want, in);
        if (got == 0)
            return exchange;
        message.append(chunk, static_cast<qsizetype>(got));
        left -= static_cast<quint32>(got);
    }
    exchange.complete = true;
    exchange.message = message;
    return exchange;
}

}  // namespace zdm::app
