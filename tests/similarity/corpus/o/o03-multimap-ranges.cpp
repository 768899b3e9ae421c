/*
 * Answers four queries over the album list content, each by loading it into a fresh multimap and
 * reading ranges from it. Two work on prices, grouped by author or sorted, and two count the
 * titles reachable through links. The link queries share one table builder and one walk. An empty
 * list gives -1 before any table is built.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

typedef std::multimap<std::string, std::string> LinkTable;

static LinkTable linksByTitle(const std::list<Album>& albums) {
    LinkTable table;
    for (const Album& a : albums) table.insert(std::make_pair(a.getTitolo(), a.getCollegamentoA()));
    return table;
}

// The start title counts only if a link leads back to it: A to B alone gives 1, while A to B plus
// B to A gives 2. Pushing only newly seen titles also ends the walk on cycles.
static int walkLinks(const LinkTable& table, const std::string& from) {
    std::set<std::string> seen;
    std::vector<std::string> todo(1, from);
    while (!todo.empty()) {
        std::string here = todo.back();
        todo.pop_back();
        auto range = table.equal_range(here);
        for (LinkTable::const_iterator e = range.first; e != range.second; ++e) {
            if (seen.insert(e->second).second) todo.push_back(e->second);
        }
    }
    return (int)seen.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::multimap<std::string, int> byAuthor;
    for (const Album& a : content) byAuthor.insert(std::make_pair(a.getAutore(), a.getPrezzo()));

    std::string leader;
    std::size_t most = 0;
    // Scanning content rather than the sorted map gives a tie to the author listed first, since
    // only a larger count replaces the leader.
    for (const Album& a : content) {
        std::size_t c = byAuthor.count(a.getAutore());
        if (c > most) {
            most = c;
            leader = a.getAutore();
        }
    }
    int sum = 0;
    auto range = byAuthor.equal_range(leader);
    for (auto e = range.first; e != range.second; ++e) sum += e->second;
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // a multimap keyed by price keeps the prices in order for free
    std::multimap<int, std::string> byPrice;
    for (const Album& a : content) byPrice.insert(std::make_pair(a.getPrezzo(), a.getTitolo()));
    // Prices 1, 2, 3, 4 advance by 4 / 2 and yield 3, the upper middle.
    auto pos = byPrice.begin();
    std::advance(pos, byPrice.size() / 2);
    return pos->first;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    LinkTable table = linksByTitle(content);
    int best = -1;
    // one walk per distinct title: upper_bound skips the albums sharing it
    for (auto t = table.begin(); t != table.end(); t = table.upper_bound(t->first)) {
        int n = walkLinks(table, t->first);
        if (n > best) best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return walkLinks(linksByTitle(content), content.front().getTitolo());
}
