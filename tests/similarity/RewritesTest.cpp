// The rewritings that undo cheap disguises, each on a few statements lexed
// by libclang as the comparison lexes a source.
#include "ClangSyntax.h"
#include "QueryStreams.h"
#include "Rewrites.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks the source rewritings and the symbol streams built for each query by running them on
// small pieces of C++. Code goes through libclang to tokens, and from there either to items, which
// one rewriting changes and which are then joined into a line of text, or straight to
// queryStreams. A table of cases feeds one parameterized test, so a new rewriting example needs
// only a new row. The remaining tests compare whole queries in two spellings and feed in very deep
// nesting.
std::vector<Token> tokensOf(const std::string& code) { return parseWithClang(code, {}).tokens; }

Items itemsOf(const std::string& code) { return codeItems(code, tokensOf(code)); }

// Joins the items with single spaces, none before the first, so expected texts are written token
// by token: "++i;" comes back as "++ i ;". The layout of the original code has no effect on a
// comparison.
std::string spelled(const Items& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : " ") + item.text;
    return text;
}

// The description also becomes the test's name through caseName, so it must stay distinct from the
// others after the clean-up there.
struct Case {
    const char* description;
    std::function<Items(const Items&)> rewrite;
    const char* code;
    const char* expected;
};

// Each row runs a single rewriting, not the whole chain, so the other disguises survive in its
// expected text: the for loop turned into a while still ends in "++ i" and not "i ++". Rows whose
// description ends in "stays" or "stay" pin what a rewriting must leave alone, such as "x.i += 1".
const std::vector<Case> cases = {
    {"prefix increment", canonicalIncrements, "++i; --j;", "i ++ ; j -- ;"},
    {"increment by one", canonicalIncrements, "i += 1; j -= 1;", "i ++ ; j -- ;"},
    {"assignment of the sum with one", canonicalIncrements, "i = i + 1;", "i ++ ;"},
    {"assignment of a sum", canonicalIncrements, "s = s + a * 2;", "s += a * 2 ;"},
    {"a member's increment stays", canonicalIncrements, "x.i += 1;", "x . i += 1 ;"},
    {"for as while", loopsAsWhile, "for (int i = 0; i < n; ++i) s += i;",
     "int i = 0 ; while ( i < n ) { s += i ; ++ i ; }"},
    {"for without a condition", loopsAsWhile, "for (;;) f();", "; while ( true ) { f ( ) ; }"},
    {"nested for loops", loopsAsWhile, "for (i = 0; i < 2; i++) for (j = 0; j < 3; j++) f();",
     "i = 0 ; while ( i < 2 ) { j = 0 ; while ( j < 3 ) { f ( ) ; j ++ ; } i ++ ; }"},
    {"a range-based for stays", loopsAsWhile, "for (auto& a : content) f(a);",
     "for ( auto & a : content ) f ( a ) ;"},
    {"if (false) with else", withoutDeadBranches, "if (false) { a(); } else { b(); } c();",
     "{ b ( ) ; } c ( ) ;"},
    {"while (0)", withoutDeadBranches, "while (0) x(); y();", "y ( ) ;"},
    {"if (0) without braces", withoutDeadBranches, "if (0) return 1; return 2;", "return 2 ;"},
    {"unused variable", withoutUnusedDeclarations, "int unused = 3; int used = 1; f(used);",
     "int used = 1 ; f ( used ) ;"},
    {"unused container", withoutUnusedDeclarations, "vector<int> spare; return 0;", "return 0 ;"},
    {"a returned global stays", withoutUnusedDeclarations, "return total;", "return total ;"},
    {"two names in one declaration stay", withoutUnusedDeclarations, "int a = 0, b = 1; f(a);",
     "int a = 0 , b = 1 ; f ( a ) ;"},
    {"library qualifiers", withoutNoise, "std::sort(this->v.begin(), v.end());",
     "sort ( v . begin ( ) , v . end ( ) ) ;"},
    {"const and static", withoutNoise, "static const int x = 1;", "int x = 1 ;"},
    {"braces", withoutBraces, "if (a) { b(); }", "if ( a ) b ( ) ;"},
};

