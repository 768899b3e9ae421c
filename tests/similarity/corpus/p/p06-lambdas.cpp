/*
 * Combines named lambdas to answer each album query: count and sum by author, collect and select
 * prices, and explore links recursively. In the author query the leader is picked first and its
 * name is then passed to the summing step. For link reach, nested calls share a set of found
 * links, whose final size is the answer. Queries on an empty list give -1 without touching any
 * album.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    auto isEmpty = [this] { return content.empty(); };
    if (isEmpty()) return -1;

    auto albumsBy = [this](const std::string& who) {
        int n = 0;
        for (const auto& al : content)
            if (al.getAutore() == who) ++n;
        return n;
    };
    auto spendingOf = [this](const std::string& who) {
        int sum = 0;
        for (const auto& al : content)
            if (al.getAutore() == who) sum += al.getPrezzo();
        return sum;
    };
    auto pickLeader = [&] {
        std::string leader;
        int most = -1;
        for (const auto& al : content) {
            // Recounted for every album, so an author with three albums is counted three times
            // with the same result; the time grows with the square of the list size.
            const int n = albumsBy(al.getAutore());
            // Strict, so a later author with the same count does not displace the earlier one.
            if (most < n) {
                most = n;
                leader = al.getAutore();
            }
        }
        return leader;
    };
    return spendingOf(pickLeader());
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    auto collectPrices = [this] {
        std::vector<int> v;
        for (const auto& al : content) v.push_back(al.getPrezzo());
        return v;
    };
    // `v` is taken by value because `nth_element` rearranges it; `prices` in the caller is left as
    // collected.
    auto kth = [](std::vector<int> v, std::size_t k) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
        return v[k];
    };
    std::vector<int> prices = collectPrices();
    // For six prices k is 3, the fourth smallest, which is the upper of the two middle values.
    return kth(prices, prices.size() / 2);
}

// How many titles a recursive walk from `start` finds, following one or more links.
static int reachable(const std::list<Album>& albums, const std::string& start) {
    std::unordered_set<std::string> discovered;
    auto unseen = [&discovered](const std::string& t) { return discovered.find(t) == discovered.end(); };

    std::function<void(const std::string&)> explore = [&](const std::string& from) {
        auto leavesFrom = [&from](const Album& al) { return al.getTitolo() == from; };
        for (const auto& al : albums)
            if (leavesFrom(al) && unseen(al.getCollegamentoA())) {
                // Each nested call follows a new insertion, so the recursion ends and goes no
                // deeper than the number of distinct links plus the first call.
                discovered.insert(al.getCollegamentoA());
                explore(al.getCollegamentoA());
            }
    };
    // The start itself is not inserted; a chain A->B, B->C gives 2 from A, namely B and C.
    explore(start);
    return static_cast<int>(discovered.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    int top = -1;
    // Starting from -1 is enough, as every walk from an album's own title finds one link or more.
    auto keepMax = [&top](int v) { top = std::max(top, v); };
    for (const auto& al : content) keepMax(reachable(content, al.getTitolo()));
    return top;
}

int ArchivioMusicale::metodo4() {
    auto firstTitle = [this] { return content.front().getTitolo(); };
    return content.empty() ? -1 : reachable(content, firstTitle());
}
