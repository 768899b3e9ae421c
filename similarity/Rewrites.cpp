/*
 * Reduces a function's tokens to a plain form through six passes, each taking a list of items and
 * returning a new one. Later passes lean on earlier ones: dropping `this->` lets increments be
 * recognised, and turning loops into `while` exposes a loop's counter as an ordinary declaration.
 * Braces go last, because finding where a statement starts or ends needs them. Items written by a
 * pass borrow the token index of a nearby original, so results still point into the source.
 */
#include "Rewrites.h"

#include <map>
#include <set>
#include <string_view>

namespace {

// Nesting deeper than this is copied as it stands: a hostile source could
// otherwise exhaust the stack.
constexpr int deepestNesting = 200;

// A function of more tokens than this is compared as it stands.
constexpr std::size_t largestRewritten = 20000;

// Names and literals never match, so neither is taken for a keyword or an operator. An index past
// the end gives false, which lets the passes look ahead without checking bounds first.
bool is(const Items& items, std::size_t at, std::string_view text) {
    return at < items.size() && items[at].text == text && items[at].kind != TokenKind::Literal &&
           items[at].kind != TokenKind::Identifier;
}

bool isName(const Items& items, std::size_t at) {
    return at < items.size() && items[at].kind == TokenKind::Identifier;
}

// The spelling must be exact: for `1`, neither `1u` nor `1.0` matches.
bool isLiteral(const Items& items, std::size_t at, std::string_view text) {
    return at < items.size() && items[at].kind == TokenKind::Literal && items[at].text == text;
}

bool endsExpression(const Items& items, std::size_t at) {
    return at >= items.size() || is(items, at, ";") || is(items, at, ")") || is(items, at, ",");
}

// A value that is false whatever happens: `false` or `0`.
bool isFalse(const Items& items, std::size_t at) {
    return is(items, at, "false") || isLiteral(items, at, "0");
}

void append(Items& to, const Items& items, std::size_t from, std::size_t end) {
    to.insert(to.end(), items.begin() + static_cast<std::ptrdiff_t>(from),
              items.begin() + static_cast<std::ptrdiff_t>(std::min(end, items.size())));
}

void append(Items& to, const Items& items) { to.insert(to.end(), items.begin(), items.end()); }

// The index just past the statement that starts at `at`.
std::size_t statementEnd(const Items& items, std::size_t at, int nesting = 0) {
    if (at >= items.size()) return items.size();
    if (is(items, at, "{")) return std::min(closing(items, at) + 1, items.size());
    bool nested = nesting < deepestNesting;
    if (nested && (is(items, at, "if") || is(items, at, "for") || is(items, at, "while") ||
                   is(items, at, "switch"))) {
        std::size_t header = at + 1;
        if (is(items, header, "constexpr")) ++header;
        // Without a parenthesis after the word there is no header to skip, so only the word is
        // passed.
        if (!is(items, header, "(")) return at + 1;
        std::size_t end = statementEnd(items, closing(items, header) + 1, nesting + 1);
        // An `else` belongs to the statement: for `if (a) x; else y;` the end is past `y;`, not
        // past `x;`.
        if (is(items, at, "if") && is(items, end, "else")) {
            end = statementEnd(items, end + 1, nesting + 1);
        }
        return end;
    }
    // The trailing `while (...)` and its semicolon are part of the loop; left outside, they would
    // read as a second, empty loop.
    if (nested && is(items, at, "do")) {
        std::size_t end = statementEnd(items, at + 1, nesting + 1);
        if (is(items, end, "while") && is(items, end + 1, "(")) {
            end = closing(items, end + 1) + 1;
            if (is(items, end, ";")) ++end;
        }
        return std::min(end, items.size());
    }
    // Any other statement, and a compound one past the nesting limit, runs to the first semicolon
    // outside brackets. The depth count keeps `f([] { g(); });` whole.
    int depth = 0;
    for (std::size_t i = at; i < items.size(); ++i) {
        if (is(items, i, "(") || is(items, i, "[") || is(items, i, "{")) ++depth;
        if (is(items, i, ")") || is(items, i, "]") || is(items, i, "}")) {
            // A bracket that was not opened here closes something around the statement, which
            // therefore ends before it.
            if (depth == 0) return i;
            --depth;
        }
        if (depth == 0 && is(items, i, ";")) return i + 1;
    }
    return items.size();
}

// A token the rewriting writes, shown in the source where `like` stands.
Item synthetic(const Item& like, std::string text, TokenKind kind = TokenKind::Punctuation) {
    return {kind, std::move(text), like.token};
}

// The parts of a for loop's header between its semicolons, or none for a
// range-based loop.
bool headerParts(const Items& items, std::size_t open, std::size_t close,
                 std::size_t& firstSemicolon, std::size_t& secondSemicolon) {
    int depth = 0;
    // 0 can mean not found, since the header's contents stand after the `for` and the parenthesis.
    firstSemicolon = secondSemicolon = 0;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (is(items, i, "(") || is(items, i, "[") || is(items, i, "{")) ++depth;
        if (is(items, i, ")") || is(items, i, "]") || is(items, i, "}")) --depth;
        if (depth != 0 || !is(items, i, ";")) continue;
        if (firstSemicolon == 0) {
            firstSemicolon = i;
        } else {
            secondSemicolon = i;
            return true;
        }
    }
    return false;
}

