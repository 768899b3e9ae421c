/*
 * Serves the archive queries from two text columns filled by one helper, whose flag chooses
 * between titles with links and authors with prices. The author query counts with a lambda and
 * turns the price texts back into numbers; the reach queries pass their columns to walkFrom. The
 * middle price skips the columns and sorts a vector of integers.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <string>
#include <vector>

/// Two parallel columns of the archive, read in list order.
static void columns(const std::list<Album>& albums, std::vector<std::string>& left, std::vector<std::string>& right,
                    bool titlesAndLinks) {
    left.clear();
    right.clear();
    for (const auto& album : albums) {
        left.push_back(titlesAndLinks ? album.getTitolo() : album.getAutore());
        // Both columns hold strings, so a price is written as decimal text here and metodo1 must
        // read it back with stoi.
        right.push_back(titlesAndLinks ? album.getCollegamentoA() : std::to_string(album.getPrezzo()));
    }
    assert(left.size() == albums.size() && right.size() == albums.size());
}

/// Size of the reachable set of `start`; metodo3 and metodo4 share it.
static int walkFrom(const std::vector<std::string>& titles, const std::vector<std::string>& links,
                    const std::string& start) {
    assert(titles.size() == links.size());
    std::set<std::string> visited;
    std::vector<std::string> pending{start};
    while (!pending.empty()) {
        const auto current = pending.back();
        pending.pop_back();
        for (std::size_t i = 0; i < titles.size(); ++i) {
            if (titles.at(i) != current) continue;
            const auto& target = links.at(i);
            // A target is expanded only on its first visit, so the loop ends on cyclic links. The
            // start counts only when a link points to it: a lone album linking to itself gives 1.
            if (visited.count(target) != 0) continue;
            visited.insert(target);
            pending.push_back(target);
        }
    }
    return static_cast<int>(visited.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> authors;
    std::vector<std::string> priceTexts;
    columns(content, authors, priceTexts, false);

    // The lambda captures authors by reference, so it reads the filled column without copying it
    // on each call.
    const auto occurrences = [&authors](const std::string& author) {
        int count = 0;
        for (std::size_t i = 0; i < authors.size(); ++i) {
            if (authors.at(i) == author) ++count;
        }
        assert(count >= 0);
        return count;
    };

    std::size_t leaderIndex = 0;
    auto leaderCount = -1;
    for (std::size_t i = 0; i < authors.size(); ++i) {
        const auto count = occurrences(authors.at(i));
        // For authors X, Y, Y, X both reach 2, and X stays leader because an equal count is
        // skipped.
        if (count <= leaderCount) continue;
        leaderCount = count;
        leaderIndex = i;
    }
    assert(leaderIndex < authors.size());

    auto total = 0;
    for (std::size_t i = 0; i < authors.size(); ++i) {
        // Rows i of the two columns come from the same album, which is what ties this price to its
        // author.
        if (authors.at(i) == authors.at(leaderIndex)) total += std::stoi(priceTexts.at(i));
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    prices.reserve(content.size());
    for (const auto& album : content) prices.push_back(album.getPrezzo());
    // Sorting is needed before indexing, and it reorders only the local copy, not the archive.
    // Prices 8, 2, 6, 4 become 2, 4, 6, 8, and index 2 gives 6.
    std::sort(prices.begin(), prices.end());
    const auto middle = prices.size() / 2;
    if (middle >= prices.size()) return -1;
    return prices.at(middle);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> titles;
    std::vector<std::string> links;
    columns(content, titles, links, true);

    auto best = -1;
    // A repeated title is searched again with the same result, which cannot change the maximum.
    for (const auto& title : titles) {
        const auto reached = walkFrom(titles, links, title);
        assert(reached >= 1);
        best = std::max(best, reached);
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<std::string> titles;
    std::vector<std::string> links;
    columns(content, titles, links, true);
    assert(!titles.empty());
    return walkFrom(titles, links, titles.front());
}
