#pragma once
// A reader for the literal notation in which versions before 2.6 wrote each
// download to a file of its own:
//
//   {'list': ['file.iso', 'complete', '1.2 GiB', ..., {'link': 'http://...', 'user-agent': None}, ...]}
//
// It reads what those files hold and nothing more: maps in braces (text
// keys), lists in brackets, texts in single or double quotes with backslash
// escapes, whole and decimal numbers, None, True and False, with blanks
// between the parts. Texts come back as UTF-8.
//
// The reader is plain C++ without Qt so that it can be fuzzed on its own.
// Any input, however broken, gives either a value or an error text; it never
// crashes, loops or recurses without bound.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zdm::old_format {

struct Literal;
struct MapEntry;
using List = std::vector<Literal>;
// Entries in the order written; a key written twice keeps its last value
// at its first place.
using Map = std::vector<MapEntry>;

struct None {
    bool operator==(const None &) const = default;
};

struct Literal {
    std::variant<None, bool, std::int64_t, double, std::string, List, Map> value;

    bool isNone() const { return std::holds_alternative<None>(value); }
    const std::string *text() const { return std::get_if<std::string>(&value); }
    const List *list() const { return std::get_if<List>(&value); }
    const Map *map() const { return std::get_if<Map>(&value); }
    // The value of `key` in a map; null when this is no map or has no such key.
    const Literal *find(std::string_view key) const;

    // Defined where Literal is complete: comparing needs its nested types.
    bool operator==(const Literal &other) const;
};

struct MapEntry {
    std::string key;
    Literal value;
    bool operator==(const MapEntry &) const = default;
};

// Deeper nesting than this is refused.
inline constexpr int kMaxDepth = 100;

struct ParseResult {
    std::optional<Literal> literal;
    std::string error;  // set when there is no literal: what was wrong and where
};

// Reads one literal that makes up the whole of `text` (blanks around it are
// allowed).
ParseResult parseLiteral(std::string_view text);

}  // namespace zdm::old_format
