/*
 * Recognises functions, types and declared names in a flat token list by looking at neighbouring
 * tokens and matching brackets, without a grammar. codeItems drops comments and preprocessor
 * lines, and definitions and declaredNames work on lists of such items. definitions stops at an
 * opening brace, reads backwards to learn what the brace belongs to, and jumps to the matching
 * bracket, so what is nested inside a body is not reported separately. In the bracket searches
 * items.size() means that no partner was found.
 */
#include "SourceStructure.h"

#include <algorithm>
#include <string_view>

namespace {

bool is(const Item& item, std::string_view text) { return item.text == text; }

bool isOpening(const Item& item) {
    return item.kind == TokenKind::Punctuation && (is(item, "(") || is(item, "[") || is(item, "{"));
}

bool isClosing(const Item& item) {
    return item.kind == TokenKind::Punctuation && (is(item, ")") || is(item, "]") || is(item, "}"));
}

// Whether the gap between two tokens ends a line that is not continued with a backslash.
bool endsLine(std::string_view gap) {
    // A gap may hold several newlines, and one without a backslash is enough. A `\r` before the
    // newline is stepped over first, so a continuation also works with CRLF line ends.
    for (std::size_t at = gap.find('\n'); at != std::string_view::npos;
         at = gap.find('\n', at + 1)) {
        std::size_t before = at;
        if (before > 0 && gap[before - 1] == '\r') --before;
        if (before == 0 || gap[before - 1] != '\\') return true;
    }
    return false;
}

std::string_view gapBefore(const std::string& source, const std::vector<Token>& tokens,
                           std::size_t index) {
    std::size_t from = index == 0 ? 0 : tokens[index - 1].end;
    std::size_t to = tokens[index].begin;
    // Offsets that run backwards or past the source give an empty gap, which endsLine reads as no
    // line break.
    if (from > to || to > source.size()) return {};
    return std::string_view(source).substr(from, to - from);
}

const std::set<std::string_view>& typeKeywords() {
    static const std::set<std::string_view> keywords{
        "int",    "long", "short", "unsigned",  "signed",   "char",     "bool",     "float",
        "double", "auto", "void",  "wchar_t",   "char16_t", "char32_t", "typename", "class",
        "struct", "enum", "union", "namespace", "const",    "using"};
    return keywords;
}

// A token after which a name is being declared: a type, or what ends one.
bool endsType(const Item& item) {
    if (item.kind == TokenKind::Identifier) return true;
    if (item.kind == TokenKind::Keyword) return typeKeywords().count(item.text) > 0;
    return is(item, ">") || is(item, "&") || is(item, "&&") || is(item, "*") || is(item, ">>");
}

bool followsDeclarator(const Item& item) {
    static const std::set<std::string_view> followers{"=", ";", ",", ")", "(", "[", "{", ":"};
    return item.kind == TokenKind::Punctuation && followers.count(item.text) > 0;
}

// Qualifiers that may stand between a function's parameter list and its body.
bool qualifiesSignature(const Item& item) {
    static const std::set<std::string_view> words{
        "const", "noexcept", "override", "final", "mutable", "volatile", "&",
        "&&",    "->",       "::",       "<",     ">",       ",",        "*"};
    return item.kind == TokenKind::Identifier || words.count(item.text) > 0 ||
           typeKeywords().count(item.text) > 0;
}

std::size_t opening(const Items& items, std::size_t close) {
    // The bracket at `close` itself raises the depth to 1; the one that brings it back to 0 is its
    // partner. The kinds of bracket are not told apart.
    int depth = 0;
    for (std::size_t i = close + 1; i-- > 0;) {
        if (isClosing(items[i])) ++depth;
        if (isOpening(items[i]) && --depth == 0) return i;
    }
    return items.size();
}

Items slice(const Items& items, std::size_t from, std::size_t to) {
    return Items(items.begin() + static_cast<std::ptrdiff_t>(from),
                 items.begin() + static_cast<std::ptrdiff_t>(to));
}

// A function whose body opens at `brace`, when there is one: the name before
// the parameter list, or the variable a lambda is assigned to.
bool functionAt(const Items& items, std::size_t brace, Definition& found) {
    // Steps back over what may follow a parameter list, so that for `) const noexcept {` it lands
    // on the `)`.
    std::size_t at = brace;
    while (at > 0 && !is(items[at - 1], ")") && qualifiesSignature(items[at - 1])) --at;
    if (at == 0 || !is(items[at - 1], ")")) return false;
    std::size_t close = at - 1;
    std::size_t open = opening(items, close);
    if (open == items.size() || open == 0) return false;
    std::size_t nameAt = open - 1;
    // A `]` before the parameters marks a lambda. In `auto walk = [&](int n) {` the capture opens
    // at index 3, index 2 is `=` and the name is at 1; the test `capture < 2` keeps the
    // subtraction from wrapping.
    if (is(items[nameAt], "]")) {
        std::size_t capture = opening(items, nameAt);
        if (capture < 2 || !is(items[capture - 1], "=")) return false;
        nameAt = capture - 2;
    }
    if (items[nameAt].kind != TokenKind::Identifier) return false;
    found.name = items[nameAt].text;
    // The nearest qualifier alone is kept: `A::B::f` gets the owner `B`.
    if (nameAt >= 2 && is(items[nameAt - 1], "::") &&
        items[nameAt - 2].kind == TokenKind::Identifier) {
        found.owner = items[nameAt - 2].text;
    }
    found.parameters = slice(items, open + 1, close);
    return true;
}

// A struct or class whose body opens at `brace`: the name after the keyword.
bool typeAt(const Items& items, std::size_t brace, Definition& found) {
    // The search ends at the previous statement or brace, so a keyword from an earlier definition
    // is not picked up. The keyword nearest the brace wins: `template <class T> struct Node {`
    // gives `Node`.
    for (std::size_t i = brace; i-- > 0;) {
        if (is(items[i], ";") || is(items[i], "}") || is(items[i], "{")) return false;
        if ((is(items[i], "struct") || is(items[i], "class")) && i + 1 < brace &&
            items[i + 1].kind == TokenKind::Identifier) {
            found.name = items[i + 1].text;
            return true;
        }
    }
    return false;
}

// A namespace or a linkage block, whose braces hold definitions like the top level.
bool opensScope(const Items& items, std::size_t brace) {
    // Names, literals and `::` are passed over, which covers `namespace a::b {` and `extern "C"
    // {`. Another token, such as the `)` of a function, settles that this is no scope.
    for (std::size_t i = brace; i-- > 0;) {
        if (is(items[i], "namespace")) return true;
        if (is(items[i], "extern")) return true;
        if (items[i].kind != TokenKind::Identifier && items[i].kind != TokenKind::Literal &&
            !is(items[i], "::")) {
            return false;
        }
    }
    return false;
}

}  // namespace

