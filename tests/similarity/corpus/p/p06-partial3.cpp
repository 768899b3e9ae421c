/*
 * Answers the album queries with a different technique for each. Author totals come from sorting
 * positions into blocks by author, and the middle price from a list kept in order while it is
 * filled. The maximum link reach uses a recursive struct started afresh for each album, while the
 * reach from the first title uses a growing queue. Two queries work on a vector copy of the list
 * to get access by index. All return -1 when the list is empty.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <list>
#include <set>
#include <string>
#include <vector>

static std::vector<Album> snapshot(const std::list<Album>& albums) {
    return std::vector<Album>(albums.begin(), albums.end());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const std::vector<Album> v = snapshot(content);
    // positions ordered by (author, position): each author becomes one block
    std::vector<std::size_t> order(v.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Breaking ties by position puts each author's earliest album at the front of its block.
    // Authors B, A, B, A give the order 1, 3, 0, 2.
    std::sort(order.begin(), order.end(), [&v](std::size_t x, std::size_t y) {
        return v[x].getAutore() != v[y].getAutore() ? v[x].getAutore() < v[y].getAutore() : x < y;
    });
    std::size_t bestFirst = 0, bestSize = 0, start = 0;
    while (start < order.size()) {
        std::size_t stop = start;
        while (stop < order.size() && v[order[stop]].getAutore() == v[order[start]].getAutore()) ++stop;
        const std::size_t size = stop - start;
        // order[start] is the author's first position
        if (size > bestSize || (size == bestSize && order[start] < bestFirst)) {
            bestSize = size;
            bestFirst = order[start];
        }
        start = stop;
    }
    int sum = 0;
    for (const Album& a : v)
        if (a.getAutore() == v[bestFirst].getAutore()) sum += a.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<int> ascending;
    for (const Album& a : content) {
        std::list<int>::iterator spot = ascending.begin();
        while (spot != ascending.end() && *spot <= a.getPrezzo()) ++spot;
        ascending.insert(spot, a.getPrezzo());
    }
    std::list<int>::iterator mid = ascending.begin();
    // Moves size / 2 steps from the front, which stays short of the end because the list is not
    // empty.
    std::advance(mid, ascending.size() / 2);
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    // the walk lives in a small struct that calls itself
    struct Explorer {
        const std::list<Album>& records;
        std::set<std::string> taken;
        bool from(const Album& rec, const std::string& at) const { return rec.getTitolo() == at; }
        bool notYet(const std::string& t) const { return taken.find(t) == taken.end(); }
        void dive(const std::string& at) {
            for (const auto& rec : records)
                if (from(rec, at) && notYet(rec.getCollegamentoA())) {
                    // Inserted before diving, so a link that leads back here is refused and the
                    // recursion ends.
                    taken.insert(rec.getCollegamentoA());
                    dive(rec.getCollegamentoA());
                }
        }
    };
    int highest = -1;
    for (const auto& rec : content) {
        // A new `taken` set for each start keeps the walks independent; the records are only
        // referenced, not copied.
        Explorer e{content, {}};
        e.dive(rec.getTitolo());
        if (static_cast<int>(e.taken.size()) > highest) highest = static_cast<int>(e.taken.size());
    }
    return highest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const std::vector<Album> v = snapshot(content);
    std::vector<bool> expanded(v.size(), false);
    std::vector<std::string> queue{v[0].getTitolo()};
    std::set<std::string> arrivedAt;
    // queue is never shortened: head walks along it
    for (std::size_t head = 0; head < queue.size(); ++head) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            // An album is expanded once, even if its title enters the queue twice, as the start
            // title does when a link returns to it.
            if (expanded[i] || v[i].getTitolo() != queue[head]) continue;
            expanded[i] = true;
            // `insert` reports whether the link was new, so only a first arrival is queued.
            // Indexing by `head` stays valid even when the push reallocates the queue.
            if (arrivedAt.insert(v[i].getCollegamentoA()).second) queue.push_back(v[i].getCollegamentoA());
        }
    }
    return static_cast<int>(arrivedAt.size());
}