Items loopsIn(const Items& items, std::size_t from, std::size_t to, int nesting);

// `for (A; B; C) S` becomes `A; while (B) { S C; }`, with `true` for an empty B.
std::size_t forAsWhile(const Items& items, std::size_t at, std::size_t to, int nesting,
                       Items& out) {
    std::size_t open = at + 1;
    std::size_t close = closing(items, open);
    std::size_t first = 0, second = 0;
    // Nothing is written to `out` before this return, so the caller can copy the `for` itself;
    // getting `at` back tells it that no rewriting happened.
    if (close >= to || !headerParts(items, open, close, first, second)) return at;
    std::size_t end = std::min(statementEnd(items, close + 1, nesting + 1), to);
    // For `for (int i = 0; i < n; i++) s += i;` this writes `int i = 0;`, and the lines below add
    // `while (i < n) {`, `s += i;`, `i++;` and `}`. The initialiser and the body are searched for
    // loops of their own; the condition and the step are copied as they are.
    append(out, loopsIn(items, open + 1, first + 1, nesting + 1));
    out.push_back(synthetic(items[at], "while", TokenKind::Keyword));
    out.push_back(items[open]);
    if (first + 1 == second) {
        out.push_back(synthetic(items[second], "true", TokenKind::Keyword));
    } else {
        append(out, items, first + 1, second);
    }
    out.push_back(items[close]);
    out.push_back(synthetic(items[close], "{"));
    append(out, loopsIn(items, close + 1, end, nesting + 1));
    append(out, items, second + 1, close);
    // An empty step gets no semicolon, so that `for (; b;) s;` gains no stray empty statement
    // after its body.
    if (second + 1 < close) out.push_back(synthetic(items[second], ";"));
    out.push_back(synthetic(items[close], "}"));
    return end;
}

Items loopsIn(const Items& items, std::size_t from, std::size_t to, int nesting) {
    Items out;
    for (std::size_t i = from; i < to;) {
        if (nesting < deepestNesting && is(items, i, "for") && is(items, i + 1, "(")) {
            std::size_t next = forAsWhile(items, i, to, nesting, out);
            if (next != i) {
                i = next;
                continue;
            }
        }
        // Of a loop that stays a `for`, only the word is copied here; the scan goes on inside it,
        // so a counting loop in a range-based loop's body is still rewritten.
        out.push_back(items[i++]);
    }
    return out;
}

