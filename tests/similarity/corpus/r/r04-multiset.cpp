/*
 * Computes an author total, a middle price and two link-reach counts from the album list, with -1
 * for an empty one. Multisets do the counting and sorting. For the link queries edgesOf turns the
 * albums into sorted (title, link) pairs and reachFrom walks them; metodo3 builds the pairs once
 * and reuses them for each distinct title, while metodo4 walks from the first album.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::multiset<std::string> authors;
    for (const Album& al : content) authors.insert(al.getAutore());
    std::string best;
    std::size_t bestCount = 0;
    for (const Album& al : content) {
        std::size_t c = authors.count(al.getAutore());
        // Only a larger count replaces the holder, so among equal authors the one met first in the
        // list wins.
        if (c > bestCount) {
            bestCount = c;
            best = al.getAutore();
        }
    }
    int total = 0;
    for (const Album& al : content)
        if (al.getAutore() == best) total += al.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> prices;
    for (const Album& al : content) prices.insert(al.getPrezzo());
    // For five prices this is 2, the exact middle; for four it is also 2, the upper of the two
    // middle ones.
    std::size_t wanted = prices.size() / 2;
    std::multiset<int>::iterator it = prices.begin();
    for (std::size_t k = 0; k < wanted; ++k) ++it;
    return *it;
}

// Titles mapped to their links: a multiset of pairs, so equal_range on the title
// gives every album bearing it.
typedef std::multiset<std::pair<std::string, std::string>> Edges;

static Edges edgesOf(const std::list<Album>& albums) {
    Edges e;
    for (const Album& al : albums) e.insert(std::make_pair(al.getTitolo(), al.getCollegamentoA()));
    return e;
}

static int reachFrom(const Edges& edges, const std::string& start) {
    std::set<std::string> reached;
    std::vector<std::string> todo;
    todo.push_back(start);
    while (!todo.empty()) {
        std::string t = todo.back();
        todo.pop_back();
        // A default-constructed string sorts before any other, so this lands on the first pair
        // titled t, if there is one.
        Edges::const_iterator lo = edges.lower_bound(std::make_pair(t, std::string()));
        for (; lo != edges.end() && lo->first == t; ++lo) {
            // A link that no album bears as its title still counts, but finds no pairs when popped
            // and leads no further.
            if (reached.insert(lo->second).second) todo.push_back(lo->second);
        }
    }
    return static_cast<int>(reached.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Edges edges = edgesOf(content);
    std::multiset<std::string> titles;
    for (const Album& al : content) titles.insert(al.getTitolo());
    int best = 0;
    // one walk per distinct title: jump over equal titles with equal_range
    for (std::multiset<std::string>::iterator it = titles.begin(); it != titles.end();) {
        std::pair<std::multiset<std::string>::iterator, std::multiset<std::string>::iterator> same =
            titles.equal_range(*it);
        int r = reachFrom(edges, *it);
        if (r > best) best = r;
        it = same.second;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachFrom(edgesOf(content), content.front().getTitolo());
}
