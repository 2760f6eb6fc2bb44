// libFuzzer target for the browser message exchange. The input is what the
// browser writes on standard input. Whatever it is, the program answers
// first with the framed answer, takes the message only when its length
// arrived whole and is within the bound, and turns it into link records
// without a crash, a hang or a sanitizer report. The input is also read as
// a message text by itself, so that the JSON reading is reached directly.

#include "browser_message.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr quint32 kMaxLength = 1u << 16;

void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void checkLinks(const zdm::RecordList &links)
{
    for (const zdm::Record &record : links) {
        const zdm::Value out = record.value(QStringLiteral("out"));
        if (!out)
            continue;
        if (out->isEmpty() || out->contains(QLatin1Char('/')) || *out == QStringLiteral(".") ||
            *out == QStringLiteral(".."))
            fail("a file name that is not one last path component");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace zdm::app;
    static const char nothing = 0;
    std::FILE *in = size > 0 ? ::fmemopen(const_cast<uint8_t *>(data), size, "rb")
                             : ::fmemopen(const_cast<char *>(&nothing), 1, "rb");
    if (size == 0 && in)
        std::fgetc(in);  // an empty stream: the one byte is read away
    char *written = nullptr;
    size_t written_size = 0;
    std::FILE *out = ::open_memstream(&written, &written_size);
    if (!in || !out)
        fail("no memory stream");

    const BrowserExchange exchange = exchangeWithBrowser(in, out, kMaxLength);
    std::fclose(in);
    std::fclose(out);
    const QByteArray answer = framedAnswer();
    const bool answered = written_size == static_cast<size_t>(answer.size()) &&
                          std::memcmp(written, answer.constData(), written_size) == 0;
    std::free(written);
    if (!answered)
        fail("the answer is not exactly the framed answer");

    quint32 length = 0;
    const bool whole = size >= 4 && (std::memcpy(&length, data, 4), length <= kMaxLength && size - 4 >= length);
    if (exchange.complete != whole)
        fail("a message taken or refused against its length");
    if (whole && exchange.message != QByteArray(reinterpret_cast<const char *>(data) + 4, static_cast<qsizetype>(length)))
        fail("the message differs from the bytes that followed its length");
    if (!whole && !exchange.message.isEmpty())
        fail("an incomplete message kept bytes");

    if (exchange.complete)
        checkLinks(linksFromBrowserMessage(exchange.message));
    checkLinks(linksFromBrowserMessage(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))));
    return 0;
}
