/*
 * Answers the four album queries with standard algorithms over the list. For the link queries,
 * linksOf turns the list into a map from title to link targets, and reach returns the set of
 * titles a given title leads to, calling explore when that set is not cached yet. The cache lives
 * for one query, so later changes to the list cannot leave stale sets behind.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

using Links = std::map<std::string, std::vector<std::string>>;
using Cache = std::map<std::string, std::set<std::string>>;

// Depth-first walk that adds to seen what from leads to. The cache is read but not written here,
// so it holds just the finished sets that reach stores.
void explore(const Links& links, const Cache& cache, const std::string& from,
             std::set<std::string>& seen) {
    Links::const_iterator out = links.find(from);
    if (out != links.end()) {
        std::for_each(out->second.begin(), out->second.end(), [&](const std::string& to) {
            // Marking a title before descending into it stops the recursion on cycles: with A to B
            // and B to A, starting at A gives B, then A, and ends with two titles.
            if (!seen.count(to)) {
                seen.insert(to);
                Cache::const_iterator done = cache.find(to);
                if (done == cache.end())
                    explore(links, cache, to, seen);
                else
                    seen.insert(done->second.begin(), done->second.end());
            }
        });
    }
}

Links linksOf(const std::list<Album>& albums) {
    Links out;
    std::for_each(albums.begin(), albums.end(),
                  [&](const Album& a) { out[a.getTitolo()].push_back(a.getCollegamentoA()); });
    return out;
}

// once a title's set is complete it is kept for the rest of this query
const std::set<std::string>& reach(const Links& links, Cache& cache, const std::string& title) {
    Cache::iterator hit = cache.find(title);
    if (hit == cache.end()) {
        std::set<std::string> seen;
        explore(links, cache, title, seen);
        // The reference points into the map, whose elements stay in place when others are added;
        // the caller's cache must outlive it.
        return cache[title] = seen;
    }
    return hit->second;
}

}  // namespace

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Cache cache;
    return (int)reach(linksOf(content), cache, content.front().getTitolo()).size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Cache cache;
    const Links links = linksOf(content);
    return std::accumulate(content.begin(), content.end(), 0, [&](int best, const Album& a) {
        return std::max(best, (int)reach(links, cache, a.getTitolo()).size());
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> prices;
    std::transform(content.begin(), content.end(), std::inserter(prices, prices.end()),
                   [](const Album& a) { return a.getPrezzo(); });
    // The multiset is in ascending order, so 10, 20, 30, 40 gives position 2, which is 30.
    return *std::next(prices.begin(), (long)(prices.size() / 2));
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> sum, count;
    std::for_each(content.begin(), content.end(), [&](const Album& a) {
        sum[a.getAutore()] += a.getPrezzo();
        count[a.getAutore()]++;
    });
    // first album with the top count, in list order
    const auto lead = std::max_element(content.begin(), content.end(),
                                       [&](const Album& x, const Album& y) {
                                           return count[x.getAutore()] < count[y.getAutore()];
                                       });
    return sum[lead->getAutore()];
}
