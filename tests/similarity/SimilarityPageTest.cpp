// The page's marking of matched runs and its escaping of what a submission wrote.
#include "ClangSyntax.h"
#include "Groups.h"
#include "SimilarityPage.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Checks how matched runs of tokens become marks in HTML, that text from submissions reaches the
// page escaped, and how similar pairs form groups. The marking tests lex a short source and hand
// markedSource a run number for each token, then compare the exact HTML. The page and group tests
// instead build a Comparison from whole made-up solutions and pass it on with a threshold. Those
// solutions come from one helper, whose two styles stand for a copied text and an unrelated one.
std::vector<Token> tokensOf(const std::string& source) { return parseWithClang(source, {}).tokens; }

// Four queries of a made-up solution, odd enough that a copy of all four is
// rare code; another `style` writes each of them apart.
std::string fourQueries(int style) {
    // Style 1 is the text the tests copy between submissions; any other value gives the second
    // text. The two must stay far apart, since the group test expects every pair across them to
    // fall below 45.
    if (style == 1) {
        return "int ArchivioMusicale::metodo1() { std::map<std::string, int> m; for (const auto& "
               "a : content) { int p = a.getPrezzo(); if (p % 3 == 1) m[a.getAutore()] -= p / 2; "
               "else m[a.getTitolo()] ^= p << 3; } int best = 0; for (auto& e : m) if (e.second > "
               "best) best = e.second; return best; }\n"
               "int ArchivioMusicale::metodo2() { std::vector<int> v; for (auto& a : content) "
               "v.push_back(a.getPrezzo() % 7 + (int)a.getTitolo().size()); std::sort(v.begin(), "
               "v.end()); int s = 0; for (std::size_t i = 1; i < v.size(); i += 2) s += v[i] * "
               "v[i - 1]; return s; }\n"
               "int ArchivioMusicale::metodo3() { std::set<std::string> seen; int c = 0; for "
               "(auto& "
               "a : content) if (seen.insert(a.getCollegamentoA()).second && a.getPrezzo() > 4) c "
               "+= (int)a.getAutore().size() % 5; return c; }\n"
               "int ArchivioMusicale::metodo4() { std::map<int, std::vector<std::string>> byPrice; "
               "for (auto& a : content) byPrice[a.getPrezzo() / 3].push_back(a.getTitolo()); int "
               "longest = -1; for (auto& [price, titles] : byPrice) if ((int)titles.size() * price "
               "> longest) longest = (int)titles.size() * price; return longest; }\n";
    }
    // Answers the same four method names with other containers and other steps, such as a reverse
    // walk, a sorted list and a deque, so that shared names alone do not make the two texts alike.
    return "int ArchivioMusicale::metodo1() { int total = 0; for (auto it = content.rbegin(); it "
           "!= content.rend(); ++it) total = total * 31 + it->getPrezzo(); return total % 1000; "
           "}\n"
           "int ArchivioMusicale::metodo2() { if (content.size() == 0) return -1; std::list<Album> "
           "l = content; l.sort([](const Album& x, const Album& y) { return x.getPrezzo() < "
           "y.getPrezzo(); }); return l.front().getPrezzo(); }\n"
           "int ArchivioMusicale::metodo3() { std::string longest; while (longest.size() < 3) "
           "longest += '-'; for (auto& a : content) if (a.getAutore().size() > longest.size()) "
           "longest = a.getAutore(); return (int)longest.size(); }\n"
           "int ArchivioMusicale::metodo4() { std::deque<int> d; for (auto& a : content) { if "
           "(a.getPrezzo() % 2) d.push_front(a.getPrezzo()); else d.push_back(a.getPrezzo()); } "
           "return d.empty() ? 0 : d.front() - d.back(); }\n";
}