class RewritesTest : public testing::TestWithParam<Case> {};

TEST_P(RewritesTest, RewritesAsExpected) {
    EXPECT_EQ(spelled(GetParam().rewrite(itemsOf(GetParam().code))), GetParam().expected);
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, and the names must
// be unique within the suite. Spaces, parentheses and dashes are dropped and the next character is
// raised, so "if (0) without braces" gives "If0WithoutBraces".
std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    bool upper = true;
    for (const char* c = info.param.description; *c != '\0'; ++c) {
        if (*c == ' ' || *c == '(' || *c == ')' || *c == '-') {
            upper = true;
            continue;
        }
        // The cast to unsigned char matters because toupper is undefined for negative char values
        // other than EOF.
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    std::string safe;
    // Whatever else is not alphanumeric becomes an underscore: "a member's increment stays" ends
    // as "AMember_sIncrementStays".
    for (char c : name) safe += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return safe;
}

INSTANTIATE_TEST_SUITE_P(Cases, RewritesTest, testing::ValuesIn(cases), caseName);

// Two spellings of one query give the same symbols.
TEST(QueryStreamsTest, DisguisesOfOneQueryGiveTheSameSymbols) {
    const std::string plain = R"(
int ArchivioMusicale::metodo2() {
    std::vector<int> prices;
    for (auto& album : content) prices.push_back(album.getPrezzo());
    for (std::size_t i = 1; i < prices.size(); ++i) total += prices[i];
    return total;
})";
    // Beyond the changes its own comment lists, this copy drops "std::" from the vector, adds
    // braces and an unused variable, spells the sum as "total = total + p[k]" and steps with "k +=
    // 1".
    const std::string disguised = R"(
// Unused helper and a dead branch, names changed, while for for.
static int neverCalled(int z) { return z * 2; }
int ArchivioMusicale::metodo2()
{
    int spare = 0;
    vector<int> p;
    for (auto& x : content) { p.push_back(x.getPrezzo()); }
    if (false) { p.clear(); }
    unsigned long k = 1;
    while (k < p.size()) {
        total = total + p[k];
        k += 1;
    }
    return total;
})";
    // Takes index 1 because the query under test is metodo2; the test below reads metodo1 at index
    // 0. Only the codes are kept, in order, so other differences between symbols do not count.
    auto codes = [](const std::string& source) {
        std::vector<std::uint32_t> found;
        QueryStreams streams = queryStreams(source, tokensOf(source));
        for (const auto& symbol : streams[1]) found.push_back(symbol.code);
        return found;
    };
    // Two empty streams would also be equal, so the comparison below proves something only once
    // this holds.
    EXPECT_FALSE(codes(plain).empty());
    EXPECT_EQ(codes(plain), codes(disguised));
}

// A hostile nesting is copied as it stands past a depth, not followed down,
// and a hostile length is not rewritten at all.
TEST(QueryStreamsTest, DeepNestingAndHugeFunctionsEnd) {
    // Each turn nests two statements, a for and an if, so the sizes give 1,000 and 80,000 levels.
    // The larger source has about 360,000 tokens in one function.
    for (int loops : {500, 40000}) {
        SCOPED_TRACE(loops);
        std::string source = "int ArchivioMusicale::metodo1() {";
        for (int i = 0; i < loops; ++i) source += "for (;;) if (x) ";
        source += "f(); return 0; }";
        // A stack overflow would end the whole test program, so reaching this line with some
        // symbols is the result wanted; which symbols they are is left open.
        EXPECT_FALSE(queryStreams(source, tokensOf(source))[0].empty());
    }
}

}  // namespace
