/*
 * Copies what each query needs from the album list into vectors and works on those by index, with
 * asserts stating what must hold between steps. Authors and prices, or titles and links, are
 * parallel: the same index means the same album. The reach queries split the list into titles and
 * links and then search them from one starting title. An empty list returns -1 before any copying.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <string>
#include <vector>

/// The albums' authors, in list order.
static std::vector<std::string> authorsOf(const std::list<Album>& albums) {
    std::vector<std::string> authors;
    authors.reserve(albums.size());
    for (const Album& album : albums) authors.push_back(album.getAutore());
    return authors;
}

/// The albums' prices, in list order.
static std::vector<int> pricesOf(const std::list<Album>& albums) {
    std::vector<int> prices;
    prices.reserve(albums.size());
    for (const Album& album : albums) prices.push_back(album.getPrezzo());
    return prices;
}

/// True when `position` is a valid index into a sequence of `size` elements.
static bool isValidIndex(std::size_t position, std::size_t size) { return position < size; }

/// How many entries of `authors` equal `author`.
static int occurrences(const std::vector<std::string>& authors, const std::string& author) {
    int count = 0;
    for (std::size_t i = 0; i < authors.size(); ++i) {
        if (authors.at(i) == author) ++count;
    }
    assert(count >= 0);
    return count;
}

/// Distinct titles at the end of a chain of one or more links from `start`.
static int reachableTitles(const std::vector<std::string>& titles,
                           const std::vector<std::string>& links, const std::string& start) {
    // Index i is used in both vectors below, so they must have the same length.
    assert(titles.size() == links.size());
    std::set<std::string> visited;
    std::vector<std::string> pending{start};
    while (!pending.empty()) {
        // This has to be a copy, because pop_back destroys the element it was read from.
        const std::string current = pending.back();
        pending.pop_back();
        for (std::size_t i = 0; i < titles.size(); ++i) {
            if (titles.at(i) != current) continue;
            const std::string& target = links.at(i);
            // Each target enters visited and pending once, which bounds the search even when links
            // form a loop. The start is not put in visited, so with A to B and B to A the result
            // is 2, but with A to B alone it is 1.
            if (visited.count(target) != 0) continue;
            visited.insert(target);
            pending.push_back(target);
        }
    }
    return static_cast<int>(visited.size());
}

/// Titles and links of the albums, index by index.
static void splitLinks(const std::list<Album>& albums, std::vector<std::string>& titles,
                       std::vector<std::string>& links) {
    titles.clear();
    links.clear();
    for (const Album& album : albums) {
        titles.push_back(album.getTitolo());
        links.push_back(album.getCollegamentoA());
    }
    assert(titles.size() == albums.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const std::vector<std::string> authors = authorsOf(content);
    const std::vector<int> prices = pricesOf(content);
    assert(authors.size() == prices.size());

    std::size_t leaderIndex = 0;
    int leaderCount = -1;
    for (std::size_t i = 0; i < authors.size(); ++i) {
        const int count = occurrences(authors, authors.at(i));
        // Skipping equal counts keeps the earliest leader. The initial -1 lets the first author
        // in, since its count is at least 1.
        if (count <= leaderCount) continue;
        leaderCount = count;
        leaderIndex = i;
    }
    assert(isValidIndex(leaderIndex, authors.size()));

    int total = 0;
    for (std::size_t i = 0; i < authors.size(); ++i) {
        if (authors.at(i) == authors.at(leaderIndex)) total += prices.at(i);
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices = pricesOf(content);
    std::sort(prices.begin(), prices.end());
    // Integer division gives the upper middle for an even size: 10, 20, 30, 40 has index 2, so 30.
    // For a list that is not empty this index is always in range.
    const std::size_t middle = prices.size() / 2;
    if (!isValidIndex(middle, prices.size())) return -1;
    return prices.at(middle);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> titles;
    std::vector<std::string> links;
    splitLinks(content, titles, links);

    int best = -1;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const int reached = reachableTitles(titles, links, titles.at(i));
        // The start is itself one of the titles, so at least its own link is reached.
        assert(reached >= 1);
        best = std::max(best, reached);
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<std::string> titles;
    std::vector<std::string> links;
    // Both vectors keep list order, so titles.front() below is the first album's title.
    splitLinks(content, titles, links);
    assert(!titles.empty());
    return reachableTitles(titles, links, titles.front());
}
