/*
 * Uses ordered containers to answer the queries: a multimap from title to links for reachability,
 * one from author to prices for the commonest author's total, and one keyed by price for the
 * middle price. The reachability queries build the link map once and walk it with reachOf, which
 * does not alter it. An empty list returns -1.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using Successors = std::multimap<std::string, std::string>;
using PriceBook = std::multimap<std::string, int>;
using AlbumIt = std::list<Album>::const_iterator;

static Successors buildSuccessors(const std::list<Album>& coll) {
    Successors succ;
    for (AlbumIt it = coll.begin(); it != coll.end(); ++it)
        succ.insert(std::make_pair(it->getTitolo(), it->getCollegamentoA()));
    return succ;
}

static int reachOf(const Successors& succ, const std::string& root) {
    std::set<std::string> marked;
    std::vector<std::string> open(1, root);
    while (!open.empty()) {
        // Copied, because pop_back destroys the element.
        std::string cur = open.back();
        open.pop_back();
        std::pair<Successors::const_iterator, Successors::const_iterator> r = succ.equal_range(cur);
        for (Successors::const_iterator s = r.first; s != r.second; ++s) {
            // insert reports whether the title was new, so a title is opened at most once through
            // a link and cycles end. The root is not marked up front; it counts if a link leads to
            // it.
            if (marked.insert(s->second).second) open.push_back(s->second);
        }
    }
    return (int)marked.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    PriceBook book;
    for (AlbumIt it = content.begin(); it != content.end(); ++it)
        book.insert(std::make_pair(it->getAutore(), it->getPrezzo()));

    std::string top;
    std::size_t topN = 0;
    // Goes through the list, not the map, so a tie falls to the author who comes first in the list
    // rather than in the alphabet.
    for (AlbumIt it = content.begin(); it != content.end(); ++it) {
        std::size_t k = book.count(it->getAutore());
        if (k > topN) {
            topN = k;
            top = it->getAutore();
        }
    }
    int tot = 0;
    // top has been set by now, since any author in the list has a count of at least 1.
    std::pair<PriceBook::iterator, PriceBook::iterator> r = book.equal_range(top);
    for (PriceBook::iterator e = r.first; e != r.second; ++e) tot += e->second;
    return tot;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // a multimap keyed by price keeps the prices in order for free
    std::multimap<int, std::string> ordered;
    for (AlbumIt it = content.begin(); it != content.end(); ++it)
        ordered.insert(std::make_pair(it->getPrezzo(), it->getTitolo()));
    std::multimap<int, std::string>::iterator m = ordered.begin();
    // Multimap iterators cannot jump, so this steps one by one. Equal prices keep separate
    // entries: 4, 4, 9 steps once and gives 4.
    std::advance(m, ordered.size() / 2);
    return m->first;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Successors succ = buildSuccessors(content);
    int most = -1;
    // one walk per distinct title: upper_bound skips the albums sharing it
    for (Successors::iterator t = succ.begin(); t != succ.end(); t = succ.upper_bound(t->first)) {
        // Titles A, A, B cause two walks; the walk from A follows the links of both its albums.
        int k = reachOf(succ, t->first);
        if (k > most) most = k;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachOf(buildSuccessors(content), content.front().getTitolo());
}
