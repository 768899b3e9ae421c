/*
 * Computes price and link figures over content with small helper functions and direct scans of the
 * list, giving -1 for an empty list. metodo1 lets topArtist choose an artist by calling albumsBy
 * for each album, then sums that artist's prices. For links, reachable keeps a stack of pending
 * titles and expandTitle adds the unseen targets of one title to it.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

static long albumsBy(const std::list<Album>& shelf, const std::string& artist) {
    long n = 0;
    for (const Album& b : shelf)
        if (b.getAutore() == artist) ++n;
    return n;
}

static std::string topArtist(const std::list<Album>& shelf) {
    std::string top;
    long topCount = 0;
    for (const Album& a : shelf) {
        const std::string artist = a.getAutore();
        long n = albumsBy(shelf, artist);
        // Repeated albums of the leader give an equal count and change nothing; an equal count of
        // another artist also leaves the earlier one in place.
        if (n > topCount) {
            topCount = n;
            top = artist;
        }
    }
    return top;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const std::string top = topArtist(content);
    int sum = 0;
    for (const Album& a : content)
        if (a.getAutore() == top) sum += a.getPrezzo();
    if (sum < 0) sum = 0 + sum;
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> costs;
    costs.reserve(content.size());
    for (const Album& a : content) costs.push_back(a.getPrezzo());
    std::sort(costs.begin(), costs.end());
    // For 40, 10, 30, 20 the sorted index is 2 and the price 30, the upper of the two middle
    // values.
    const size_t mid = costs.size() / 2;
    return mid < costs.size() ? costs[mid] : costs.back();
}

static void expandTitle(const std::list<Album>& shelf, const std::string& t, std::set<std::string>& got,
                        std::vector<std::string>& todo) {
    for (const Album& a : shelf)
        if (a.getTitolo() == t && got.insert(a.getCollegamentoA()).second) todo.push_back(a.getCollegamentoA());
}

static int reachable(const std::list<Album>& shelf, const std::string& from) {
    std::set<std::string> got;
    std::vector<std::string> todo{from};
    std::string trace;
    while (!todo.empty()) {
        const std::string t = todo.back();
        todo.pop_back();
        trace += t + " ";
        expandTitle(shelf, t, got, todo);
    }
    // from is missing from got unless a link leads to it, so A->B gives 1 and a link from A to
    // itself also gives 1.
    return static_cast<int>(got.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int best = -1;
    for (const Album& a : content) best = std::max(best, reachable(content, a.getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const int r = reachable(content, content.front().getTitolo());
    return r >= 0 ? r : -1;
}
