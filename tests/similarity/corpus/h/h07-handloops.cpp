/*
 * Computes four figures from the album list with plain loops, each -1 for an empty list: a price
 * total for the most frequent author, a middle price, and the largest and the first-album count of
 * titles reachable through links. The last two rest on closureFrom, which repeats whole passes
 * over the albums until its set stops growing.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    const auto albumsBy = [this](const std::string& author) {
        int n = 0;
        for (const Album& a : content) {
            if (a.getAutore() == author) ++n;
        }
        return n;
    };
    // a later album replaces the leader only with strictly more albums: the
    // earliest album of the leading author, whatever ties there are
    auto leaderIt = content.begin();
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (albumsBy(leaderIt->getAutore()) < albumsBy(it->getAutore())) leaderIt = it;
    }
    // Every album by this author is summed, not just those after leaderIt, so the second loop
    // starts again from the beginning.
    const auto leader = leaderIt->getAutore();
    int sum = 0;
    for (const Album& a : content) {
        sum = a.getAutore() == leader ? sum + a.getPrezzo() : sum;
    }
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<Album> sorted(content);
    sorted.sort([](const Album& x, const Album& y) {
        return x.getPrezzo() != y.getPrezzo() ? x.getPrezzo() < y.getPrezzo()
                                              : x.getTipo() < y.getTipo();
    });
    auto at = sorted.begin();
    // Stops at zero-based position size/2; one album needs no step, and five albums need two.
    for (std::size_t k = 0; k < sorted.size() / 2; ++k) ++at;
    return at->getPrezzo();
}

// Grows the set of reached titles until one more step along the links adds
// nothing.
static std::set<std::string> closureFrom(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> origin{start};
    std::set<std::string> reached;
    bool grew = true;
    while (grew) {
        const auto before = reached.size();
        for (const Album& a : albums) {
            if (origin.count(a.getTitolo()) || reached.count(a.getTitolo())) {
                // A title added here already counts for later albums in the same pass, so list
                // order affects the number of passes but not the final set.
                reached.insert(a.getCollegamentoA());
            }
        }
        grew = reached.size() != before;
    }
    return reached;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<int> sizes;
    for (const Album& a : content) {
        sizes.push_back(static_cast<int>(closureFrom(content, a.getTitolo()).size()));
    }
    // sizes holds one entry per album, so front() exists once the empty list has been ruled out.
    int best = sizes.front();
    for (int s : sizes) {
        if (best < s) best = s;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return static_cast<int>(closureFrom(content, content.front().getTitolo()).size());
}