TEST(MarkedSourceTest, ARunIsMarkedWholeAndTheRestEscaped) {
    std::string source = "int a = b < c; // <i>note</i>\nreturn d;";
    std::vector<Token> tokens = tokensOf(source);
    // int a = b < c ; | comment | return d ;
    ASSERT_EQ(tokens.size(), 11u);
    // One entry for each token, comments included, with -1 for a token in no run. The comment is
    // token 7, which is why "return d ;" sits at 8 to 10.
    std::vector<int> runs(tokens.size(), -1);
    runs[0] = runs[1] = runs[3] = runs[4] = 2;  // "=" between is not in the run, "c ;" neither
    runs[8] = runs[10] = 3;                     // "d" between joins the run
    // A mark reaches from the first token of its run to the last, with the source between them
    // kept, so "=" and "d" are covered although their entries are -1. The space before "c" stays
    // outside. The "<" inside a mark is escaped like the rest, and the colour follows the run
    // number.
    EXPECT_EQ(markedSource(source, tokens, runs),
              "<mark data-run=\"2\" style=\"background:#b8f0b0\">int a = b &lt;</mark> c; "
              "// &lt;i&gt;note&lt;/i&gt;\n"
              "<mark data-run=\"3\" style=\"background:#ffc2d6\">return d;</mark>");
}

// The middle entry is -1 just as for "=" in the test above, but here the token is a comment, so
// the mark closes before it and opens again after it. Both halves keep run number 0 and its
// colour, so they still read as one run.
TEST(MarkedSourceTest, ACommentBreaksARun) {
    std::string source = "a /* x */ b";
    std::vector<Token> tokens = tokensOf(source);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(markedSource(source, tokens, {0, -1, 0}),
              "<mark data-run=\"0\" style=\"background:#ffe08a\">a</mark> /* x */ "
              "<mark data-run=\"0\" style=\"background:#ffe08a\">b</mark>");
}

// The markup enters by three ways: the archive name, the signature and a comment in the source.
// The second signature starts with a quote and a bracket, which would end an attribute if written
// out raw.
TEST(SimilarityPageTest, WhatASubmissionWroteIsEscaped) {
    const std::string hostile = "<script>document.title='pwned'</script>";
    std::string body = fourQueries(1) + "// " + hostile + "\n";
    Comparison comparison({{hostile + ".tar.gz", hostile, body}, {"b.tar.gz", "\"><img>", body}},
                          "", builtSettings());
    // Their four queries alike: all the code they hold is shared.
    ASSERT_EQ(comparison.pairs().front().similarity, 100);
    // The threshold of 40 lies below the pair's 100, so the pair gets its own section with both
    // sources in it.
    std::string page = similarityPage(comparison, 40);
    // These two searches cover the whole page, so they also fail if the page itself gains a script
    // or an image.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("<img"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;document.title=&#39;pwned&#39;&lt;/script&gt;"),
              std::string::npos);
    // Shows that the pair was really rendered; without its section the source comment would not
    // have been put to the test.
    EXPECT_NE(page.find("id=\"pair-1\""), std::string::npos);
}

// Five submissions make ten pairs: three among the copies of the first text, one between the two
// of the second, and six across, which must stay under the threshold.
TEST(SimilarGroupsTest, ThreeWhoShareMatchesAreOneGroup) {
    std::string copied = fourQueries(1);
    std::string other = fourQueries(2);
    Comparison comparison({{"a", "", copied},
                           {"b", "", copied},
                           {"c", "", copied},
                           {"d", "", other},
                           {"e", "", other}},
                          "", builtSettings());
    std::vector<SimilarGroup> groups = similarGroups(comparison, 45);
    ASSERT_EQ(groups.size(), 1u);
    // Members are positions in the list given to Comparison, compared in ascending order.
    EXPECT_EQ(groups[0].members, (std::vector<std::uint32_t>{0, 1, 2}));
    // All three pairs among a, b and c belong to the group, not just the two that would be enough
    // to connect them.
    EXPECT_EQ(groups[0].pairs.size(), 3u);
    // d and e are a pair, not a group.
    EXPECT_EQ(pairsAtOrAbove(comparison, 45).size(), 4u);
}

}  // namespace
