// The reader of the old versions' literal notation: what it reads, and that
// broken input gives an error text instead of a value.

#include "init/old_literal.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace zdm::old_format {
namespace {

// Builders for the expected Literal values, to keep the tables short.
Literal text(const std::string &value) { return Literal{value}; }
Literal whole(std::int64_t value) { return Literal{value}; }
Literal none() { return Literal{None{}}; }

struct Readable {
    std::string input;
    Literal expected;
};

class ReadsTheNotation : public ::testing::TestWithParam<Readable> {};

// Success means a value is present and the error text is empty.
TEST_P(ReadsTheNotation, ToTheExpectedValue)
{
    const ParseResult result = parseLiteral(GetParam().input);
    ASSERT_TRUE(result.literal.has_value()) << GetParam().input << ": " << result.error;
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(*result.literal, GetParam().expected) << GetParam().input;
}

// The cases cover the full int64 range, a leading '+', floats with a bare leading or trailing dot
// and exponents, both quote styles, escapes, an unknown escape such as "\d" kept with its
// backslash, nesting, and surrounding blanks and line ends. A key written again keeps its first
// place with the last value, so {'k': 1, 'j': 2, 'k': 3} reads as k = 3, then j = 2.
INSTANTIATE_TEST_SUITE_P(
    OldLiteral, ReadsTheNotation,
    ::testing::Values(
        Readable{"None", none()}, Readable{"True", Literal{true}}, Readable{"False", Literal{false}},
        Readable{"0", whole(0)}, Readable{"-17", whole(-17)}, Readable{"+5", whole(5)},
        Readable{"9223372036854775807", whole(std::numeric_limits<std::int64_t>::max())},
        Readable{"-9223372036854775808", whole(std::numeric_limits<std::int64_t>::min())},
        Readable{"1.5", Literal{1.5}}, Readable{"-0.25", Literal{-0.25}}, Readable{"2.", Literal{2.0}},
        Readable{".5", Literal{0.5}}, Readable{"1e-05", Literal{1e-05}}, Readable{"1.5E+3", Literal{1500.0}},
        Readable{"''", text("")}, Readable{"'plain'", text("plain")},
        Readable{"\"it's\"", text("it's")}, Readable{"'it\\'s'", text("it's")},
        Readable{"'say \"hi\"'", text("say \"hi\"")}, Readable{"'C:\\\\dl\\\\a b'", text("C:\\dl\\a b")},
        Readable{"'a\\tb\\nc\\rd'", text("a\tb\nc\rd")}, Readable{"'\\x41\\x7f'", text("A\x7f")},
        Readable{"'\\xe9'", text("\xc3\xa9")}, Readable{"'\\u0641\\U0001F600'", text("\xd9\x81\xf0\x9f\x98\x80")},
        Readable{"'\\101\\0'", text(std::string("A\0", 2))}, Readable{"'\\d stays'", text("\\d stays")},
        Readable{"'\xd9\x81\xd8\xa7\xdb\x8c\xd9\x84'", text("\xd9\x81\xd8\xa7\xdb\x8c\xd9\x84")},
        Readable{"'\\ud800'", text("\xef\xbf\xbd")},
        Readable{"[]", Literal{List{}}}, Readable{"{}", Literal{Map{}}},
        Readable{"  [1, 'two', None]  ", Literal{List{whole(1), text("two"), none()}}},
        Readable{"[[],[[]]]", Literal{List{Literal{List{}}, Literal{List{Literal{List{}}}}}}},
        Readable{"{'a': 1, \"b\": [True]}",
                 Literal{Map{{"a", whole(1)}, {"b", Literal{List{Literal{true}}}}}}},
        Readable{"{'k': 1, 'j': 2, 'k': 3}", Literal{Map{{"k", whole(3)}, {"j", whole(2)}}}},
        Readable{"{'list':\n\t['x']}\r\n", Literal{Map{{"list", Literal{List{text("x")}}}}}}));

class RefusesBrokenInput : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusesBrokenInput, WithAnErrorText)
{
    const ParseResult result = parseLiteral(GetParam());
    EXPECT_FALSE(result.literal.has_value()) << GetParam();
    // Every error text names the byte where reading stopped.
    EXPECT_NE(result.error.find("at byte"), std::string::npos) << result.error;
}

