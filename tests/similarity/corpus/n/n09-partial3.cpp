/*
 * Solves the archive queries with two different views of the links. The search over all starting
 * titles scans the albums and works on lists of strings, while the walk from the first album
 * numbers the titles and follows integer adjacency lists. The author query uses the same numbering
 * idea to keep counts and totals in parallel arrays, and the median comes from a descending sort.
 * An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <forward_list>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// ----- metodo3: titles pulled through lists -----

typedef std::list<std::string> Words;

static Words targetsFrom(const std::list<Album>& archive, const std::string& from) {
    Words res;
    for (std::list<Album>::const_iterator a = archive.begin(); a != archive.end(); ++a)
        if (a->getTitolo() == from)
            res.push_back(a->getCollegamentoA());
    return res;
}

static int spreadOf(const std::list<Album>& archive, const std::string& origin) {
    // `wave` starts with the origin, but `got` does not, so the origin counts only if a link
    // reaches it.
    Words got, wave(1, origin);
    while (!wave.empty()) {
        Words step = targetsFrom(archive, wave.front());
        wave.pop_front();
        step.remove_if([&got](const std::string& w) {
            return std::find(got.begin(), got.end(), w) != got.end();
        });
        // unique drops only adjacent repeats, so the sort has to come first.
        step.sort();
        step.unique();
        // `wave` receives copies before the splice transfers the nodes to `got` and leaves `step`
        // empty.
        wave.insert(wave.end(), step.begin(), step.end());
        got.splice(got.end(), step);
    }
    return (int)got.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    std::forward_list<std::string> origins;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
        origins.push_front(a->getTitolo());
    origins.sort();
    origins.unique();
    int top = -1;
    for (std::forward_list<std::string>::const_iterator o = origins.begin(); o != origins.end(); ++o) {
        int s = spreadOf(content, *o);
        if (top < s)
            top = s;
    }
    return top;
}

// ----- the others: numbered titles and a queue -----

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::unordered_map<std::string, int> slot;  // author -> index in the arrays below
    std::vector<int> albums, cost;
    std::vector<int> slotOfAlbum;
    for (const Album& a : content) {
        // The current array size is the next free slot. insert ignores it for a known author and
        // returns the existing entry, so both cases read the slot the same way below.
        auto ins = slot.insert({a.getAutore(), (int)albums.size()});
        if (ins.second) {
            albums.push_back(0);
            cost.push_back(0);
        }
        int s = ins.first->second;
        albums[s] += 1;
        cost[s] += a.getPrezzo();
        slotOfAlbum.push_back(s);
    }
    // slots are numbered in order of first appearance, so the lowest wins a tie
    int winner = 0;
    for (int s = 1; s < (int)albums.size(); ++s)
        if (albums[s] > albums[winner])
            winner = s;
    return cost[winner];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> prices;
    for (const Album& a : content)
        prices.push_back(a.getPrezzo());
    // descending order: ascending position n/2 is position size-1-n/2 here
    std::stable_sort(prices.begin(), prices.end(), std::greater<int>());
    // With 9, 7, 3, 3 the index is 4 - 1 - 2 = 1, giving 7, the same value as position 2 of 3, 3,
    // 7, 9.
    return prices[prices.size() - 1 - prices.size() / 2];
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    std::unordered_map<std::string, int> number;
    std::vector<std::vector<int>> next;
    // Gives a title a stable number and adds its empty link list at the same moment, so each id is
    // a valid index into `next`.
    auto idOf = [&](const std::string& t) {
        auto ins = number.insert({t, (int)next.size()});
        if (ins.second)
            next.emplace_back();
        return ins.first->second;
    };
    for (const Album& a : content) {
        int from = idOf(a.getTitolo());
        // Both ids are obtained before `next` is indexed, because idOf may enlarge the vector and
        // invalidate references to its elements.
        int to = idOf(a.getCollegamentoA());
        next[from].push_back(to);
    }
    std::vector<bool> reached(next.size(), false);
    // The first title was numbered in the loop above, so this call adds no id and `reached` still
    // matches `next` in size. The start is left unmarked, so a link back to it counts once.
    std::deque<int> queue{idOf(content.front().getTitolo())};
    int count = 0;
    while (!queue.empty()) {
        int u = queue.front();
        queue.pop_front();
        for (int v : next[u])
            if (!reached[v]) {
                // Marking when queueing, rather than when taking from the queue, keeps a title
                // with several incoming links from being counted twice.
                reached[v] = true;
                ++count;
                queue.push_back(v);
            }
    }
    return count;
}
