/*
 * Works out a price sum for the author with the most albums, the upper median price and two link
 * reach counts, all on linked lists and with -1 when there are no albums. howFar grows a sorted
 * list of reached titles ring by ring, asking targets for the links out of the current ring.
 * metodo4 runs it once from the first title, and metodo3 takes the largest result over the
 * distinct titles.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <forward_list>
#include <iterator>
#include <list>
#include <string>

namespace {

struct Counter {
    std::string name;
    int n;
    int money;
};

// the titles that albums titled as one of `from` point to, sorted, no doubles
std::list<std::string> targets(const std::list<Album>& shelf, const std::list<std::string>& from) {
    std::list<std::string> res;
    for (std::list<Album>::const_iterator a = shelf.begin(); a != shelf.end(); ++a)
        if (std::find(from.begin(), from.end(), a->getTitolo()) == from.end()) {
            continue;
        } else {
            res.push_back(a->getCollegamentoA());
        }
    res.sort();
    // unique drops only neighbouring repeats, so it relies on the sort before it.
    res.unique();
    return res;
}

int howFar(const std::list<Album>& shelf, const std::string& origin) {
    std::list<std::string> got;  // sorted all the time
    std::list<std::string> ring(1, origin);
    while (!ring.empty()) {
        std::list<std::string> after = targets(shelf, ring);
        // Without this filter a cycle of links would keep the ring filled forever.
        after.remove_if([&](const std::string& s) {
            return std::binary_search(got.begin(), got.end(), s);
        });
        // merge takes the nodes out of its argument, so a copy goes in and after stays whole for
        // the next ring.
        std::list<std::string> dup = after;
        got.merge(dup);
        ring.clear();
        ring.splice(ring.end(), after);
    }
    return static_cast<int>(got.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::forward_list<Counter> counters;
    // Starting before the first node lets insert_after append to a singly linked list; last then
    // follows the tail.
    std::forward_list<Counter>::iterator last = counters.before_begin();
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
        const std::string who = a->getAutore();
        std::forward_list<Counter>::iterator c = std::find_if(
            counters.begin(), counters.end(), [&](const Counter& k) { return k.name == who; });
        if (c != counters.end()) {
        } else {
            last = counters.insert_after(last, Counter{who, 0, 0});
            c = last;
        }
        c->n += 1;
        c->money += a->getPrezzo();
    }
    std::forward_list<Counter>::iterator top = counters.begin();
    // Only a strictly higher count replaces top, so on a tie the author met first stays.
    for (std::forward_list<Counter>::iterator c = counters.begin(); c != counters.end(); ++c)
        if (!(c->n <= top->n)) top = c;
    return top->money;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<int> cost;
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a)
        cost.push_back(a->getPrezzo());
    cost.sort();
    std::list<int>::iterator mid = cost.begin();
    // Five prices give index 2, the true middle; four also give index 2, the upper of the two
    // middle ones.
    std::advance(mid, cost.size() / 2);
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::list<std::string> origins;
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a)
        origins.push_back(a->getTitolo());
    origins.sort();
    origins.unique();
    int most = 0;
    for (std::list<std::string>::iterator o = origins.begin(); o != origins.end(); ++o)
        most = std::max(most, howFar(content, *o));
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return howFar(content, content.front().getTitolo());
}
