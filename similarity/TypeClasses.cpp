/*
 * Reduces the spelling of a C++ type to a short class name in two stages. The text is first
 * stripped of qualifiers, references and pointers and split into a tree of names and template
 * arguments; a recursive walk over that tree then picks the class. So "const std::vector<int,
 * std::allocator<int>> &" becomes vector with two arguments, and then "seq<int>". The iterator
 * test uses the same first stage, but also looks at the untouched text for a closing asterisk.
 */
#include "TypeClasses.h"

#include <map>
#include <string_view>
#include <vector>

namespace {

// One node of the split type: the name without its namespace, and the template arguments in their
// written order.
struct TypeName {
    std::string name;
    std::vector<TypeName> arguments;
};

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Without qualifiers, references and pointers: `const Node *const &` is
// `Node`.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // The words are tried once each in this order, so "const volatile struct Node" loses all
    // three.
    for (std::string_view word : {"const ", "volatile ", "struct ", "class ", "enum "}) {
        while (startsWith(text, word)) text.remove_prefix(word.size());
    }
    // Repeats until a round removes nothing, since one removal can uncover the next: "Node *const
    // &" becomes "Node *const", then "Node *", and in the second round "Node".
    for (bool changed = true; changed;) {
        changed = false;
        // An array reads as a pointer to its first element.
        if (!text.empty() && text.back() == ']' && text.rfind('[') != std::string_view::npos) {
            // Drops the last dimension only; "int [3][4]" needs two rounds to become "int".
            text = text.substr(0, text.rfind('['));
            changed = true;
        }
        while (!text.empty() && (text.back() == ' ' || text.back() == '&' || text.back() == '*')) {
            text.remove_suffix(1);
            changed = true;
        }
        for (std::string_view word : {"const", "volatile"}) {
            std::size_t size = word.size();
            bool ends = text.size() > size && text.substr(text.size() - size) == word;
            // The character before the word must be a separator, or a type named "Nonconst" would
            // lose its ending.
            char before = ends ? text[text.size() - size - 1] : 'x';
            if (ends && (before == ' ' || before == '*' || before == '&')) {
                text.remove_suffix(size);
                changed = true;
            }
        }
    }
    return text;
}

// The last part of a qualified name: std::__cxx11::basic_string -> basic_string.
std::string unqualified(std::string_view name) {
    std::size_t nesting = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++nesting;
        if (name[i] == '>' && nesting > 0) --nesting;
        // The last "::" outside angle brackets wins: for "std::__cxx11::basic_string" the start
        // moves from 0 to 5 and then to 14.
        if (nesting == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return std::string(name.substr(start));
}

// Calls itself for each template argument. Beyond depth 8 a type keeps its name but loses its
// arguments, which bounds the recursion on deeply nested input.
TypeName parsed(std::string_view text, int depth) {
    text = trimmed(text);
    TypeName type;
    std::size_t open = text.find('<');
    if (open == std::string_view::npos || depth > 8) {
        type.name = unqualified(text.substr(0, open));
        return type;
    }
    type.name = unqualified(text.substr(0, open));
    // The last '>' matches the first '<', so nested templates stay whole inside.
    std::size_t close = text.rfind('>');
    if (close == std::string_view::npos || close < open) return type;
    std::string_view inside = text.substr(open + 1, close - open - 1);
    int nesting = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= inside.size(); ++i) {
        // A comma is imagined after the end so that the last argument is stored like the others.
        // In "int, std::pair<int, char>" the comma at 3 splits, the one inside the pair is at
        // nesting 1 and does not, and the imagined one closes the pair.
        char c = i < inside.size() ? inside[i] : ',';
        if (c == '<' || c == '(') ++nesting;
        if (c == '>' || c == ')') --nesting;
        if (c == ',' && nesting == 0) {
            type.arguments.push_back(parsed(inside.substr(start, i - start), depth + 1));
            start = i + 1;
        }
    }
    return type;
}

// Declared ahead because argument and classOf call each other.
std::string classOf(const TypeName& type, const std::set<std::string>& own);

// An argument that is not there reads as "?", so a bare "vector" gives "seq<?>".
std::string argument(const TypeName& type, std::size_t index, const std::set<std::string>& own) {
    return index < type.arguments.size() ? classOf(type.arguments[index], own) : "?";
}

std::string classOf(const TypeName& type, const std::set<std::string>& own) {
    static const std::map<std::string_view, std::string_view> scalars = {
        {"int", "int"},
        {"long", "int"},
        {"short", "int"},
        {"unsigned int", "int"},
        {"unsigned long", "int"},
        {"long long", "int"},
        {"unsigned long long", "int"},
        {"unsigned short", "int"},
        {"unsigned", "int"},
        {"size_t", "int"},
        {"ptrdiff_t", "int"},
        {"Tipo", "int"},
        {"double", "real"},
        {"float", "real"},
        {"long double", "real"},
        {"bool", "bool"},
        {"_Bit_reference", "bool"},
        {"char", "char"},
        {"unsigned char", "char"},
        {"signed char", "char"}};
    const std::string& name = type.name;
    // Checked before the library names, so that a source's own type called "list" reads as a
    // record and not as a sequence.
    if (own.count(name) > 0) return "rec";
    auto scalar = scalars.find(name);
    if (scalar != scalars.end()) return std::string(scalar->second);
    if (name == "basic_string" || name == "basic_string_view") return "str";
    if (name == "vector" || name == "deque" || name == "list" || name == "forward_list" ||
        name == "array" || name == "stack" || name == "queue" || name == "valarray") {
        // Only the element type is asked for; an allocator or an underlying container does not
        // change the class.
        return "seq<" + argument(type, 0, own) + ">";
    }
    if (name == "priority_queue") return "heap<" + argument(type, 0, own) + ">";
    if (name == "map" || name == "unordered_map" || name == "multimap" ||
        name == "unordered_multimap") {
        // Key and value alone count, so the comparator of a map and the hash of an unordered_map
        // make no difference.
        return "assoc<" + argument(type, 0, own) + "," + argument(type, 1, own) + ">";
    }
    if (name == "set" || name == "unordered_set" || name == "multiset" ||
        name == "unordered_multiset") {
        return "set<" + argument(type, 0, own) + ">";
    }
    if (name == "pair")
        return "pair<" + argument(type, 0, own) + "," + argument(type, 1, own) + ">";
    if (name == "function") return "fn";
    // An iterator, or a pointer, reads as its element.
    if (name.find("iterator") != std::string::npos) {
        // The first argument is the element or a pointer to it, and the pointer is already
        // stripped: "__normal_iterator<int *, ...>" gives "int".
        return type.arguments.empty() ? "?" : classOf(type.arguments.front(), own);
    }
    if (startsWith(name, "(lambda") || name.find("lambda at") != std::string::npos) return "fn";
    // Any other type stands under its own name without its arguments: "std::optional<int>" is
    // "optional".
    return name.empty() ? "?" : name;
}

}  // namespace

std::string typeClass(const std::string& canonicalType, const std::set<std::string>& ownTypes) {
    return classOf(parsed(canonicalType, 0), ownTypes);
}

// The pointer test reads the last character of the original text, because trimming removes the
// asterisk. "int *" passes, but "const char *" trims to "char" and does not count.
bool isIteratorType(const std::string& canonicalType) {
    TypeName type = parsed(canonicalType, 0);
    if (type.name.find("iterator") != std::string::npos) return true;
    std::string_view text = trimmed(canonicalType);
    return !canonicalType.empty() && canonicalType.back() == '*' && text != "char";
}