bool isBuiltinTypeKeyword(const Item& item) {
    static const std::set<std::string_view> keywords{"int",    "long", "short",  "unsigned",
                                                     "signed", "char", "bool",   "float",
                                                     "double", "auto", "wchar_t"};
    return item.kind == TokenKind::Keyword && keywords.count(item.text) > 0;
}

Items codeItems(const std::string& source, const std::vector<Token>& tokens) {
    Items items;
    bool inDirective = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        bool newLine = i == 0 || endsLine(gapBefore(source, tokens, i));
        // The flag changes just at the start of a logical line, so the tokens after a `#`, with
        // those on lines continued by a backslash, are dropped along with it.
        if (newLine) inDirective = token.kind == TokenKind::Punctuation && token.text == "#";
        if (inDirective || token.kind == TokenKind::Comment) continue;
        items.push_back({token.kind, token.text, static_cast<std::uint32_t>(i)});
    }
    return items;
}

std::size_t closing(const Items& items, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < items.size(); ++i) {
        if (isOpening(items[i])) ++depth;
        if (isClosing(items[i]) && --depth == 0) return i;
    }
    return items.size();
}

std::vector<Definition> definitions(const Items& items) {
    std::vector<Definition> found;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!is(items[i], "{")) continue;
        // Going on without a jump lets the loop reach the definitions inside the scope.
        if (opensScope(items, i)) continue;
        std::size_t end = closing(items, i);
        Definition definition;
        if (functionAt(items, i, definition)) {
            definition.body = slice(items, i + 1, end);
        } else if (typeAt(items, i, definition)) {
            // A type's body keeps its braces, while a function's does not. When the closing brace
            // is missing, `end` is items.size() and the min keeps the slice in range.
            definition.body = slice(items, i, std::min(end + 1, items.size()));
        }
        // Braces that are neither, such as the initializer in `int a[] = {1, 2};`, leave the name
        // empty and are skipped whole.
        if (!definition.name.empty()) found.push_back(std::move(definition));
        i = end;
    }
    return found;
}

std::set<std::string> declaredNames(const Items& items) {
    std::set<std::string> names;
    for (std::size_t i = 1; i < items.size(); ++i) {
        // In `const Graph& g)` the `g` qualifies through the `&` before it and the `)` after it,
        // while `Graph` fails because `&` is no follower. `return total;` adds nothing, as
        // `return` is no type keyword.
        if (items[i].kind != TokenKind::Identifier || !endsType(items[i - 1])) continue;
        bool member = i >= 2 && (is(items[i - 2], ".") || is(items[i - 2], "->"));
        // The last item needs no follower, since a parameter slice stops before its `)`.
        bool atEnd = i + 1 == items.size();
        if (!member && (atEnd || followsDeclarator(items[i + 1]))) names.insert(items[i].text);
    }
    return names;
}
