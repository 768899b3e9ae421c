/*
 * Computes four results from the album list, with the looping kept in templates and the
 * query-specific part in lambdas. metodo1 scores albums by how many share their author, takes the
 * best through argMax and sums that author's prices; metodo2 asks nthSmallest for the middle
 * price. metodo3 and metodo4 depend on closureSize, which walks links from one title. The four
 * methods return -1 for an empty list, so the helpers are called with at least one album.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

// Small generic helpers, written once and reused by the queries.
template <typename Seq, typename Pred> int countWhere(const Seq& seq, Pred pred) {
    int n = 0;
    for (const auto& x : seq)
        if (pred(x)) ++n;
    return n;
}

template <typename Seq, typename Val> int sumOf(const Seq& seq, Val val) {
    int s = 0;
    for (const auto& x : seq) s += val(x);
    return s;
}

// Position of the first element with the greatest score (earliest wins a tie).
template <typename Seq, typename Score> std::size_t argMax(const Seq& seq, Score score) {
    std::size_t best = 0, pos = 0;
    int bestScore = 0;
    for (const auto& x : seq) {
        int sc = score(x);
        // The first element is taken regardless of its score, so negative scores would work as
        // well.
        if (pos == 0 || sc > bestScore) {
            bestScore = sc;
            best = pos;
        }
        ++pos;
    }
    return best;
}

template <typename T> T nthSmallest(std::vector<T> v, std::size_t k) {
    // partial selection sort: only the first k+1 places are settled
    for (std::size_t i = 0; i <= k; ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j)
            if (v[j] < v[i]) std::swap(v[i], v[j]);
    return v[k];
}

static int closureSize(const std::list<Album>& albums, const std::string& start) {
    // got holds reached targets, open those still to be expanded. start goes into open only, so it
    // is counted just when a link returns to it.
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
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // The vector gives all[lead] access by position, which the list lacks.
    std::vector<Album> all(content.begin(), content.end());
    std::size_t lead = argMax(all, [&](const Album& a) {
        return countWhere(all, [&](const Album& b) { return b.getAutore() == a.getAutore(); });
    });
    const std::string who = all[lead].getAutore();
    return sumOf(all, [&](const Album& a) { return a.getAutore() == who ? a.getPrezzo() : 0; });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (const Album& a : content) prices.push_back(a.getPrezzo());
    return nthSmallest(prices, prices.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> titles;
    for (const Album& a : content) titles.push_back(a.getTitolo());
    // Titles stay in list order, so position at refers to the same place in titles as in content.
    std::size_t at = argMax(titles, [&](const std::string& t) { return closureSize(content, t); });
    return closureSize(content, titles[at]);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return closureSize(content, content.front().getTitolo());
}
