/*
 * Answers author, price and link questions about the albums in content by walking the list
 * directly, returning -1 when it is empty. The author total is split into finding the winner and
 * then summing that author's prices. For links, walkFrom owns the list of reached titles and the
 * stack of titles to expand, and expandOne appends to both for one title at a time. The asserts
 * state what the preceding steps already guarantee for a list with albums.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <string>
#include <vector>

// Everything here walks with iterators; no positions.

static std::string mostFrequentAuthor(const std::list<Album>& content) {
    std::vector<std::string> authorsSeen;
    std::string winner;
    long winnerCount = 0;
    for (auto it = content.begin(); it != content.end(); ++it) {
        auto who = it->getAutore();
        // Each author is counted only at the first album that carries the name.
        if (std::find(authorsSeen.begin(), authorsSeen.end(), who) != authorsSeen.end()) continue;
        authorsSeen.push_back(who);
        // Counting can start at it because an earlier album by who would already have put the name
        // in authorsSeen.
        auto howMany = std::count_if(it, content.cend(),
                                     [&who](const Album& x) { return x.getAutore() == who; });
        // Strict comparison leaves a tie with the author met first.
        if (howMany > winnerCount) {
            winnerCount = howMany;
            winner = who;
        }
    }
    assert(winnerCount > 0);
    return winner;
}

static int priceOf(const std::list<Album>& content, const std::string& winner) {
    int sum = 0;
    auto cur = content.begin();
    while (cur != content.end()) {
        if (cur->getAutore() == winner) sum += cur->getPrezzo();
        cur = std::next(cur);
    }
    return sum;
}

int ArchivioMusicale::metodo1() {
    if (content.begin() == content.end()) return -1;
    return priceOf(content, mostFrequentAuthor(content));
}

int ArchivioMusicale::metodo2() {
    if (content.begin() == content.end()) return -1;
    std::list<int> prices;
    for (auto it = content.begin(); it != content.end(); ++it) prices.push_back(it->getPrezzo());
    // The list's own sort is used because std::sort needs random-access iterators.
    prices.sort();
    assert(prices.size() == content.size());
    auto mid = prices.begin();
    // Half the size, rounded down, is less than the size for a non-empty list, so mid lands on an
    // element: 1 price gives step 0, 4 prices give step 2.
    std::advance(mid, std::distance(prices.begin(), prices.end()) / 2);
    if (mid == prices.end()) return -1;
    return *mid;
}

// The titles reached in one expansion: the links of every album named `here`.
static void expandOne(const std::list<Album>& all, const std::string& here,
                      std::vector<std::string>& reached, std::vector<std::string>& toExpand) {
    auto hit = all.begin();
    while ((hit = std::find_if(hit, all.end(),
                               [&here](const Album& x) { return x.getTitolo() == here; })) !=
           all.end()) {
        auto target = hit->getCollegamentoA();
        if (std::find(reached.begin(), reached.end(), target) == reached.end()) {
            reached.push_back(target);
            toExpand.push_back(target);
        }
        // Moves past the match; otherwise find_if would return the same album again without end.
        hit = std::next(hit);
    }
}

static int walkFrom(const std::list<Album>& all, const std::string& origin) {
    std::vector<std::string> reached;
    std::vector<std::string> toExpand(1, origin);
    std::size_t expansions = 0;
    while (toExpand.begin() != toExpand.end()) {
        // A copy, because the element is popped next and expandOne receives it by reference while
        // adding to toExpand.
        auto here = *std::prev(toExpand.end());
        toExpand.pop_back();
        expandOne(all, here, reached, toExpand);
        // Ends at one more than the number of reached titles: the origin, then each target once.
        // For A to B and B to A that is 3 expansions for 2 titles.
        ++expansions;
    }
    assert(expansions >= 1);
    return static_cast<int>(std::distance(reached.begin(), reached.end()));
}

int ArchivioMusicale::metodo3() {
    if (content.begin() == content.end()) return -1;
    auto top = -1;
    for (auto it = content.begin(); it != content.end(); ++it)
        top = std::max(top, walkFrom(content, it->getTitolo()));
    // At least 1 here, since each walk reaches the link of its own starting album.
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.begin() == content.end()) return -1;
    return walkFrom(content, content.begin()->getTitolo());
}
