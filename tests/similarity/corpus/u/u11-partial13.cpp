/*
 * Uses a filtered walk, eachWhere, to count, to sum and to follow links, and other means
 * elsewhere. metodo2 drains part of a min-heap to reach the middle price. metodo3 takes the
 * largest result of the breadth-first titlesFrom over the albums' titles, whereas metodo4 explores
 * from the first title by recursion. Each query returns -1 if the list is empty.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <queue>
#include <string>
#include <unordered_set>
#include <vector>

// Visits the albums accepted by pick and hands each one to use; returns the number visited.
template <class Pick, class Use>
static int eachWhere(const std::list<Album>& albumsIn, Pick pick, Use use) {
    int done = 0;
    for (auto it = albumsIn.begin(); it != albumsIn.end(); ++it)
        if (pick(*it)) {
            use(*it);
            ++done;
        }
    return done;
}

static const auto every = [](const Album&) { return true; };
// Passed as the action where only the returned count matters.
static const auto nothing = [](const Album&) {};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    int bestN = -1;
    std::string bestName;
    eachWhere(content, every, [&](const Album& a) {
        const std::string name = a.getAutore();
        const int n = eachWhere(content, [&name](const Album& b) { return b.getAutore() == name; }, nothing);
        if (n > bestN) {
            bestName = name;
            bestN = n;
        }
    });
    int euro = 0;
    eachWhere(content, [&bestName](const Album& b) { return b.getAutore() == bestName; },
              [&euro](const Album& b) { euro += b.getPrezzo(); });
    return euro;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int, std::vector<int>, std::greater<int>> cheapest;
    for (const auto& a : content) cheapest.push(a.getPrezzo());
    // Discards the n/2 smallest prices, fewer than n, so the heap isn't empty at top(). Of 7, 2, 4
    // only 2 is dropped, and 4 is returned.
    for (std::size_t skip = content.size() / 2; skip > 0; --skip) cheapest.pop();
    return cheapest.top();
}

static int titlesFrom(const std::list<Album>& albumsIn, const std::string& root) {
    std::vector<std::string> fifo{root};
    std::vector<std::string> met;
    // Uses an index rather than an iterator, since the body appends to fifo and may move its
    // storage.
    for (std::size_t at = 0; at < fifo.size(); ++at) {
        const std::string t = fifo[at];
        eachWhere(albumsIn, [&t](const Album& b) { return b.getTitolo() == t; }, [&](const Album& b) {
            const std::string to = b.getCollegamentoA();
            bool already = false;
            for (const auto& m : met) already = already || m == to;
            if (!already) {
                met.push_back(to);
                fifo.push_back(to);
            }
        });
    }
    return (int)met.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int most = -1;
    eachWhere(content, every, [&](const Album& a) {
        const int r = titlesFrom(content, a.getTitolo());
        if (most < r) most = r;
    });
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::unordered_set<std::string> got;
    // A lambda declared with auto can't name itself in its own initializer; std::function gives it
    // something to call.
    std::function<void(const std::string&)> go = [&](const std::string& t) {
        // The insert comes before the recursive call and blocks it for a known title, so cycles
        // end and the depth is limited by the number of distinct link targets.
        for (const auto& a : content)
            if (a.getTitolo() == t && got.insert(a.getCollegamentoA()).second) go(a.getCollegamentoA());
    };
    go(content.front().getTitolo());
    return (int)got.size();
}
