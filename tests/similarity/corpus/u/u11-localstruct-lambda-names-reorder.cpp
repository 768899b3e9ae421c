/*
 * Builds the four queries from one counting walk, forMatching, to which each passes a test and an
 * action. Nested walks replace sorting: counting happens inside the action of an outer pass, so
 * metodo1 and metodo2 take quadratic time in the number of albums. titlesBeyond runs a
 * breadth-first search over the links for metodo3 and metodo4. An empty list returns -1.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

// Generic walk over the albums: applies act to those that pass test, and
// returns how many did.
template <typename Test, typename Act>
int forMatching(const std::list<Album>& items, Test test, Act act) {
    int n = 0;
    for (std::list<Album>::const_iterator p = items.begin(); p != items.end(); ++p) {
        if (test(*p)) {
            act(*p);
            n++;
        }
    }
    return n;
}

static int titlesBeyond(const std::list<Album>& items, const std::string& from) {
    std::vector<std::string> queue{from};
    std::vector<std::string> seen;
    std::size_t head = 0;
    while (head < queue.size()) {
        // Has to be a copy: the action below pushes to queue, which may reallocate and leave a
        // reference dangling.
        std::string cur = queue[head++];
        forMatching(items, [&cur](const Album& a) { return a.getTitolo() == cur; },
                    [&](const Album& a) {
                        std::string dst = a.getCollegamentoA();
                        int dup = 0;
                        for (const std::string& s : seen) dup += (s == dst);
                        if (dup == 0) {
                            seen.push_back(dst);
                            queue.push_back(dst);
                        }
                    });
    }
    return (int)seen.size();
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return titlesBeyond(content, content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto any = [](const Album&) { return true; };
    int maxReach = -1;
    forMatching(content, any, [&](const Album& a) {
        int r = titlesBeyond(content, a.getTitolo());
        if (r > maxReach) maxReach = r;
    });
    return maxReach;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    auto any = [](const Album&) { return true; };
    int result = -1;
    int mid = (int)content.size() / 2;
    forMatching(content, any, [&](const Album& a) {
        int price = a.getPrezzo();
        int atMost = forMatching(content, [price](const Album& b) { return b.getPrezzo() <= price; },
                                 [](const Album&) {});
        // Keeps the lowest price with more than mid prices at or below it, the value at sorted
        // index mid. For 5, 1, 9, 3 mid is 2; 5 has three such prices and 9 has four, so 5 is
        // kept.
        if (atMost > mid && (result == -1 || price < result)) result = price;
    });
    return result;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    struct FrontRunner {
        std::string name;
        // Starting at -1 lets the first offer win; after that only a strictly larger count does,
        // so ties stay with the author met first.
        int albums = -1;
        void offer(const std::string& who, int n) {
            if (n > albums) {
                albums = n;
                name = who;
            }
        }
    } frontRunner;
    auto any = [](const Album&) { return true; };
    forMatching(content, any, [&](const Album& a) {
        const std::string who = a.getAutore();
        // An author is offered once per album, but repeats bring the same count and change
        // nothing.
        frontRunner.offer(who, forMatching(content, [&who](const Album& b) { return b.getAutore() == who; },
                                      [](const Album&) {}));
    });
    int cash = 0;
    forMatching(content, [&frontRunner](const Album& b) { return b.getAutore() == frontRunner.name; },
                [&cash](const Album& b) { cash += b.getPrezzo(); });
    return cash;
}
