#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

// Query 1: count per author in a map, and remember the order in which the
// authors first show up, so that the earliest one wins a tie.
int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, int> albumCount;
    std::map<std::string, int> priceTotal;
    std::deque<std::string> arrivalOrder;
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

// Query 2: nth_element puts the n/2-th smallest price exactly where it would
// be after a full sort, which is all that is needed here.
int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> prices;
    prices.reserve(content.size());
    for (const Album& album : content) {
        prices.push_back(album.getPrezzo());
    }
    const std::size_t middle = prices.size() / 2;
    std::nth_element(prices.begin(), prices.begin() + middle, prices.end());
    return prices[middle];
}

// Breadth-first: a deque used as a FIFO queue of titles to expand.
static int reachableBreadthFirst(const std::list<Album>& albums, const std::string& origin) {
    std::set<std::string> reached;
    std::deque<std::string> queue;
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

// Depth-first: the same walk with a vector used as a LIFO stack.
static int reachableDepthFirst(const std::list<Album>& albums, const std::string& origin) {
    std::set<std::string> reached;
    std::vector<std::string> stack{origin};
    while (!stack.empty()) {
        const std::string current = stack.back();
        stack.pop_back();
        for (const Album& album : albums) {
            if (album.getTitolo() != current) {
                continue;
            }
            const std::string target = album.getCollegamentoA();
            if (reached.count(target) == 0) {
                reached.insert(target);
                stack.push_back(target);
            }
        }
    }
    return static_cast<int>(reached.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    int largest = -1;
    std::set<std::string> triedOrigins;
    for (const Album& album : content) {
        if (!triedOrigins.insert(album.getTitolo()).second) {
            continue;
        }
        largest = std::max(largest, reachableBreadthFirst(content, album.getTitolo()));
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return reachableDepthFirst(content, content.front().getTitolo());
}
