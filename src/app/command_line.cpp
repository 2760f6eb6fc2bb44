/*
 * Declares every option of the executable and turns one argument list into a CommandLine.
 * addOptions must fill the parser before readCommandLine uses it. readCommandLine parses the list,
 * reads the flags, and sorts each positional argument into either a bare http(s) link or a
 * leftover. It bundles the "--link" value with the other value options into one Record. Leftover
 * arguments and unknown option names, together with a standard input that is no terminal, decide
 * whether the start counts as a browser start.
 */
#include "command_line.h"

namespace zdm::app {

namespace {

QCommandLineOption valueOption(const char *name, const char *help, const char *value)
{
    return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(help), QString::fromLatin1(value));
}

QCommandLineOption flagOption(const char *name, const char *help)
{
    return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(help));
}

// An option that is absent and one given as "" both give no value, so the record field stays
// without value rather than holding an empty string.
Value optionValue(const QCommandLineParser &parser, const char *name)
{
    const QString value = parser.value(QString::fromLatin1(name));
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

}  // namespace

void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Zelvaronix Download Manager"));
    parser.addHelpOption();
    parser.addOption(valueOption("link", "Download link.(Use \"\" for links)", "link"));
    parser.addOption(valueOption("referer", "Set an http referrer (Referer).", "referer"));
    parser.addOption(valueOption("load-cookies", "Set cookies file path.", "load-cookies"));
    parser.addOption(valueOption("agent", "Set user agent for HTTP(S) downloads.", "agent"));
    parser.addOption(valueOption("headers", "Append HEADER to HTTP request header. ", "headers"));
    parser.addOption(valueOption("name", "The  file  name  of  the downloaded file. ", "name"));
    parser.addOption(flagOption("default", "restore default setting"));
    parser.addOption(flagOption("clear", "Clear download list and user setting!"));
    parser.addOption(flagOption("tray", "Zelvaronix is starting in tray icon. It's useful when you want to put "
                                        "zelvaronix in system's startup."));
    parser.addOption(valueOption("parent-window", "this switch is used for chrome native messaging in Windows",
                                 "parent-window"));
    parser.addOption(flagOption("version", ""));
}

bool isBareLink(const QString &text)
{
    return text.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
           text.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

CommandLine readCommandLine(QCommandLineParser &parser, const QStringList &arguments, bool stdin_is_terminal)
{
    // Errors (an unknown option, a missing value) are tolerated: what could
    // be read is used.
    parser.parse(arguments);
    CommandLine line;
    // The parser offers --help-all beside --help; both show the usage text.
    line.help = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    line.version = parser.isSet(QStringLiteral("version"));
    line.clear = parser.isSet(QStringLiteral("clear"));
    line.restore_default = parser.isSet(QStringLiteral("default"));
    line.tray = parser.isSet(QStringLiteral("tray"));
    // A bare link ("zelvaronix https://host/file") is handed over like
    // "--link"; browsers never pass one (they pass an origin or a path).
    QStringList positional;
    for (const QString &argument : parser.positionalArguments()) {
        if (isBareLink(argument))
            line.bare_links.append(Record{{QStringLiteral("link"), argument}});
        else
            positional << argument;
    }
    line.unknown = parser.unknownOptionNames() + positional;
    // A terminal on standard input always makes this false, even with "--parent-window". Otherwise
    // either that option or any leftover argument makes it true, while bare links alone do not.
    line.browser_start =
        !stdin_is_terminal && (parser.isSet(QStringLiteral("parent-window")) || !line.unknown.isEmpty());
    // Only "--link" creates the record, so "--referer" and the others are read nowhere without it.
    // Several record keys differ from their option names: "load-cookies" becomes load_cookies,
    // "agent" becomes user_agent, "headers" becomes header, and "name" becomes out.
    if (parser.isSet(QStringLiteral("link"))) {
        Record record;
        record.insert(QStringLiteral("link"), optionValue(parser, "link"));
        record.insert(QStringLiteral("referer"), optionValue(parser, "referer"));
        record.insert(QStringLiteral("load_cookies"), optionValue(parser, "load-cookies"));
        record.insert(QStringLiteral("user_agent"), optionValue(parser, "agent"));
        record.insert(QStringLiteral("header"), optionValue(parser, "headers"));
        record.insert(QStringLiteral("out"), optionValue(parser, "name"));
        line.link = record;
    }
    return line;
}

}  // namespace zdm::app