// A closing parenthesis counts because the body of a loop or branch may follow it. It also ends
// calls and casts, so this only picks candidates for `declaresOnlyUnused` to decide on.
bool isStatementStart(const Items& items, std::size_t at) {
    return at == 0 || is(items, at - 1, ";") || is(items, at - 1, "{") || is(items, at - 1, "}") ||
           is(items, at - 1, ")") || is(items, at - 1, "else");
}

bool isTypeKeyword(const Items& items, std::size_t at) {
    return at < items.size() && isBuiltinTypeKeyword(items[at]);
}

bool startsType(const Items& items, std::size_t at) {
    return isName(items, at) || isTypeKeyword(items, at);
}

// A declaration statement `T name = ...;` of one name that nothing else in
// the function mentions.
bool declaresOnlyUnused(const Items& items, std::size_t from, std::size_t end,
                        std::map<std::string, int>& uses) {
    // The shortest declaration is three items, as in `int n;`.
    if (end < from + 3 || !is(items, end - 1, ";")) return false;
    int depth = 0;
    bool unused = false;
    // Depth counts angle brackets too, so that the comma in `map<int, int> m;` does not read as a
    // second declarator.
    for (std::size_t j = from; j < end; ++j) {
        if (is(items, j, "(") || is(items, j, "[") || is(items, j, "{") || is(items, j, "<")) {
            ++depth;
        }
        if (is(items, j, ")") || is(items, j, "]") || is(items, j, "}") || is(items, j, ">")) {
            --depth;
        }
        // int a = 0, b = 1; declares more than one name.
        if (depth == 0 && is(items, j, ",")) return false;
        // A count of 1 is the declaration itself. The first item is passed over because it belongs
        // to the type, and names inside brackets are not the one being declared.
        if (j == from || depth != 0 || !isName(items, j) || uses[items[j].text] != 1) continue;
        bool declarator = is(items, j + 1, "=") || is(items, j + 1, ";") || is(items, j + 1, "(") ||
                          is(items, j + 1, "{") || is(items, j + 1, "[");
        bool afterType = isName(items, j - 1) || isTypeKeyword(items, j - 1) ||
                         is(items, j - 1, ">") || is(items, j - 1, "&") || is(items, j - 1, "*");
        if (declarator && afterType) unused = true;
    }
    return unused;
}

}  // namespace

Items withoutNoise(const Items& items) {
    static const std::set<std::string_view> dropped{"const",    "constexpr", "static",  "inline",
                                                    "volatile", "register",  "mutable", "typename"};
    Items out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        bool keyword = items[i].kind == TokenKind::Keyword;
        if (keyword && dropped.count(items[i].text) > 0) continue;
        // `std::sort` becomes `sort`; other namespaces keep their qualifier. The extra increment
        // skips the `::`.
        if (isName(items, i) && items[i].text == "std" && is(items, i + 1, "::")) {
            ++i;
            continue;
        }
        if (is(items, i, "this") && is(items, i + 1, "->")) {
            ++i;
            continue;
        }
        out.push_back(items[i]);
    }
    return out;
}

