/*
 * Answers four queries over the album list, each returning -1 when it is empty. The first two give
 * the price total of the author with most albums and the upper median price. The link queries turn
 * titles into indices of a sorted vector, then walk the adjacency lists: one takes the largest
 * count over the starting titles, the other starts from the first album.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

typedef std::vector<std::string> Strs;
typedef std::vector<std::vector<int>> Adj;

namespace {
// titles sorted and unique; node i is names[i]
struct Nodes {
    Strs names;
    Adj next;
    // s must already be in names: lower_bound gives an insertion point and does not report a
    // missing title.
    int find(const std::string& s) const {
        return int(std::lower_bound(names.begin(), names.end(), s) - names.begin());
    }
};

Nodes index(const std::list<Album>& c) {
    Nodes g;
    // Link targets become nodes even when no album bears that title, so find is valid for both
    // ends of a link.
    for (const Album& a : c) g.names.push_back(a.getTitolo()), g.names.push_back(a.getCollegamentoA());
    std::sort(g.names.begin(), g.names.end());
    g.names.erase(std::unique(g.names.begin(), g.names.end()), g.names.end());
    g.next.assign(g.names.size(), {});
    for (const Album& a : c) g.next[g.find(a.getTitolo())].push_back(g.find(a.getCollegamentoA()));
    return g;
}

// iterative DFS with a deque used as a stack
int walk(const Nodes& g, int s) {
    // The start is left unmarked, so it counts only when a link leads back to it: A->B alone gives
    // 1, A->B with B->A gives 2.
    std::vector<char> done(g.names.size(), 0);
    std::deque<int> stk{s};
    int total = 0;
    while (!stk.empty()) {
        int u = stk.back();
        stk.pop_back();
        for (int v : g.next[u])
            if (!done[v]) done[v] = 1, ++total, stk.push_back(v);
    }
    return total;
}
}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Strs authors;
    for (const Album& a : content) authors.push_back(a.getAutore());
    Strs distinct = authors;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::deque<int> many(distinct.size()), firstAt(distinct.size(), -1), money(distinct.size());
    int pos = 0;
    for (const Album& a : content) {
        int k = int(std::lower_bound(distinct.begin(), distinct.end(), authors[pos]) - distinct.begin());
        ++many[k], money[k] += a.getPrezzo();
        if (firstAt[k] < 0) firstAt[k] = pos;
        ++pos;
    }
    int win = 0;
    // distinct is in alphabetical order, so ties on the count need firstAt to favour the author
    // met first in the list.
    for (int k = 1; k < int(distinct.size()); ++k)
        if (many[k] > many[win] || (many[k] == many[win] && firstAt[k] < firstAt[win])) win = k;
    return money[win];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::deque<int> price;
    for (const Album& a : content) price.push_back(a.getPrezzo());
    std::nth_element(price.begin(), price.begin() + price.size() / 2, price.end());
    return price[price.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Nodes g = index(content);
    int best = 0;
    for (int u = 0; u < int(g.names.size()); ++u)
        if (!g.next[u].empty()) best = std::max(best, walk(g, u));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Nodes g = index(content);
    return walk(g, g.find(content.front().getTitolo()));
}
