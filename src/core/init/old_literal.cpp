/*
 * Reads the old literal notation by recursive descent. parseLiteral builds a Reader over the text,
 * and whole() reads one value, then allows only blanks after it. value looks at the first
 * character and hands off to map, list, quoted, number or one of the three words. Each nested item
 * gets depth + 1, so kMaxDepth bounds the recursion. Every problem throws Failure with the byte
 * position reached, and parseLiteral turns it into the error text. Maps use KeyIndex to find an
 * earlier key, and escapes are decoded into UTF-8 by appendUtf8.
 */
#include "init/old_literal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <algorithm>
#include <functional>
#include <utility>

namespace zdm::old_format {

// A linear scan that returns the first entry with the key. Maps from the reader hold each key
// once, since a repeated key overwrites its first entry.
const Literal *Literal::find(std::string_view key) const
{
    const Map *entries = map();
    if (!entries)
        return nullptr;
    for (const MapEntry &entry : *entries) {
        if (entry.key == key)
            return &entry.value;
    }
    return nullptr;
}

// Two literals are equal only when they hold the same alternative with equal contents, so the
// whole number 1 and the decimal 1.0 differ. Lists and maps compare element by element, map
// entries through MapEntry's defaulted comparison.
bool Literal::operator==(const Literal &other) const
{
    return value == other.value;
}

namespace {

class Failure : public std::runtime_error {
public:
    // The position is the reader's pos_ when it failed, e.g. "expected ':' at byte 12".
    Failure(const std::string &what, std::size_t at)
        : std::runtime_error(what + " at byte " + std::to_string(at))
    {
    }
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes of 0x80 and above count as word characters. So "None" followed by a UTF-8 letter is not
// the keyword, and "12é" is refused as a number.
bool isWordChar(char c)
{
    return isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           static_cast<unsigned char>(c) >= 0x80;
}
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string &out, std::uint32_t code)
{
    // A lone surrogate has no UTF-8 form.
    if (code >= 0xD800 && code <= 0xDFFF)
        code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// An index of the keys of a map being read: open addressing over the
// positions in the entry list, so that it costs no allocation per key and
// holds no second copy of the keys.
class KeyIndex {
public:
    // The position of `key` in `entries`, or null.
    const std::size_t *find(const Map &entries, std::string_view key) const
    {
        // No slots exist before the first add, so a lookup in an empty map finds nothing.
        if (slots_.empty())
            return nullptr;
        // Linear probing stops at an empty slot. add keeps the table at most half full, so such a
        // slot always exists and the loop ends.
        for (std::size_t i = hashOf(key) & mask();; i = (i + 1) & mask()) {
            if (slots_[i] == kEmpty)
                return nullptr;
            if (entries[slots_[i]].key == key)
                return &slots_[i];
        }
    }

    // Indexes the last entry of `entries`.
    void add(const Map &entries)
    {
        // Example: the first entry finds 0 slots and gets 16. With 7 entries, 8 * 2 = 16 does not
        // exceed 16, so 7 of 16 slots are used. The 8th entry gives 18 > 16 and a rebuild into 32
        // slots. Sizes stay powers of two, which mask() needs.
        if ((entries.size() + 1) * 2 > slots_.size()) {
            slots_.assign(std::max<std::size_t>(16, slots_.size() * 2), kEmpty);
            // The rebuild places every earlier entry; the new last one is placed below in either
            // case.
            for (std::size_t n = 0; n + 1 < entries.size(); ++n)
                place(entries, n);
        }
        place(entries, entries.size() - 1);
    }

private:
    // No real position can reach the largest size_t, so it marks a free slot.
    static constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);

    static std::size_t hashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }
    std::size_t mask() const { return slots_.size() - 1; }

    void place(const Map &entries, std::size_t n)
    {
        std::size_t i = hashOf(entries[n].key) & mask();
        while (slots_[i] != kEmpty)
            i = (i + 1) & mask();
        slots_[i] = n;
    }