Items canonicalIncrements(const Items& items) {
    Items out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A step that follows a name, a literal or a closing bracket is not read as a prefix and
        // is copied as it stands.
        bool afterValue = !out.empty() && (out.back().kind == TokenKind::Identifier ||
                                           out.back().kind == TokenKind::Literal ||
                                           out.back().text == ")" || out.back().text == "]");
        bool step = is(items, i, "++") || is(items, i, "--");
        // ++x and --x as x++ and x--.
        if (step && !afterValue && isName(items, i + 1) && endsExpression(items, i + 2)) {
            out.push_back(items[i + 1]);
            out.push_back(items[i]);
            ++i;
            continue;
        }
        // A name after `.`, `->` or `::` is only part of an operand. Without this test `a.x = x +
        // 1` would match as `x = x + 1` and become `a.x++`.
        if (!isName(items, i) || (i > 0 && (is(items, i - 1, ".") || is(items, i - 1, "->") ||
                                            is(items, i - 1, "::")))) {
            out.push_back(items[i]);
            continue;
        }
        // x += 1 and x -= 1 as x++ and x--.
        bool compound = is(items, i + 1, "+=") || is(items, i + 1, "-=");
        if (compound && isLiteral(items, i + 2, "1") && endsExpression(items, i + 3)) {
            out.push_back(items[i]);
            out.push_back(synthetic(items[i + 1], items[i + 1].text == "+=" ? "++" : "--"));
            i += 2;
            continue;
        }
        // x = x + 1 as x++, and x = x + y as x += y.
        bool sameName =
            is(items, i + 1, "=") && isName(items, i + 2) && items[i + 2].text == items[i].text;
        bool plusOrMinus = is(items, i + 3, "+") || is(items, i + 3, "-");
        // `x = x - 1;` becomes `x--;`. In `x = x + 1 + y;` the 1 does not end the expression, so
        // the result is `x += 1 + y;`, with reading resumed at the 1.
        if (sameName && plusOrMinus) {
            out.push_back(items[i]);
            std::string sign = items[i + 3].text;
            if (isLiteral(items, i + 4, "1") && endsExpression(items, i + 5)) {
                out.push_back(synthetic(items[i + 3], sign + sign));
                i += 4;
            } else {
                out.push_back(synthetic(items[i + 3], sign + "="));
                i += 3;
            }
            continue;
        }
        out.push_back(items[i]);
    }
    return out;
}

Items withoutDeadBranches(const Items& items) {
    Items out;
    // `if constexpr (false)` matches too once `withoutNoise` has dropped `constexpr`. `while (0)
    // S` goes whole, and so does the tail of `do S while (0);`, which leaves `do S`.
    for (std::size_t i = 0; i < items.size();) {
        bool branch = is(items, i, "if") || is(items, i, "while");
        if (!branch || !is(items, i + 1, "(") || !isFalse(items, i + 2) || !is(items, i + 3, ")")) {
            out.push_back(items[i++]);
            continue;
        }
        // Of `if (false) A else B` only B is left, and read on like any other code.
        std::size_t thenEnd = statementEnd(items, i + 4);
        bool otherwise = is(items, i, "if") && is(items, thenEnd, "else");
        i = otherwise ? thenEnd + 1 : thenEnd;
    }
    return out;
}

Items loopsAsWhile(const Items& items) { return loopsIn(items, 0, items.size(), 0); }

Items withoutUnusedDeclarations(const Items& items) {
    // Counted once, before anything is dropped: in `int a = 1; int b = a;` only `b` goes, since
    // `a` was counted twice.
    std::map<std::string, int> uses;
    for (const auto& item : items) {
        if (item.kind == TokenKind::Identifier) ++uses[item.text];
    }
    Items out;
    for (std::size_t i = 0; i < items.size();) {
        if (isStatementStart(items, i) && startsType(items, i)) {
            std::size_t end = statementEnd(items, i);
            if (declaresOnlyUnused(items, i, end, uses)) {
                i = end;
                continue;
            }
        }
        out.push_back(items[i++]);
    }
    return out;
}

Items withoutBraces(const Items& items) {
    Items out;
    for (const auto& item : items) {
        if (item.kind == TokenKind::Punctuation && (item.text == "{" || item.text == "}")) continue;
        out.push_back(item);
    }
    return out;
}

// The calls run from the inside out: `this->n = this->n + 1;` first loses its qualifiers and then
// becomes `n++;`. With those two steps swapped the increment would not be recognised.
Items rewritten(const Items& items) {
    // Some steps look ahead for a statement's end from every loop, which a
    // hostile function of countless loops would make take for ever; no
    // query an examinee writes comes near this size.
    if (items.size() > largestRewritten) return items;
    return withoutBraces(withoutUnusedDeclarations(
        loopsAsWhile(withoutDeadBranches(canonicalIncrements(withoutNoise(items))))));
}
