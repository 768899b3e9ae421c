/*
 * Answers questions about authors, prices and links using plain nested loops and a reachability
 * matrix. The link questions number every title and link target, turn the albums into arcs and
 * close the matrix over them; a row then tells what one title can reach. The author and price
 * questions compare each album with the whole list instead of sorting or building maps. An empty
 * list gives -1 throughout.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

namespace {

using Row = std::vector<char>;
using Adjacency = std::vector<Row>;
using TitleList = std::vector<std::string>;
using AlbumIt = std::list<Album>::const_iterator;

// node number of a title; new titles are appended
int nodeOf(TitleList& titleList, const std::string& title) {
    // The linear search keeps one number per distinct title, so albums sharing a title also share
    // a node and pool their links.
    for (TitleList::const_iterator it = titleList.begin(); it != titleList.end(); ++it)
        if (*it == title) return static_cast<int>(it - titleList.begin());
    titleList.push_back(title);
    return static_cast<int>(titleList.size()) - 1;
}

// reach[u][v] set when v can be reached from u in at least one step
Adjacency closureOf(const std::list<Album>& albums, TitleList& titleList) {
    std::vector<std::pair<int, int>> arcs;
    for (AlbumIt it = albums.begin(); it != albums.end(); ++it) {
        // The title is numbered before its link, so the first album's title is always node 0.
        const int u = nodeOf(titleList, it->getTitolo());
        const int v = nodeOf(titleList, it->getCollegamentoA());
        arcs.push_back({u, v});
    }
    // The size is read only after every arc has been numbered, since each link may still add a
    // node.
    const int n = static_cast<int>(titleList.size());
    Adjacency reach(n, Row(n, 0));
    for (std::vector<std::pair<int, int>>::const_iterator a = arcs.begin(); a != arcs.end(); ++a)
        reach[a->first][a->second] = 1;
    // The intermediate node must be the outermost loop. With arcs 0->1 and 1->2, the pass for mid
    // = 1 sets reach[0][2], and later passes can build on it.
    for (int mid = 0; mid < n; ++mid)
        for (int u = 0; u < n; ++u)
            if (reach[u][mid])
                for (int v = 0; v < n; ++v)
                    if (reach[mid][v]) reach[u][v] = 1;
    return reach;
}

int ones(const Adjacency& reach, int u) {
    int c = 0;
    // Cells hold only 0 or 1, so their sum is the number of reachable nodes.
    for (Row::const_iterator it = reach[u].begin(); it != reach[u].end(); ++it) c += *it;
    return c;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // strict comparison: an earlier author keeps the lead on equal counts
    int most = 0;
    std::string who;
    for (AlbumIt x = content.begin(); x != content.end(); ++x) {
        int k = 0;
        for (AlbumIt y = content.begin(); y != content.end(); ++y) k += (y->getAutore() == x->getAutore());
        if (k > most) {
            most = k;
            who = x->getAutore();
        }
    }
    int total = 0;
    for (AlbumIt y = content.begin(); y != content.end(); ++y)
        if (y->getAutore() == who) total += y->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // a price sits at position n/2 when fewer than n/2+1 are below it and more than n/2 are not above
    const int n = static_cast<int>(content.size());
    for (AlbumIt x = content.begin(); x != content.end(); ++x) {
        int notAbove = 0, below = 0;
        for (AlbumIt y = content.begin(); y != content.end(); ++y) {
            notAbove += (y->getPrezzo() <= x->getPrezzo());
            below += (y->getPrezzo() < x->getPrezzo());
        }
        // For prices 5, 5, 8, 9 the position is 2: 5 fails because only 2 prices are not above it,
        // while 8 passes with 2 below and 3 not above.
        if (below <= n / 2 && n / 2 < notAbove) return x->getPrezzo();
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    TitleList titleList;
    const Adjacency reach = closureOf(content, titleList);
    int best = 0;
    // Nodes that are only link targets have empty rows, so including them cannot raise the
    // maximum.
    for (int u = 0; u < static_cast<int>(titleList.size()); ++u) {
        const int c = ones(reach, u);
        if (c > best) best = c;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    TitleList titleList;
    const Adjacency reach = closureOf(content, titleList);
    // Row 0 belongs to the first album's title, thanks to the numbering order in closureOf.
    return ones(reach, 0);
}
