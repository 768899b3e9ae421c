// The page's marking of matched runs and its escaping of what a submission wrote.
#include "ClangSyntax.h"
#include "Groups.h"
#include "SimilarityPage.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::vector<Token> tokensOf(const std::string& source) { return parseWithClang(source, {}).tokens; }

TEST(MarkedSourceTest, ARunIsMarkedWholeAndTheRestEscaped) {
    std::string source = "int a = b < c; // <i>note</i>\nreturn d;";
    std::vector<Token> tokens = tokensOf(source);
    // int a = b < c ; | comment | return d ;
    ASSERT_EQ(tokens.size(), 11u);
    std::vector<int> runs(tokens.size(), -1);
    runs[0] = runs[1] = runs[3] = runs[4] = 2;  // "=" between is not in the run, "c ;" neither
    runs[8] = runs[10] = 3;                     // "d" between joins the run
    EXPECT_EQ(markedSource(source, tokens, runs),
              "<mark data-run=\"2\" style=\"background:#b8f0b0\">int a = b &lt;</mark> c; "
              "// &lt;i&gt;note&lt;/i&gt;\n"
              "<mark data-run=\"3\" style=\"background:#ffc2d6\">return d;</mark>");
}

TEST(MarkedSourceTest, ACommentBreaksARun) {
    std::string source = "a /* x */ b";
    std::vector<Token> tokens = tokensOf(source);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(markedSource(source, tokens, {0, -1, 0}),
              "<mark data-run=\"0\" style=\"background:#ffe08a\">a</mark> /* x */ "
              "<mark data-run=\"0\" style=\"background:#ffe08a\">b</mark>");
}

TEST(SimilarityPageTest, WhatASubmissionWroteIsEscaped) {
    const std::string hostile = "<script>document.title='pwned'</script>";
    std::string body =
        "int ArchivioMusicale::metodo1() { std::vector<int> v; for (auto& a : content) "
        "v.push_back(a.getPrezzo()); int s = 0; while (s < 10) { s += v[0]; } "
        "return s; } // " +
        hostile + "\n";
    Comparison comparison({{hostile + ".tar.gz", hostile, body}, {"b.tar.gz", "\"><img>", body}},
                          "", builtSettings());
    // Their one query alike: all the code they hold is shared.
    ASSERT_EQ(comparison.pairs().front().similarity, 100);
    std::string page = similarityPage(comparison, 40);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("<img"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;document.title=&#39;pwned&#39;&lt;/script&gt;"),
              std::string::npos);
    EXPECT_NE(page.find("id=\"pair-1\""), std::string::npos);
}

TEST(SimilarGroupsTest, ThreeWhoShareMatchesAreOneGroup) {
    std::string copied =
        "int ArchivioMusicale::metodo3() { std::map<std::string, int> m; for (auto& a : content) "
        "m[a.getTitolo()] += a.getPrezzo() * 3 - 1; int best = 0; for (auto& e : m) if "
        "(e.second > best) best = e.second; return best; }";
    std::string other =
        "int ArchivioMusicale::metodo2() { if (content.size() == 0) return -1; "
        "std::list<Album> l = content; l.sort([](const Album& x, const Album& y) "
        "{ return x.getPrezzo() < y.getPrezzo(); }); return l.front().getPrezzo(); }";
    Comparison comparison({{"a", "", copied},
                           {"b", "", copied},
                           {"c", "", copied},
                           {"d", "", other},
                           {"e", "", other}},
                          "", builtSettings());
    std::vector<SimilarGroup> groups = similarGroups(comparison, 45);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].members, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(groups[0].pairs.size(), 3u);
    // d and e are a pair, not a group.
    EXPECT_EQ(pairsAtOrAbove(comparison, 45).size(), 4u);
}

}  // namespace
