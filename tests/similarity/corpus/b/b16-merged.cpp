/*
 * Gathers totals and link counts straight from content, without copying the albums. The author
 * with the most albums is found in one pass and priced in a second, and the middle price comes
 * from a partly sorted vector. The link methods walk from a title with a stack and a set of
 * reached titles, either from each album or only from the first. Empty content yields -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::set<std::string> counted;
    std::string leader;
    int leaderAlbums = 0;
    for (const Album& album : content) {
        const std::string author = album.getAutore();
        if (!counted.insert(author).second) continue;  // already counted at its first album
        int albums = 0;
        for (const Album& other : content)
            if (other.getAutore() == author) ++albums;
        // Starting from 0, the first author always becomes leader; later ones need strictly more
        // albums, so a tie keeps the earlier author.
        if (albums > leaderAlbums) {
            leaderAlbums = albums;
            leader = author;
        }
    }
    int total = 0;
    for (const Album& album : content)
        if (album.getAutore() == leader) total += album.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (const Album& album : content) prices.push_back(album.getPrezzo());
    // only the first n/2 + 1 need to be in order
    const auto middle = prices.begin() + prices.size() / 2;
    // partial_sort excludes its middle argument from the sorted part, hence the + 1 to include the
    // wanted price. For 5, 3, 9, 3 the first three become 3, 3, 5 and the result is 5.
    std::partial_sort(prices.begin(), middle + 1, prices.end());
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::size_t most = 0;
    for (const Album& start : content) {
        // the titles reached from this album's title along one or more links
        std::set<std::string> reached;
        std::vector<std::string> stack{start.getTitolo()};
        // insert reports true only for a new title, so each is stacked once after its discovery
        // and cycles end. The start is not in reached unless a link returns to it.
        while (!stack.empty()) {
            const std::string title = stack.back();
            stack.pop_back();
            for (const Album& album : content)
                if (album.getTitolo() == title && reached.insert(album.getCollegamentoA()).second)
                    stack.push_back(album.getCollegamentoA());
        }
        // reached is rebuilt for every start, so the sizes do not mix.
        most = std::max(most, reached.size());
    }
    return static_cast<int>(most);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::set<std::string> reached;
    std::vector<std::string> stack{content.front().getTitolo()};
    // A link without an album of that title is counted, but taking it off the stack adds nothing.
    while (!stack.empty()) {
        const std::string title = stack.back();
        stack.pop_back();
        for (const Album& album : content)
            if (album.getTitolo() == title && reached.insert(album.getCollegamentoA()).second)
                stack.push_back(album.getCollegamentoA());
    }
    return static_cast<int>(reached.size());
}
