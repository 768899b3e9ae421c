#include "ArchivioMusicale.h"

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

using Titles = std::set<std::string>;
using Shelf = std::list<Album>;

// Query 1: count per author in a map, and remember the order in which the
// authors first show up, so that the earliest one wins a tie.
int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::map<std::string, int> albumCount;
        std::map<std::string, int> priceTotal;
        std::list<std::string> arrivalOrder;
        for (const Album& album : content) {
            const std::string author = album.getAutore();
            if (albumCount.find(author) == albumCount.end()) {
                arrivalOrder.push_back(author);
            }
            albumCount[author] += 1;
            priceTotal[author] += album.getPrezzo();
        }
        std::string winner = arrivalOrder.front();
        while (!arrivalOrder.empty()) {
            const std::string candidate = arrivalOrder.front();
            arrivalOrder.pop_front();
            if (albumCount[candidate] > albumCount[winner]) {
                winner = candidate;
            }
        }
        return priceTotal[winner];
    }
    return -1;
}

// Query 2: bring the smallest remaining price forward until position n/2 is
// settled; what lies behind it does not matter.
int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> prices;
        for (const Album& album : content) {
            prices.push_back(album.getPrezzo());
        }
        const std::size_t middle = prices.size() / 2;
        for (std::size_t i = 0; i <= middle; ++i) {
            for (std::size_t j = i + 1; j < prices.size(); ++j) {
                if (prices[j] < prices[i]) {
                    const int swapped = prices[i];
                    prices[i] = prices[j];
                    prices[j] = swapped;
                }
            }
        }
        return prices[middle];
    }
    return -1;
}

// Breadth-first: a list used as a FIFO queue of titles to expand.
static int reachableBreadthFirst(const Shelf& albums, const std::string& origin) {
    Titles reached;
    std::list<std::string> queue;
    queue.push_back(origin);
    while (!queue.empty()) {
        const std::string current = queue.front();
        queue.pop_front();
        for (const Album& album : albums) {
            if (album.getTitolo() == current && reached.insert(album.getCollegamentoA()).second) {
                queue.push_back(album.getCollegamentoA());
            }
        }
    }
    return static_cast<int>(reached.size());
}

// Depth-first, by recursion: each newly reached title is expanded at once.
static void visitDepthFirst(const Shelf& albums, const std::string& current, Titles& reached) {
    for (const Album& album : albums) {
        if (album.getTitolo() != current) {
            continue;
        }
        const std::string target = album.getCollegamentoA();
        if (reached.count(target) == 0) {
            reached.insert(target);
            visitDepthFirst(albums, target, reached);
        }
    }
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        int largest = -1;
        Titles triedOrigins;
        for (const Album& album : content) {
            if (!triedOrigins.insert(album.getTitolo()).second) {
                continue;
            }
            const int size = reachableBreadthFirst(content, album.getTitolo());
            if (size > largest) {
                largest = size;
            }
        }
        return largest;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        Titles reached;
        visitDepthFirst(content, content.front().getTitolo(), reached);
        return static_cast<int>(reached.size());
    }
    return -1;
}
