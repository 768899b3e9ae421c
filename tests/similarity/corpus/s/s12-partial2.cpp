/*
 * Strings are replaced by their rank in a sorted list of distinct values, so counts, sums and
 * links can live in plain vectors. Author totals use one such ranking; the link methods use
 * another, built from all titles and link targets, with a neighbour list per rank that is walked
 * using a stack. Prices go through a min-heap instead. Each method answers -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <queue>
#include <string>
#include <vector>

// Maps each string to its rank among the sorted distinct strings.
struct Ranks {
    // Sorted and free of duplicates once constructed; the binary search and every index derived
    // from it rely on this.
    std::vector<std::string> sorted;
    explicit Ranks(std::vector<std::string> all) : sorted(std::move(all)) {
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    }
    // The string must be one the ranks were built from. Otherwise the result is merely where it
    // would be inserted, which can equal the size. For sorted values a, c, e, the string c gives
    // 1.
    std::size_t of(const std::string& s) const {
        return static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), s) - sorted.begin());
    }
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> authors;
    for (const Album& a : content) authors.push_back(a.getAutore());
    const Ranks rank(authors);
    std::vector<int> albumsOf(rank.sorted.size(), 0), cashOf(rank.sorted.size(), 0);
    for (const Album& a : content) {
        const std::size_t r = rank.of(a.getAutore());
        ++albumsOf[r];
        cashOf[r] += a.getPrezzo();
    }
    std::size_t topRank = rank.of(authors.front());
    // Authors are tried in list order, not rank order, so on equal counts the one listed first
    // wins rather than the alphabetically first.
    for (const std::string& who : authors)
        if (albumsOf[rank.of(who)] > albumsOf[topRank]) topRank = rank.of(who);
    return cashOf[topRank];
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) return -1;
    std::vector<int> raw;
    for (auto p = content.cbegin(); p != content.cend(); p++) raw.push_back(p->getPrezzo());
    // smallest on top: throw away the lower half and read the next one
    std::priority_queue<int, std::vector<int>, std::greater<int>> smallest(raw.begin(), raw.end());
    // With 5 prices, 2 are popped and the third smallest is on top. At least one always remains,
    // because n/2 is less than n for a non-empty list.
    for (std::size_t thrown = 0; thrown < raw.size() / 2; thrown++) smallest.pop();
    return smallest.top();
}

// Titles and links turned into ranks; each rank lists the ranks it links to.
struct RankedLinks {
    Ranks rank;
    std::vector<std::vector<std::size_t>> next;
    // The strings passed in must include every title and link of the albums. The rank member is
    // declared before next, so it is ready when next takes its size from it.
    RankedLinks(const std::list<Album>& albums, std::vector<std::string> everything)
        : rank(std::move(everything)), next(rank.sorted.size()) {
        for (const Album& a : albums) next[rank.of(a.getTitolo())].push_back(rank.of(a.getCollegamentoA()));
    }
    // Counts the ranks reachable from start in one or more links. The start is not marked at
    // first, so it is counted only when a link leads back to it.
    int from(std::size_t start) const {
        std::vector<bool> on(rank.sorted.size(), false);
        std::vector<std::size_t> work{start};
        int n = 0;
        while (!work.empty()) {
            const std::size_t r = work.back();
            work.pop_back();
            for (std::size_t s : next[r])
                if (!on[s]) {
                    // Marking before pushing keeps a rank from being stacked again by another link
                    // to it.
                    on[s] = true;
                    ++n;
                    work.push_back(s);
                }
        }
        return n;
    }
};

static std::vector<std::string> allTitles(const std::list<Album>& albums) {
    std::vector<std::string> all;
    for (const Album& a : albums) {
        all.push_back(a.getTitolo());
        all.push_back(a.getCollegamentoA());
    }
    return all;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const RankedLinks g(content, allTitles(content));
    int best = 0;
    // Targets that are no album's title have no outgoing links and give 0, so trying them too
    // leaves the result unchanged.
    for (std::size_t r = 0; r < g.rank.sorted.size(); ++r) best = std::max(best, g.from(r));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const RankedLinks g(content, allTitles(content));
    return g.from(g.rank.of(content.front().getTitolo()));
}
