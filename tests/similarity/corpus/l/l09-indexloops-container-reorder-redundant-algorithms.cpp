#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <deque>
#include <set>
#include <string>

/// Returns a copy of the archive as a deque, so that albums can be reached by position.
static std::deque<Album> toDeque(const std::list<Album>& albums) {
    std::deque<Album> result(albums.begin(), albums.end());
    assert(result.size() == albums.size());
    return result;
}

/// Returns how many albums in `albums` were written by `author`.
static int countAlbumsBy(const std::deque<Album>& albums, const std::string& author) {
    const int count = static_cast<int>(std::count_if(
        albums.begin(), albums.end(), [&](const Album& a) { return a.getAutore() == author; }));
    assert(count >= 0);
    return count;
}

/// Returns the sum of the prices of the albums written by `author`.
static int sumPricesBy(const std::deque<Album>& albums, const std::string& author) {
    int sum = 0;
    for (std::deque<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        if (it->getAutore() == author) {
            sum += it->getPrezzo();
        }
    }
    return sum;
}

/// Returns the author with the most albums; on a tie, the one met first.
static std::string leadingAuthor(const std::deque<Album>& albums) {
    assert(!albums.empty());
    std::string leader = albums.at(0).getAutore();
    int leaderCount = countAlbumsBy(albums, leader);
    for (std::deque<Album>::const_iterator it = albums.begin() + 1; it != albums.end(); ++it) {
        const std::string candidate = it->getAutore();
        const int candidateCount = countAlbumsBy(albums, candidate);
        if (candidateCount > leaderCount) {
            leaderCount = candidateCount;
            leader = candidate;
        }
    }
    assert(leaderCount >= 1);
    return leader;
}

/// Returns the prices of `albums`, in the same order.
static std::deque<int> pricesOf(const std::deque<Album>& albums) {
    std::deque<int> prices;
    for (std::deque<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        prices.push_back(it->getPrezzo());
    }
    assert(prices.size() == albums.size());
    return prices;
}

/// Returns the index of the smallest price in `prices` from position `from` on.
static std::size_t indexOfMinimum(const std::deque<int>& prices, std::size_t from) {
    assert(from < prices.size());
    return static_cast<std::size_t>(std::min_element(prices.begin() + from, prices.end()) -
                                    prices.begin());
}

/// Sorts `prices` ascending by repeated selection of the minimum.
static void selectionSort(std::deque<int>& prices) {
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const std::size_t m = indexOfMinimum(prices, i);
        if (m != i) {
            std::swap(prices.at(i), prices.at(m));
        }
    }
}

/// Adds to `pending` and `reached` every link of an album titled `title` not reached yet.
static void expandTitle(const std::deque<Album>& albums, const std::string& title,
                        std::set<std::string>& reached, std::deque<std::string>& pending) {
    for (std::deque<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        if (it->getTitolo() != title) {
            continue;
        }
        const std::string link = it->getCollegamentoA();
        if (reached.find(link) == reached.end()) {
            pending.push_back(link);
            reached.insert(link);
        }
    }
}

/// Returns how many distinct titles are reached from `start` through one or more links.
static int countReachable(const std::deque<Album>& albums, const std::string& start) {
    std::deque<std::string> pending;
    std::set<std::string> reached;
    pending.push_back(start);
    while (!pending.empty()) {
        const std::string title = pending.back();
        pending.pop_back();
        expandTitle(albums, title, reached, pending);
    }
    assert(reached.size() <= albums.size());
    return static_cast<int>(reached.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    const std::deque<Album> albums = toDeque(content);
    const std::string leader = leadingAuthor(albums);
    const int total = sumPricesBy(albums, leader);
    assert(countAlbumsBy(albums, leader) > 0);
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::deque<int> prices = pricesOf(toDeque(content));
    selectionSort(prices);
    assert(std::is_sorted(prices.begin(), prices.end()));
    return prices.at(prices.size() / 2);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    const std::deque<Album> albums = toDeque(content);
    return countReachable(albums, albums.at(0).getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    const std::deque<Album> albums = toDeque(content);
    int best = -1;
    for (std::deque<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        const int reached = countReachable(albums, it->getTitolo());
        if (reached > best) {
            best = reached;
        }
    }
    assert(best >= 1);
    return best;
}
