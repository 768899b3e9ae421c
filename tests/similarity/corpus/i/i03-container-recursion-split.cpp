/*
 * Splits the archive queries into small static helpers over shared container typedefs. For links,
 * buildLinkTable maps each title to its outgoing links, and reachFrom collects the reachable
 * titles through the recursive visitFrom. For authors, countAuthors feeds leadingAuthor, whose
 * result selects the prices to add. The price query sorts a deque of copied albums, and an empty
 * archive gives -1 in each public method.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>

typedef std::list<Album> AlbumList;
typedef AlbumList::const_iterator AlbumIter;
typedef std::map<std::string, int> CountMap;
typedef std::multimap<std::string, std::string> LinkTable;
typedef LinkTable::const_iterator LinkIter;
typedef std::set<std::string> TitleSet;
typedef std::deque<Album> AlbumDeque;

// Orders albums by price, then by kind.
struct ByPriceThenKind {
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

// The caller owns visited, and all levels of the recursion share it. The recursion can go as deep
// as the longest chain of newly found titles.
static void visitFrom(const LinkTable& table, const std::string& current, TitleSet& visited) {
    std::pair<LinkIter, LinkIter> range = table.equal_range(current);
    for (LinkIter li = range.first; li != range.second; ++li) {
        // Inserting before descending stops cycles: with A->B and B->A from A, B and then A are
        // added, and the second arrival at B goes no further.
        if (visited.insert(li->second).second) {
            visitFrom(table, li->second, visited);
        }
    }
}

static TitleSet::size_type reachFrom(const LinkTable& table, const std::string& start) {
    TitleSet visited;
    // The start is not inserted beforehand, so it counts only when some link leads to it.
    visitFrom(table, start, visited);
    return visited.size();
}

static CountMap countAuthors(const AlbumList& albums) {
    CountMap counts;
    for (AlbumIter it = albums.begin(); it != albums.end(); ++it) {
        ++counts[it->getAutore()];
    }
    return counts;
}

// The counts must come from the same albums, because the lookup result is used without a check for
// a missing author.
static std::string leadingAuthor(const AlbumList& albums, const CountMap& counts) {
    std::string leader;
    int leaderCount = -1;
    for (AlbumIter it = albums.begin(); it != albums.end(); ++it) {
        CountMap::const_iterator found = counts.find(it->getAutore());
        // Equal counts do not replace the leader, so the author appearing first in the list stays.
        if (found->second > leaderCount) {
            leaderCount = found->second;
            leader = found->first;
        }
    }
    return leader;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::string leader = leadingAuthor(content, countAuthors(content));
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
    // std::sort needs random access, which the list lacks; sorting a copy also keeps the archive's
    // order.
    AlbumDeque sorted(content.begin(), content.end());
    std::sort(sorted.begin(), sorted.end(), ByPriceThenKind());
    AlbumDeque::size_type middle = sorted.size() / 2;
    // Four albums priced 3, 3, 6, 8 give index 2 and price 6.
    return sorted[middle].getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    LinkTable table = buildLinkTable(content);
    TitleSet::size_type best = 0;
    // Moves to the next distinct title, so each title is walked once however many albums carry it.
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
