#include "TypeClasses.h"

#include <map>
#include <string_view>
#include <vector>

namespace {

struct TypeName {
    std::string name;
    std::vector<TypeName> arguments;
};

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '&' || text.back() == '*')) {
        text.remove_suffix(1);
    }
    for (std::string_view word : {"const ", "volatile ", "struct ", "class ", "enum "}) {
        while (startsWith(text, word)) text.remove_prefix(word.size());
    }
    while (text.size() > 6 && text.substr(text.size() - 6) == " const") text.remove_suffix(6);
    while (!text.empty() && (text.back() == ' ' || text.back() == '&' || text.back() == '*')) {
        text.remove_suffix(1);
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
        if (nesting == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return std::string(name.substr(start));
}

TypeName parsed(std::string_view text, int depth) {
    text = trimmed(text);
    TypeName type;
    std::size_t open = text.find('<');
    if (open == std::string_view::npos || depth > 8) {
        type.name = unqualified(text.substr(0, open));
        return type;
    }
    type.name = unqualified(text.substr(0, open));
    std::size_t close = text.rfind('>');
    if (close == std::string_view::npos || close < open) return type;
    std::string_view inside = text.substr(open + 1, close - open - 1);
    int nesting = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= inside.size(); ++i) {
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

std::string classOf(const TypeName& type);

std::string argument(const TypeName& type, std::size_t index) {
    return index < type.arguments.size() ? classOf(type.arguments[index]) : "?";
}

// An iterator's element: the first template argument, a pointer's pointee.
std::string iteratorElement(const TypeName& type) {
    if (type.arguments.empty()) return "?";
    if (type.name == "reverse_iterator" || type.name == "move_iterator") {
        return classOf(type.arguments.front());
    }
    return classOf(type.arguments.front());
}

std::string classOf(const TypeName& type) {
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
        {"char", "char"},
        {"unsigned char", "char"},
        {"signed char", "char"}};
    const std::string& name = type.name;
    auto scalar = scalars.find(name);
    if (scalar != scalars.end()) return std::string(scalar->second);
    if (name == "basic_string" || name == "basic_string_view") return "str";
    if (name == "vector" || name == "deque" || name == "list" || name == "forward_list" ||
        name == "array" || name == "stack" || name == "queue" || name == "valarray") {
        return "seq<" + argument(type, 0) + ">";
    }
    if (name == "priority_queue") return "heap<" + argument(type, 0) + ">";
    if (name == "map" || name == "unordered_map" || name == "multimap" ||
        name == "unordered_multimap") {
        return "assoc<" + argument(type, 0) + "," + argument(type, 1) + ">";
    }
    if (name == "set" || name == "unordered_set" || name == "multiset" ||
        name == "unordered_multiset") {
        return "set<" + argument(type, 0) + ">";
    }
    if (name == "pair") return "pair<" + argument(type, 0) + "," + argument(type, 1) + ">";
    if (name == "function") return "fn";
    if (name.find("iterator") != std::string::npos) {
        if (name == "__normal_iterator") {
            return type.arguments.empty() ? "?" : classOf(type.arguments.front());
        }
        return iteratorElement(type);
    }
    if (startsWith(name, "(lambda") || name.find("lambda at") != std::string::npos) return "fn";
    return name.empty() ? "?" : name;
}

}  // namespace

std::string typeClass(const std::string& canonicalType) {
    std::string_view text = canonicalType;
    // A pointer reads as what it points to, as an iterator does.
    return classOf(parsed(text, 0));
}

bool isIteratorType(const std::string& canonicalType) {
    TypeName type = parsed(canonicalType, 0);
    if (type.name.find("iterator") != std::string::npos) return true;
    std::string_view text = trimmed(canonicalType);
    return !canonicalType.empty() && canonicalType.back() == '*' && text != "char";
}
