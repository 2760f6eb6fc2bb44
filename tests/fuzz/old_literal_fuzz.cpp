// libFuzzer target for the old-format literal reader. Any input must give a
// value or an error text, never a crash, a hang or a sanitizer report; a
// value written back in the notation must read back as the same value.

#include "init/old_literal.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace zdm::old_format;

void writeText(std::string &out, const std::string &text)
{
    static const char hex[] = "0123456789abcdef";
    out += '\'';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '\'') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        } else {
            out += c;  // other bytes, UTF-8 or not, are read back as they are
        }
    }
    out += '\'';
}

void write(std::string &out, const Literal &literal)
{
    if (literal.isNone()) {
        out += "None";
    } else if (const bool *flag = std::get_if<bool>(&literal.value)) {
        out += *flag ? "True" : "False";
    } else if (const std::int64_t *whole = std::get_if<std::int64_t>(&literal.value)) {
        out += std::to_string(*whole);
    } else if (const double *decimal = std::get_if<double>(&literal.value)) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17e", *decimal);
        out += buffer;
    } else if (const std::string *text = literal.text()) {
        writeText(out, *text);
    } else if (const List *list = literal.list()) {
        out += '[';
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (i)
                out += ", ";
            write(out, (*list)[i]);
        }
        out += ']';
    } else if (const Map *map = literal.map()) {
        out += '{';
        for (std::size_t i = 0; i < map->size(); ++i) {
            if (i)
                out += ", ";
            writeText(out, (*map)[i].key);
            out += ": ";
            write(out, (*map)[i].value);
        }
        out += '}';
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const ParseResult first = parseLiteral(input);
    if (!first.literal) {
        if (first.error.empty())
            std::abort();  // a failure must say what was wrong
        return 0;
    }
    std::string written;
    write(written, *first.literal);
    const ParseResult again = parseLiteral(written);
    if (!again.literal || !(*again.literal == *first.literal)) {
        std::fprintf(stderr, "round trip changed the value: %s\n", written.c_str());
        std::abort();
    }
    return 0;
}
