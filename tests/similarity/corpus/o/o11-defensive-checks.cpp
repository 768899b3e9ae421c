/*
 * Calculates the album figures on vector copies, checking its assumptions with assertions and
 * bounds-checked access. metodo1, metodo3 and metodo4 take a snapshot of the list, while metodo2
 * copies only the prices. safeWalk collects the titles reached through links from a starting
 * title, with contains keeping duplicates out. metodo3 runs it from every album and keeps the
 * largest count, and metodo4 runs it from the first. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <stack>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<Album> snapshot(const std::list<Album>& albums) {
    std::vector<Album> copy(albums.begin(), albums.end());
    assert(copy.size() == albums.size());
    return copy;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

int safeWalk(const std::vector<Album>& albums, const std::string& start) {
    std::vector<std::string> collected;
    std::stack<std::string> pending;
    pending.push(start);
    while (!pending.empty()) {
        const std::string title = pending.top();
        pending.pop();
        for (std::size_t i = 0; i < albums.size(); ++i) {
            const Album& album = albums.at(i);
            if (album.getTitolo() != title) continue;
            const std::string link = album.getCollegamentoA();
            // This check makes the walk end on cyclic links, since a title is pushed again only if
            // it is new. The start title isn't collected up front, so it counts only when an album
            // reached on the way links to it.
            if (!contains(collected, link)) {
                collected.push_back(link);
                pending.push(link);
            }
        }
        // every title can be collected once at most, and each one came from an album
        assert(collected.size() <= albums.size());
    }
    return static_cast<int>(collected.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // at() throws out_of_range for a bad index or an unknown author, and the handler turns that
    // into the same -1 as an empty list.
    try {
        const std::vector<Album> albums = snapshot(content);
        std::map<std::string, int> perAuthor;
        for (const Album& album : albums) perAuthor[album.getAutore()] += 1;
        assert(!perAuthor.empty());

        std::string leading = albums.at(0).getAutore();
        for (const Album& album : albums) {
            // `leading` starts as the first album's author and changes only for a strictly higher
            // count, so the earliest author wins a tie.
            if (perAuthor.at(album.getAutore()) > perAuthor.at(leading)) leading = album.getAutore();
        }
        int total = 0;
        int counted = 0;
        // The map holds counts only, so the total needs this second pass over the leading author's
        // albums.
        for (const Album& album : albums) {
            if (album.getAutore() == leading) {
                total += album.getPrezzo();
                ++counted;
            }
        }
        assert(counted == perAuthor.at(leading));
        return total;
    } catch (const std::out_of_range&) {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    prices.reserve(content.size());
    for (const Album& album : content) prices.push_back(album.getPrezzo());
    if (prices.size() != content.size()) return -1;
    const std::size_t middle = prices.size() / 2;
    assert(middle < prices.size());
    // only the prices up to the middle need to be in order
    std::partial_sort(prices.begin(), prices.begin() + middle + 1, prices.end());
    assert(std::is_sorted(prices.begin(), prices.begin() + middle + 1));
    try {
        return prices.at(middle);
    } catch (const std::out_of_range&) {
        return -1;
    }
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const std::vector<Album> albums = snapshot(content);
    int largest = -1;
    for (std::size_t i = 0; i < albums.size(); ++i) {
        const int reached = safeWalk(albums, albums.at(i).getTitolo());
        // Holds because the start is an album's own title, so at least that album's link is
        // collected.
        assert(reached >= 1);
        if (reached > largest) largest = reached;
    }
    assert(largest >= 1);
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const std::vector<Album> albums = snapshot(content);
    if (albums.empty()) return -1;
    const int reached = safeWalk(albums, albums.front().getTitolo());
    assert(reached >= 1);
    return reached;
}
