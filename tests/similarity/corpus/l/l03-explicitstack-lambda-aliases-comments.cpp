/*
 * Answers four queries by separate passes over the album list, with -1 for an empty list.
 * buildLinks turns the albums into a title-to-link multimap, and reachable walks it with a stack;
 * metodo3 and metodo4 build the map once per call and differ in their starting titles. metodo1
 * counts albums per author before it sums prices, and metodo2 sorts prices.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <stack>
#include <string>
#include <utility>
#include <vector>

using AlbumList = std::list<Album>;
using AlbumIter = AlbumList::const_iterator;
using LinkMap = std::multimap<std::string, std::string>;
using LinkIter = LinkMap::const_iterator;
using PriceKind = std::pair<int, int>;

namespace {

// title -> every link leaving it
LinkMap buildLinks(const AlbumList& albums) {
    LinkMap links;
    for (AlbumIter it = albums.begin(); it != albums.end(); ++it)
        links.insert(std::make_pair(it->getTitolo(), it->getCollegamentoA()));
    return links;
}

// depth-first, with our own stack instead of calls
int reachable(const LinkMap& links, const std::string& start) {
    std::set<std::string> seen;
    std::stack<std::string> pending;
    // The start goes in unmarked, so the result includes it only when a link returns to it. Links
    // A to B, B to C and C to A give 3 from A.
    pending.push(start);
    while (!pending.empty()) {
        // Copied because pop destroys the element that top refers to.
        const std::string from = pending.top();
        pending.pop();
        // Albums sharing a title each add an entry, so the range covers the links of them all.
        std::pair<LinkIter, LinkIter> range = links.equal_range(from);
        for (LinkIter l = range.first; l != range.second; ++l) {
            if (seen.count(l->second) == 0) {
                seen.insert(l->second);
                pending.push(l->second);
            }
        }
    }
    return (int)seen.size();
}

} // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    typedef std::map<std::string, int> CountMap;
    CountMap counts;
    for (AlbumIter it = content.begin(); it != content.end(); ++it)
        ++counts[it->getAutore()];

    // first author reaching the highest count
    std::string best;
    int bestCount = 0;
    for (AlbumIter it = content.begin(); it != content.end(); ++it) {
        int c = counts[it->getAutore()];
        if (c > bestCount) {
            bestCount = c;
            best = it->getAutore();
        }
    }
    int total = 0;
    for (AlbumIter it = content.begin(); it != content.end(); ++it)
        if (it->getAutore() == best)
            total += it->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<PriceKind> v;
    v.reserve(content.size());
    for (AlbumIter it = content.begin(); it != content.end(); ++it)
        v.push_back(std::make_pair(it->getPrezzo(), (int)it->getTipo()));
    std::sort(v.begin(), v.end(), [](const PriceKind& a, const PriceKind& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second < b.second;
    });
    // Five prices give index 2, the true middle; four also give 2, the higher of the two middle
    // prices.
    return v[v.size() / 2].first;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    LinkMap links = buildLinks(content);
    int best = -1;
    for (AlbumIter it = content.begin(); it != content.end(); ++it) {
        int n = reachable(links, it->getTitolo());
        if (n > best)
            best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    LinkMap links = buildLinks(content);
    return reachable(links, content.front().getTitolo());
}
