#pragma once
// The message exchange with a browser extension that starts the program as
// its native-messaging host: a 32-bit length in the machine's byte order,
// then that many bytes of UTF-8 JSON, in each direction.

#include "storage/record.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace zdm::app {

// The answer the program writes before it reads anything.
inline constexpr char kBrowserAnswer[] = R"({"enable": true, "version": "1.85"})";

// The answer with its length in front.
QByteArray framedAnswer();

// The second answer, written once the links of the message are stored (or
// could not be): {"taken": count}, framed. Our extension reports a hand-over
// as done only on it; other peers have stopped listening by then.
QByteArray framedTakenAnswer(qsizetype count);
// Writes it to `out` and flushes; a browser that has gone is no failure.
void answerTaken(std::FILE *out, qsizetype count);

// The link records of one message text. A text that is empty, not JSON, not
// an object or without "url_links" gives none; elements of "url_links"
// without "url" are skipped. A missing or empty member leaves its field
// without value; "filename" keeps only its last path component, and none
// when that is "." or "..".
RecordList linksFromBrowserMessage(const QByteArray &message);

struct BrowserExchange {
    bool complete = false;  // a length and all the bytes it announced arrived
    QByteArray message;
};

// Writes the framed answer to `out` and flushes it, then reads one framed
// message from `in`. A message cut short, or one announcing more than
// `max_length` bytes, is given back as not complete and with no bytes.
BrowserExchange exchangeWithBrowser(std::FILE *in, std::FILE *out, quint32 max_length = 64u * 1024u * 1024u);

}  // namespace zdm::app
