#pragma once
// The command line of the zelvaronix executable.

#include "storage/record.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>

namespace zdm::app {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool clear = false;
    bool restore_default = false;
    bool tray = false;
    // "--parent-window" given, or an argument that is no option of ours
    // (browsers pass the extension's origin or the manifest's path), while
    // standard input is no terminal: a person typing at a terminal is never
    // a browser.
    bool browser_start = false;
    // The link of "--link" with the fields of the other options.
    std::optional<Record> link;
    // Bare http(s) links among the arguments, each handed over like "--link"
    // (with no other field).
    RecordList bare_links;
    QStringList unknown;  // tolerated and kept aside
};

// The parser with every option and its help text.
void addOptions(QCommandLineParser &parser);
// Reads `arguments` (the program name first). Unknown options and missing
// values do not stop the reading.
CommandLine readCommandLine(QCommandLineParser &parser, const QStringList &arguments, bool stdin_is_terminal = false);

// Whether `text` is an http or https link, as the link intake tests it.
bool isBareLink(const QString &text);

}  // namespace zdm::app
