#include "ArchivioMusicale.h"

#include <cassert>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

/// Returns a copy of the archive as a vector, so that albums can be reached by position.
static std::vector<Album> toVector(const std::list<Album>& albums) {
    std::vector<Album> result(albums.begin(), albums.end());
    assert(result.size() == albums.size());
    return result;
}

/// Returns how many albums in `albums` were written by `author`.
static int countAlbumsBy(const std::vector<Album>& albums, const std::string& author) {
    int count = 0;
    for (std::size_t i = 0; i < albums.size(); ++i) {
        if (albums.at(i).getAutore() == author) {
            ++count;
        }
    }
    assert(count >= 0);
    return count;
}

/// Returns the sum of the prices of the albums written by `author`.
static int sumPricesBy(const std::vector<Album>& albums, const std::string& author) {
    int sum = 0;
    for (std::size_t i = 0; i < albums.size(); ++i) {
        if (albums.at(i).getAutore() == author) {
            sum += albums.at(i).getPrezzo();
        }
    }
    return sum;
}

/// Returns the author with the most albums; on a tie, the one met first.
static std::string leadingAuthor(const std::vector<Album>& albums) {
    assert(!albums.empty());
    std::string leader = albums.at(0).getAutore();
    int leaderCount = countAlbumsBy(albums, leader);
    for (std::size_t i = 1; i < albums.size(); ++i) {
        const std::string candidate = albums.at(i).getAutore();
        const int candidateCount = countAlbumsBy(albums, candidate);
        if (candidateCount > leaderCount) {
            leader = candidate;
            leaderCount = candidateCount;
        }
    }
    assert(leaderCount >= 1);
    return leader;
}

/// Returns the prices of `albums`, in the same order.
static std::vector<int> pricesOf(const std::vector<Album>& albums) {
    std::vector<int> prices;
    prices.reserve(albums.size());
    for (std::size_t i = 0; i < albums.size(); ++i) {
        prices.push_back(albums.at(i).getPrezzo());
    }
    return prices;
}

/// Returns the index of the smallest price in `prices` from position `from` on.
static std::size_t indexOfMinimum(const std::vector<int>& prices, std::size_t from) {
    assert(from < prices.size());
    std::size_t minimum = from;
    for (std::size_t i = from + 1; i < prices.size(); ++i) {
        if (prices.at(i) < prices.at(minimum)) {
            minimum = i;
        }
    }
    return minimum;
}

/// Sorts `prices` ascending by repeated selection of the minimum.
static void selectionSort(std::vector<int>& prices) {
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const std::size_t m = indexOfMinimum(prices, i);
        if (m != i) {
            const int swap = prices.at(i);
            prices.at(i) = prices.at(m);
            prices.at(m) = swap;
        }
    }
}

/// Adds to `pending` and `reached` every link of an album titled `title` not reached yet.
static void expandTitle(const std::vector<Album>& albums, const std::string& title,
                        std::set<std::string>& reached, std::vector<std::string>& pending) {
    for (std::size_t i = 0; i < albums.size(); ++i) {
        if (albums.at(i).getTitolo() != title) {
            continue;
        }
        const std::string link = albums.at(i).getCollegamentoA();
        if (reached.find(link) == reached.end()) {
            reached.insert(link);
            pending.push_back(link);
        }
    }
}

/// Returns how many distinct titles are reached from `start` through one or more links.
static int countReachable(const std::vector<Album>& albums, const std::string& start) {
    std::set<std::string> reached;
    std::vector<std::string> pending;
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
    const std::vector<Album> albums = toVector(content);
    const std::string leader = leadingAuthor(albums);
    return sumPricesBy(albums, leader);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> prices = pricesOf(toVector(content));
    selectionSort(prices);
    return prices.at(prices.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    const std::vector<Album> albums = toVector(content);
    int best = -1;
    for (std::size_t i = 0; i < albums.size(); ++i) {
        const int reached = countReachable(albums, albums.at(i).getTitolo());
        if (reached > best) {
            best = reached;
        }
    }
    assert(best >= 1);
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    const std::vector<Album> albums = toVector(content);
    return countReachable(albums, albums.at(0).getTitolo());
}
