/*
 * Computes the four archive figures with typedef'd standard containers and explicit iterators. The
 * two link queries build a title-to-links table and pass it to reachFrom, which searches with its
 * own stack instead of recursion. The author query counts, picks a leader and sums in three passes
 * over the list. The price query orders copied albums and reads the middle one. Empty archives
 * return -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

typedef std::list<Album> AlbumList;
typedef AlbumList::const_iterator AlbumIter;
typedef std::map<std::string, int> CountMap;
typedef std::multimap<std::string, std::string> LinkTable;
typedef LinkTable::const_iterator LinkIter;
typedef std::set<std::string> TitleSet;
typedef std::vector<std::string> TitleStack;
typedef std::vector<Album> AlbumVector;

// Orders albums by price, then by kind.
struct ByPriceThenKind {
    // Strict on both keys, so identical albums are equivalent, as std::sort requires.
    bool operator()(const Album& lhs, const Album& rhs) const {
        if (lhs.getPrezzo() != rhs.getPrezzo()) {
            return lhs.getPrezzo() < rhs.getPrezzo();
        }
        return lhs.getTipo() < rhs.getTipo();
    }
};

static LinkTable buildLinkTable(const AlbumList& albums) {
    LinkTable table;
    for (AlbumIter it = albums.begin(); it != albums.end(); ++it) {
        table.insert(LinkTable::value_type(it->getTitolo(), it->getCollegamentoA()));
    }
    return table;
}

static TitleSet::size_type reachFrom(const LinkTable& table, const std::string& start) {
    // visited holds titles reached by a link, so start is absent until a link returns to it. With
    // A->A the result is 1.
    TitleSet visited;
    TitleStack pending;
    pending.push_back(start);
    while (!pending.empty()) {
        // Must be a copy: the element is destroyed by pop_back and the lookup comes afterwards.
        std::string current = pending.back();
        pending.pop_back();
        std::pair<LinkIter, LinkIter> range = table.equal_range(current);
        for (LinkIter li = range.first; li != range.second; ++li) {
            // insert reports whether the title is new, so each title is pushed at most once after
            // the start and the loop ends.
            if (visited.insert(li->second).second) {
                pending.push_back(li->second);
            }
        }
    }
    return visited.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    CountMap counts;
    for (AlbumIter it = content.begin(); it != content.end(); ++it) {
        ++counts[it->getAutore()];
    }
    std::string leader;
    int leaderCount = -1;
    for (AlbumIter it = content.begin(); it != content.end(); ++it) {
        // The pass above counted every author in the list, so the lookup finds an entry.
        CountMap::const_iterator found = counts.find(it->getAutore());
        // Starting from -1, the first album always sets the leader; later authors need a higher
        // count, so ties go to the earlier one.
        if (found->second > leaderCount) {
            leaderCount = found->second;
            leader = found->first;
        }
    }
    int total = 0;
    for (AlbumIter it = content.begin(); it != content.end(); ++it) {
        if (it->getAutore() == leader) {
            total += it->getPrezzo();
        }
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    AlbumVector sorted(content.begin(), content.end());
    std::sort(sorted.begin(), sorted.end(), ByPriceThenKind());
    AlbumVector::size_type middle = sorted.size() / 2;
    // Sorted prices 1, 4, 6 give index 1 and 4; with a fourth price 9, index 2 gives 6.
    return sorted[middle].getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    LinkTable table = buildLinkTable(content);
    TitleSet::size_type best = 0;
    // upper_bound skips the remaining entries of the same title, whose walk would give the same
    // count.
    for (LinkIter li = table.begin(); li != table.end(); li = table.upper_bound(li->first)) {
        TitleSet::size_type reached = reachFrom(table, li->first);
        if (reached > best) {
            best = reached;
        }
    }
    return static_cast<int>(best);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    LinkTable table = buildLinkTable(content);
    return static_cast<int>(reachFrom(table, content.front().getTitolo()));
}
