/*
 * Solves the four archive queries with a different container for each, and returns -1 when there
 * are no albums. Authors are compared by counting equal names in a vector, and the middle price is
 * found by discarding the smaller half from a heap. The maximum reach uses a breadth-first walk
 * over album indices grouped by title, while the reach of the first title grows a set until it is
 * stable.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::vector<std::string> names;
    std::vector<int> cost;
    for (const Album& a : content) {
        names.push_back(a.getAutore());
        cost.push_back(a.getPrezzo());
    }
    std::size_t lead = 0;
    long leadCount = std::count(names.begin(), names.end(), names[0]);
    for (std::size_t i = 1; i < names.size(); ++i) {
        long c = std::count(names.begin(), names.end(), names[i]);
        // lead moves only on a strictly larger count, so it stays at the first album of the
        // earliest author among those tied.
        if (c > leadCount) {
            leadCount = c;
            lead = i;
        }
    }
    int total = 0;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == names[lead])
            total += cost[i];
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    // std::greater turns the queue into a min-heap, with the cheapest price on top.
    std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
    for (const Album& a : content)
        heap.push(a.getPrezzo());
    // Removing half the prices, rounded down, brings the one at sorted index size / 2 to the top.
    // With 9, 3, 8, 5 the pops take 3 and 5 and leave 8. At least one price remains, so top() is
    // valid.
    for (std::size_t skip = content.size() / 2; skip > 0; --skip)
        heap.pop();
    return heap.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    std::vector<Album> all(content.begin(), content.end());
    std::map<std::string, std::vector<std::size_t>> byTitle;
    for (std::size_t i = 0; i < all.size(); ++i)
        byTitle[all[i].getTitolo()].push_back(i);
    int best = -1;
    for (const auto& start : byTitle) {
        std::set<std::string> reached;
        // The walk starts from all albums with this title, as each may link elsewhere.
        std::deque<std::size_t> queue(start.second.begin(), start.second.end());
        while (!queue.empty()) {
            std::size_t i = queue.front();
            queue.pop_front();
            const std::string to = all[i].getCollegamentoA();
            // A failed insert means this target's albums were queued before; skipping it is what
            // ends the walk on cycles.
            if (!reached.insert(to).second)
                continue;
            auto next = byTitle.find(to);
            if (next != byTitle.end())
                queue.insert(queue.end(), next->second.begin(), next->second.end());
        }
        best = std::max(best, static_cast<int>(reached.size()));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    const std::string origin = content.front().getTitolo();
    std::set<std::string> closed;
    // Seeds the set with the direct links and not with origin itself, which is counted only if a
    // link leads back to it.
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        if (origin == it->getTitolo())
            closed.insert(it->getCollegamentoA());
    for (;;) {
        const std::size_t sizeBefore = closed.size();
        for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
            if (closed.find(it->getTitolo()) != closed.end())
                closed.insert(it->getCollegamentoA());
        // The set only grows and holds links of a finite list, so a round without growth must
        // come.
        if (closed.size() == sizeBefore)
            break;
    }
    return static_cast<int>(closed.size());
}