    // Positions into the entry list stay valid because map only appends entries or overwrites a
    // value in place.
    std::vector<std::size_t> slots_;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Literal whole()
    {
        skipBlanks();
        Literal literal = value(0);
        skipBlanks();
        if (pos_ != text_.size())
            fail("unexpected text after the value");
        return literal;
    }

private:
    // Marked noreturn so that value can end in fail without a return statement.
    [[noreturn]] void fail(const std::string &what) const { throw Failure(what, pos_); }

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    void skipBlanks()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n' ||
                            peek() == '\f' || peek() == '\v'))
            ++pos_;
    }

    void expect(char c, const char *what)
    {
        if (peek() != c || atEnd())
            fail(std::string("expected ") + what);
        ++pos_;
    }

    // The top value has depth 0. A value more than kMaxDepth levels below it fails before anything
    // in it is read, so no input can recurse without bound.
    Literal value(int depth)
    {
        if (depth > kMaxDepth)
            fail("nested too deeply");
        if (atEnd())
            fail("expected a value, found the end");
        const char c = peek();
        if (c == '{')
            return Literal{map(depth)};
        if (c == '[')
            return Literal{list(depth)};
        if (c == '\'' || c == '"')
            return Literal{quoted()};
        // "+5" and ".5" also reach number; a lone "-" fails there for want of digits.
        if (isDigit(c) || c == '-' || c == '+' || c == '.')
            return number();
        if (word("None"))
            return Literal{None{}};
        if (word("True"))
            return Literal{true};
        if (word("False"))
            return Literal{false};
        fail("expected a value");
    }

    // Matches the name only when no word character follows it. So "True," is read as a value,
    // while "Nonesuch" is refused.
    bool word(std::string_view name)
    {
        if (text_.substr(pos_, name.size()) != name)
            return false;
        const std::size_t after = pos_ + name.size();
        if (after < text_.size() && isWordChar(text_[after]))
            return false;
        pos_ = after;
        return true;
    }

    // Items separated by commas up to `close`.
    template <typename ReadItem>
    void items(char close, ReadItem read_item)
    {
        // Called with pos_ on the opening bracket. After a comma another item is required, so
        // "[1,]" fails with "expected a value" and "{'a': 1,}" fails with "expected a quoted key".
        ++pos_;  // the opening bracket
        skipBlanks();
        if (peek() == close && !atEnd()) {
            ++pos_;
            return;
        }
        for (;;) {
            read_item();
            skipBlanks();
            if (peek() == ',' && !atEnd()) {
                ++pos_;
                skipBlanks();
                continue;
            }
            expect(close, close == ']' ? "',' or ']'" : "',' or '}'");
            return;
        }
    }

    List list(int depth)
    {
        List entries;
        items(']', [&] { entries.push_back(value(depth + 1)); });
        return entries;
    }

    Map map(int depth)
    {
        Map entries;
        // Where each key stands in `entries`: a long line of distinct keys
        // must not cost a scan of all earlier keys per key.
        KeyIndex index;
        items('}', [&] {
            if (peek() != '\'' && peek() != '"')
                fail("expected a quoted key");
            std::string key = quoted();
            skipBlanks();
            expect(':', "':'");
            skipBlanks();
            Literal entry = value(depth + 1);
            // Example: {'a': 1, 'b': 2, 'a': 3} gives the entries a: 3, b: 2.
            if (const std::size_t *at = index.find(entries, key)) {
                entries[*at].value = std::move(entry);
                return;
            }
            entries.push_back(MapEntry{std::move(key), std::move(entry)});
            index.add(entries);
        });
        return entries;
    }

    // Reads exactly `count` digits: "\x4g" fails. Eight digits still fit in 32 bits, and \U checks
    // the range afterwards.
    std::uint32_t hexDigits(int count)
    {
        std::uint32_t code = 0;
        for (int i = 0; i < count; ++i) {
            const int digit = atEnd() ? -1 : hexValue(peek());
            if (digit < 0)
                fail("expected " + std::to_string(count) + " hexadecimal digits in an escape");
            code = code * 16 + static_cast<std::uint32_t>(digit);
            ++pos_;
        }
        return code;
    }

    void escape(std::string &out)
    {
        if (atEnd())
            fail("a text ends inside an escape");
        const char c = text_[pos_++];
        switch (c) {
        // A backslash before a line feed adds nothing, so the text goes on from the next line.
        case '\n': return;  // a continued line
        case '\\': out += '\\'; return;
        case '\'': out += '\''; return;
        case '"': out += '"'; return;
        case 'a': out += '\a'; return;
        case 'b': out += '\b'; return;
        case 'f': out += '\f'; return;
        case 'n': out += '\n'; return;
        case 'r': out += '\r'; return;
        case 't': out += '\t'; return;
        case 'v': out += '\v'; return;
        // The value is a code point, not a raw byte: \xe9 yields the two bytes 0xC3 0xA9.
        case 'x': appendUtf8(out, hexDigits(2)); return;
        case 'u': appendUtf8(out, hexDigits(4)); return;
        case 'U': {
            const std::uint32_t code = hexDigits(8);
            if (code > 0x10FFFF)
                fail("an escape beyond the last character");
            appendUtf8(out, code);
            return;
        }
        default: break;
        }
        // Up to three octal digits. \101 gives 65 ("A"); \777 gives 511, which becomes two UTF-8
        // bytes.
        if (c >= '0' && c <= '7') {
            std::uint32_t code = static_cast<std::uint32_t>(c - '0');
            for (int i = 0; i < 2 && !atEnd() && peek() >= '0' && peek() <= '7'; ++i)
                code = code * 8 + static_cast<std::uint32_t>(text_[pos_++] - '0');
            appendUtf8(out, code);
            return;
        }
        // Any other escape stands for itself, backslash included.
        out += '\\';
        out += c;
    }

    std::string quoted()
    {
        // Only the quote that opened the text closes it; the other kind passes through as a plain
        // character.
        const char quote = text_[pos_++];
        std::string out;
        for (;;) {
            if (atEnd())
                fail("a text has no closing quote");
            // Unescaped bytes are copied as they are, so UTF-8 in the file stays UTF-8.
            const char c = text_[pos_++];
            if (c == quote)
                return out;
            if (c == '\\')
                escape(out);
            else
                out += c;
        }
    }

    // The form is an optional sign, digits with an optional fraction, and an optional exponent. A
    // fraction or an exponent makes the value decimal.
    Literal number()
    {
        const std::size_t start = pos_;
        if (peek() == '-' || peek() == '+')
            ++pos_;
        const std::size_t digits_start = pos_;
        std::size_t digits = 0;
        bool decimal = false;
        while (!atEnd() && isDigit(peek())) {
            ++pos_;
            ++digits;
        }
        if (peek() == '.' && !atEnd()) {
            decimal = true;
            ++pos_;
            while (!atEnd() && isDigit(peek())) {
                ++pos_;
                ++digits;
            }
        }
        if (digits == 0)
            fail("expected a number");
        if ((peek() == 'e' || peek() == 'E') && !atEnd()) {
            decimal = true;
            ++pos_;
            if (peek() == '-' || peek() == '+')
                ++pos_;
            std::size_t exponent_digits = 0;
            while (!atEnd() && isDigit(peek())) {
                ++pos_;
                ++exponent_digits;
            }
            if (exponent_digits == 0)
                fail("expected the digits of an exponent");
        }
        if (!atEnd() && isWordChar(peek()))
            fail("unexpected character in a number");

        const bool negative = text_[start] == '-';
        // The sign is left out of the parsed span because std::from_chars accepts no '+'. A '-'
        // sign is applied below.
        const char *first = text_.data() + digits_start;
        const char *last = text_.data() + pos_;
        if (!decimal) {
            std::uint64_t magnitude = 0;
            const auto [end, error] = std::from_chars(first, last, magnitude);
            // A negative number may reach 2^63. The unsigned 0 - magnitude then wraps to the bit
            // pattern of -9223372036854775808, and the cast keeps that value.
            const std::uint64_t limit =
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
            if (error != std::errc() || end != last || magnitude > limit)
                fail("a whole number out of range");
            if (negative)
                return Literal{static_cast<std::int64_t>(0 - magnitude)};
            return Literal{static_cast<std::int64_t>(magnitude)};
        }
        double number = 0;
        const auto [end, error] = std::from_chars(first, last, number);
        // An overflow such as "1e400" is reported by from_chars and refused, as is any result that
        // is not finite.
        if (error != std::errc() || end != last || !std::isfinite(number))
            fail("a decimal number out of range");
        return Literal{negative ? -number : number};
    }

    // A view only; the text must outlive the Reader, which parseLiteral ensures by using it within
    // one call.
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

ParseResult parseLiteral(std::string_view text)
{
    // Only Failure is caught; other exceptions, such as an allocation failure, reach the caller.
    try {
        return ParseResult{Reader(text).whole(), std::string()};
    } catch (const Failure &failure) {
        return ParseResult{std::nullopt, failure.what()};
    }
}

}  // namespace zdm::old_format
