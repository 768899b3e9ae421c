/*
 * Answers four questions about the albums in content with standard algorithms: the summed price of
 * the author with the most albums, the middle price, the widest reach of any title along the
 * links, and the reach of the first album. The two reach queries share linksOf and reachableFrom,
 * which read a link as the title of further albums. An empty list gives -1 before any front, index
 * or maximum is taken.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    // The inner lambda copies author, so the predicate stays usable after the string passed in is
    // gone.
    auto sameAuthor = [](const std::string& author) {
        return [author](const Album& album) { return album.getAutore() == author; };
    };
    std::vector<long> counts;
    // counts runs parallel to content, one entry per album, so an index in one is a position in
    // the other.
    std::transform(content.begin(), content.end(), std::back_inserter(counts),
                   [&](const Album& album) {
                       return std::count_if(content.begin(), content.end(),
                                            sameAuthor(album.getAutore()));
                   });
    // max_element returns the first of equal maxima, which is the earliest album
    auto leader = std::next(content.begin(),
                            std::distance(counts.begin(), std::max_element(counts.begin(), counts.end())));
    const std::string author = leader->getAutore();
    return std::accumulate(content.begin(), content.end(), 0, [&](int sum, const Album& album) {
        return album.getAutore() == author ? sum + album.getPrezzo() : sum;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // Sized in advance because transform writes through begin() and does not grow the vector.
    std::vector<int> prices(content.size());
    std::transform(content.begin(), content.end(), prices.begin(),
                   [](const Album& album) { return album.getPrezzo(); });
    std::sort(prices.begin(), prices.end());
    // An even count takes the upper middle: 10, 20, 30, 40 reads index 2 and returns 30.
    return prices[prices.size() / 2];
}

namespace {

std::set<std::string> linksOf(const std::list<Album>& albums, const std::string& title) {
    std::set<std::string> out;
    std::for_each(albums.begin(), albums.end(), [&](const Album& album) {
        if (album.getTitolo() == title) {
            out.insert(album.getCollegamentoA());
        }
    });
    return out;
}

int reachableFrom(const std::list<Album>& albums, const std::string& start) {
    // start is not inserted, so it counts only when a link leads back: A to B and B to A gives 2
    // from A.
    std::set<std::string> reached;
    std::vector<std::string> frontier{start};
    while (!frontier.empty()) {
        std::vector<std::string> next;
        for (const std::string& title : frontier) {
            std::set<std::string> targets = linksOf(albums, title);
            // The predicate also records t, so a title enters next only once and a cycle runs dry.
            std::copy_if(targets.begin(), targets.end(), std::back_inserter(next),
                         [&](const std::string& t) { return reached.insert(t).second; });
        }
        frontier.swap(next);
    }
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> sizes;
    std::transform(content.begin(), content.end(), std::back_inserter(sizes),
                   [this](const Album& album) { return reachableFrom(content, album.getTitolo()); });
    return *std::max_element(sizes.begin(), sizes.end());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return reachableFrom(content, content.front().getTitolo());
}
