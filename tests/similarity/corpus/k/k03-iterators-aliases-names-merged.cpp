/*
 * Works out spending on the most frequent author, the upper median price, and link reach, using
 * plain iterator loops over the list. The reach methods each run their own breadth-first walk:
 * fifo holds titles to expand, head marks the next one, and visited holds the link targets found
 * so far. Nothing is kept between calls, and an empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

typedef std::list<Album>::const_iterator AlbumIt;
typedef std::vector<std::string> Titles;

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::string bestAuthor;
    int bestN = -1;
    for (AlbumIt x = content.begin(); x != content.end(); ++x) {
        int n = 0;
        for (AlbumIt y = content.begin(); y != content.end(); ++y) {
            if (y->getAutore() == x->getAutore()) {
                ++n;
            }
        }
        // An equal count does not replace the leader, so the earliest author in the list wins a
        // tie. Starting at -1 makes the first album set bestAuthor.
        if (n > bestN) {
            bestN = n;
            bestAuthor = x->getAutore();
        }
    }
    int money = 0;
    for (AlbumIt x = content.begin(); x != content.end(); ++x) {
        if (x->getAutore() == bestAuthor) {
            money += x->getPrezzo();
        }
    }
    return money;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> costs;
    for (AlbumIt x = content.begin(); x != content.end(); ++x) {
        costs.push_back(x->getPrezzo());
    }
    std::sort(costs.begin(), costs.end());
    // For an even count this takes the higher of the two middle prices: 10, 20 gives index 1, so
    // 20.
    return costs[costs.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    int top = -1;
    for (AlbumIt s = content.begin(); s != content.end(); ++s) {
        Titles visited;
        Titles fifo{s->getTitolo()};
        std::size_t head = 0;
        while (head < fifo.size()) {
            // Copied rather than referenced, because the push_back on fifo below may reallocate
            // the vector while now is still being compared.
            const std::string now = fifo[head];
            ++head;
            for (AlbumIt x = content.begin(); x != content.end(); ++x) {
                if (x->getTitolo() != now) {
                    continue;
                }
                const std::string dst = x->getCollegamentoA();
                // Each target enters fifo once at most, which ends the walk even when links form a
                // cycle.
                if (std::find(visited.begin(), visited.end(), dst) == visited.end()) {
                    visited.push_back(dst);
                    fifo.push_back(dst);
                }
            }
        }
        top = std::max(top, static_cast<int>(visited.size()));
    }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    Titles visited;
    // The starting title is left out of visited. A first album that links to itself gives 1,
    // because its own link adds it.
    Titles fifo{content.front().getTitolo()};
    std::size_t head = 0;
    while (head < fifo.size()) {
        const std::string now = fifo[head];
        ++head;
        for (AlbumIt x = content.begin(); x != content.end(); ++x) {
            if (x->getTitolo() != now) {
                continue;
            }
            const std::string dst = x->getCollegamentoA();
            if (std::find(visited.begin(), visited.end(), dst) == visited.end()) {
                visited.push_back(dst);
                fifo.push_back(dst);
            }
        }
    }
    // Counts link targets, including one that no album in the list has as its title.
    return static_cast<int>(visited.size());
}
