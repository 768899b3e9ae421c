/*
 * Answers the price and link queries with small generic helpers. metodo1 combines countWhere,
 * argMax and sumOf, metodo2 relies on nthSmallest, and metodo3 and metodo4 are thin calls to
 * linkQuery with a different flag. Each query returns -1 for an empty list, which linkQuery checks
 * on behalf of the last two.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

// generic counting and summing, used below
template <typename Seq, typename Pred> int countWhere(const Seq& seq, Pred pred) {
    int n = 0;
    for (const auto& x : seq)
        if (!pred(x)) continue;
        else ++n;
    return n;
}

template <typename Seq, typename Val> int sumOf(const Seq& seq, Val val) {
    int s = 0;
    for (const auto& x : seq) s += val(x);
    return s;
}

// first position with the top score
template <typename Seq, typename Score> std::size_t argMax(const Seq& seq, Score score) {
    std::size_t best = 0, pos = 0;
    int bestScore = 0;
    for (const auto& x : seq) {
        int sc = score(x);
        // Position 0 is accepted whatever its score, so the initial bestScore does not matter;
        // skipping equal scores later keeps the earliest winner.
        if (pos != 0 && sc <= bestScore) {
            ++pos;
            continue;
        }
        bestScore = sc;
        best = pos;
        ++pos;
    }
    return best;
}

// Pass i leaves the smallest remaining value in v[i], so k+1 passes settle v[k]. With 30, 10, 20
// and k = 1, the first pass gives 10, 30, 20 and the second 10, 20, 30, returning 20. k must be
// below v.size(); the caller's vector is untouched because v is a copy.
template <typename T> T nthSmallest(std::vector<T> v, std::size_t k) {
    for (std::size_t i = 0; i <= k; ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j)
            if (v[j] < v[i]) std::swap(v[i], v[j]);
    return v[k];
}

// query 3 and 4 in one: with `all` false only the first title is tried
static int linkQuery(const std::list<Album>& albums, bool all) {
    if (albums.empty()) return -1;
    // Counts distinct link targets reachable from start. The start itself counts only if a link
    // leads back: A to B alone gives 1, A to B and B to A gives 2.
    auto closureSize = [&albums](const std::string& start) {
        std::set<std::string> got;
        std::vector<std::string> open{start};
        while (!open.empty()) {
            std::string t = open.back();
            open.pop_back();
            for (const Album& a : albums)
                if (a.getTitolo() == t && got.insert(a.getCollegamentoA()).second)
                    open.push_back(a.getCollegamentoA());
        }
        return static_cast<int>(got.size());
    };
    if (!all) return closureSize(albums.front().getTitolo());
    std::vector<std::string> titles;
    for (const Album& a : albums) titles.push_back(a.getTitolo());
    std::size_t at = argMax(titles, closureSize);
    // argMax returns a position, not the score, so the winner's size is worked out again.
    return closureSize(titles[at]);
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<Album> all(content.begin(), content.end());
    // An album matches itself too, so its score is at least 1.
    auto sameAuthorCount = [&](const Album& a) {
        return countWhere(all, [&](const Album& b) { return b.getAutore() == a.getAutore(); });
    };
    const std::string who = all[argMax(all, sameAuthorCount)].getAutore();
    return sumOf(all, [&](const Album& a) { return a.getAutore() != who ? 0 : a.getPrezzo(); });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (const Album& a : content) prices.push_back(a.getPrezzo());
    return nthSmallest(prices, prices.size() / 2);
}

int ArchivioMusicale::metodo3() { return linkQuery(content, true); }

int ArchivioMusicale::metodo4() { return linkQuery(content, false); }