// The refusals include empty or blank input, open quotes and lists, missing or trailing commas,
// non-text keys, text after the value, lowercase "none", hex numbers, integers just outside int64,
// an exponent too large for a double, short escapes, a code point above the Unicode range, tuples
// and a NUL outside a string.
INSTANTIATE_TEST_SUITE_P(
    OldLiteral, RefusesBrokenInput,
    ::testing::Values(std::string(), std::string("   "), std::string("'open"), std::string("\"open'"),
                      std::string("'ends in \\"), std::string("[1, 2"), std::string("[1 2]"),
                      std::string("[1,]"), std::string("{'a' 1}"), std::string("{'a': }"),
                      std::string("{1: 'a'}"), std::string("{'a': 1"), std::string("'a'}"),
                      std::string("Nonesuch"), std::string("none"), std::string("Truth"), std::string("-"),
                      std::string("1e"), std::string("1.2.3"), std::string("12abc"), std::string("0x10"),
                      std::string("9223372036854775808"), std::string("-9223372036854775809"),
                      std::string("1e999"), std::string("'\\x4'"), std::string("'\\u12'"),
                      std::string("'\\U00110000'"), std::string("['a'] ['b']"), std::string("(1, 2)"),
                      std::string("'a' 'b'"), std::string("[\0]", 3)));

// Nesting of exactly kMaxDepth lists reads, and kMaxDepth + 2 is refused with a depth error.
TEST(OldLiteral, RefusesNestingBeyondTheLimitButReadsItUpToIt)
{
    auto nested = [](int depth) { return std::string(static_cast<std::size_t>(depth), '[') +
                                         std::string(static_cast<std::size_t>(depth), ']'); };
    EXPECT_TRUE(parseLiteral(nested(kMaxDepth)).literal.has_value());
    const ParseResult deep = parseLiteral(nested(kMaxDepth + 2));
    EXPECT_FALSE(deep.literal.has_value());
    EXPECT_NE(deep.error.find("nested too deeply"), std::string::npos) << deep.error;
    // Far deeper input ends the same way, without exhausting the stack.
    EXPECT_FALSE(parseLiteral(std::string(1'000'000, '[')).literal.has_value());
}

// Many distinct keys, and keys written again far apart: the last value
// stands at the key's first place, whatever the number of keys.
TEST(OldLiteral, AKeyWrittenAgainKeepsItsFirstPlaceAmongManyKeys)
{
    // 5000 distinct keys, and then three of them written again at the end.
    constexpr int kKeys = 5000;
    std::string input = "{";
    for (int n = 0; n < kKeys; ++n)
        input += "'k" + std::to_string(n) + "': " + std::to_string(n) + ", ";
    input += "'k0': 'again', \"k4999\": None, 'k2500': 'middle'}";
    const ParseResult result = parseLiteral(input);
    ASSERT_TRUE(result.literal) << result.error;
    const Map &entries = *result.literal->map();
    // The map stays at 5000 entries, in the order each key first appeared.
    ASSERT_EQ(entries.size(), std::size_t(kKeys));
    for (int n = 0; n < kKeys; ++n)
        ASSERT_EQ(entries[std::size_t(n)].key, "k" + std::to_string(n));
    EXPECT_EQ(entries[0].value, text("again"));
    EXPECT_EQ(entries[2500].value, text("middle"));
    EXPECT_EQ(entries[4999].value, none());
    EXPECT_EQ(entries[1].value, whole(1));
    // find returns the later value.
    EXPECT_EQ(*result.literal->find("k2500"), text("middle"));
}

// A whole old download record: 13 entries, with the request map at index 9.
TEST(OldLiteral, ReadsAnOldDownloadLine)
{
    const std::string line =
        "{'list': ['a b.iso', 'complete', '1.5 MB', '1.5 MB', '100%', '0', '0', '0', '0123456789abcdef', "
        "{'link': 'http://127.0.0.1/a%20b.iso', 'user-agent': None, 'load-cookies': '/tmp/c.txt', "
        "'connections': 16, 'limit_value': '0'}, '2019/01/02 , 03:04:05', '2019/01/02 , 03:04:06', "
        "'Single Downloads']}";
    const ParseResult result = parseLiteral(line);
    ASSERT_TRUE(result.literal.has_value()) << result.error;
    const Literal *list = result.literal->find("list");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->list(), nullptr);
    ASSERT_EQ(list->list()->size(), 13u);
    const Literal &request = list->list()->at(9);
    ASSERT_NE(request.find("user-agent"), nullptr);
    EXPECT_TRUE(request.find("user-agent")->isNone());
    EXPECT_EQ(*request.find("connections"), whole(16));
    EXPECT_EQ(*request.find("load-cookies")->text(), "/tmp/c.txt");
    EXPECT_EQ(request.find("missing"), nullptr);
    // find on a list gives nullptr, the same as a missing key.
    EXPECT_EQ(list->find("list"), nullptr);  // a list is no map
}

}  // namespace
}  // namespace zdm::old_format
