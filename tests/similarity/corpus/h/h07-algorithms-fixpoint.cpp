/*
 * Answers four integer queries on the album list, giving -1 when it is empty: the price total of
 * the author with the most albums, the middle price, and two counts of titles reachable along
 * links. closureFrom serves both reachability queries, treating an album as an edge from its title
 * to its linked title. The list is only read; sorting works on a copy.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    const auto albumsBy = [this](const std::string& author) {
        return std::count_if(content.begin(), content.end(),
                             [&](const Album& a) { return a.getAutore() == author; });
    };
    // max_element keeps the first of equal maxima: the earliest album of the
    // leading author, whatever ties there are
    const auto leader = std::max_element(content.begin(), content.end(),
                                         [&](const Album& x, const Album& y) {
                                             // One comparison scans the list twice, so finding the
                                             // leader takes quadratic time.
                                             return albumsBy(x.getAutore()) < albumsBy(y.getAutore());
                                         })->getAutore();
    return std::accumulate(content.begin(), content.end(), 0, [&](int sum, const Album& a) {
        return a.getAutore() == leader ? sum + a.getPrezzo() : sum;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<Album> sorted(content);
    sorted.sort([](const Album& x, const Album& y) {
        return x.getPrezzo() != y.getPrezzo() ? x.getPrezzo() < y.getPrezzo()
                                              : x.getTipo() < y.getTipo();
    });
    // With an even size this is the upper middle: prices 10, 20, 30, 40 give index 2, so 30. The
    // getTipo tie-break only orders equal prices and cannot change the result.
    return std::next(sorted.begin(), sorted.size() / 2)->getPrezzo();
}

// Grows the set of reached titles until one more step along the links adds
// nothing.
static std::set<std::string> closureFrom(const std::list<Album>& albums, const std::string& start) {
    // Held apart from reached so that the start counts only when a link leads back to it: A->B
    // alone gives 1, while A->B with B->A gives 2.
    std::set<std::string> origin{start};
    std::set<std::string> reached;
    bool grew = true;
    while (grew) {
        const auto before = reached.size();
        std::for_each(albums.begin(), albums.end(), [&](const Album& a) {
            if (origin.count(a.getTitolo()) || reached.count(a.getTitolo())) {
                reached.insert(a.getCollegamentoA());
            }
        });
        grew = reached.size() != before;
    }
    return reached;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<int> sizes;
    std::transform(content.begin(), content.end(), std::back_inserter(sizes), [this](const Album& a) {
        return static_cast<int>(closureFrom(content, a.getTitolo()).size());
    });
    return *std::max_element(sizes.begin(), sizes.end());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return static_cast<int>(closureFrom(content, content.front().getTitolo()).size());
}
