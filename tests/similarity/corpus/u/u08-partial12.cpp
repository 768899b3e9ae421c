/*
 * Answers four queries over the album list, each returning -1 when it is empty. The first two work
 * on an indexable deque copy: one sums the prices of the author with the most albums, the other
 * picks the price at sorted position n/2. The last two treat title-to-link pairs as a directed
 * graph: closureMatrix numbers the names and works out which reaches which, and the ones in a row
 * are the names reachable from it.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cstddef>
#include <deque>
#include <numeric>
#include <string>
#include <vector>

namespace {

std::deque<Album> frozenCopy(const std::list<Album>& source) { return std::deque<Album>(source.begin(), source.end()); }

std::size_t albumTotalFor(const std::deque<Album>& shelf, const std::string& artistName)
{
    return static_cast<std::size_t>(std::count_if(shelf.begin(), shelf.end(),
                                                  [&artistName](const Album& item) { return item.getAutore() == artistName; }));
}

int revenueFor(const std::deque<Album>& shelf, const std::string& artistName)
{
    return std::accumulate(shelf.begin(), shelf.end(), 0, [&artistName](int runningTotal, const Album& item) {
        return item.getAutore() != artistName ? runningTotal : runningTotal + item.getPrezzo();
    });
}

}  // namespace

int ArchivioMusicale::metodo1()
{
    const std::deque<Album> shelf = frozenCopy(content);
    if (!shelf.empty()) {
        std::string leadingArtist;
        std::size_t leadingTotal = 0;
        for (std::size_t slot = 0; slot < shelf.size(); ++slot) {
            const std::string artistHere = shelf[slot].getAutore();
            const std::size_t totalHere = albumTotalFor(shelf, artistHere);
            // The strict comparison leaves a tie with the artist whose album comes first in the
            // list.
            if (totalHere > leadingTotal) {
                leadingArtist = artistHere;
                leadingTotal = totalHere;
            }
        }
        return revenueFor(shelf, leadingArtist);
    }
    return -1;
}

int ArchivioMusicale::metodo2()
{
    const std::deque<Album> shelf = frozenCopy(content);
    if (!shelf.empty()) {
        const std::size_t wantedSlot = shelf.size() / 2;
        // Partial selection: each round consumes the cheapest remaining slot, so round n/2 yields
        // the price at that sorted index. Prices 5, 1, 9, 3 give 1, then 3, then 5, and 5 is
        // returned.
        std::deque<bool> consumed(shelf.size(), false);
        int lastPrice = -1;
        std::size_t round = 0;
        while (round <= wantedSlot) {
            // size() means no candidate yet. It can't survive the scan, since n/2 + 1 rounds never
            // exceed n slots.
            std::size_t lowest = shelf.size();
            for (std::size_t slot = 0; slot < shelf.size(); ++slot) {
                if (consumed[slot]) continue;
                if (lowest == shelf.size() || shelf[slot].getPrezzo() < shelf[lowest].getPrezzo()) lowest = slot;
            }
            consumed[lowest] = true;
            lastPrice = shelf[lowest].getPrezzo();
            ++round;
        }
        return lastPrice;
    }
    return -1;
}

// Transitive closure with Warshall's algorithm on a boolean matrix of titles.
static std::vector<std::vector<char>> closureMatrix(const std::list<Album>& all, std::vector<std::string>& names)
{
    names.clear();
    auto idx = [&names](const std::string& s) {
        auto f = std::find(names.begin(), names.end(), s);
        if (f != names.end()) return static_cast<std::size_t>(f - names.begin());
        names.push_back(s);
        return names.size() - 1;
    };
    std::vector<std::pair<std::size_t, std::size_t>> edgeList;
    for (const Album& a : all) {
        // The title must be numbered before the link: that gives the first album's title index 0,
        // which metodo4 reads directly.
        std::size_t from = idx(a.getTitolo());
        std::size_t to = idx(a.getCollegamentoA());
        edgeList.emplace_back(from, to);
    }
    std::size_t n = names.size();
    std::vector<std::vector<char>> m(n, std::vector<char>(n, 0));
    for (const auto& e : edgeList) m[e.first][e.second] = 1;
    // k has to be the outermost loop, so that paths through names below k are complete before k is
    // allowed as a middle step.
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t i = 0; i < n; ++i)
            if (m[i][k])
                for (std::size_t j = 0; j < n; ++j)
                    if (m[k][j]) m[i][j] = 1;
    return m;
}

// Cells hold only 0 or 1. A name counts itself only when a cycle leads back to it: A to B and B to
// A gives A a sum of 2.
static int rowSum(const std::vector<char>& row) { return static_cast<int>(std::count(row.begin(), row.end(), 1)); }

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::vector<std::string> names;
    auto m = closureMatrix(content, names);
    int best = -1;
    for (const Album& a : content) {
        std::size_t i = static_cast<std::size_t>(std::find(names.begin(), names.end(), a.getTitolo()) - names.begin());
        best = std::max(best, rowSum(m[i]));
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    std::vector<std::string> names;
    auto m = closureMatrix(content, names);
    return rowSum(m[0]);
}
