/*
 * Answers the four album queries on vector copies of content, using index loops and hand-written
 * counting, sorting and searching. Each query tests for an empty list first and returns -1, so the
 * later code can rely on at least one album. The author query goes through authorWithMost, which
 * calls albumsOf for each album, and both link queries go through countReached.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

typedef std::list<Album> AlbumList;
typedef std::list<Album>::const_iterator AlbumIter;
typedef std::vector<Album> AlbumVector;
typedef std::set<std::string> TitleSet;

// Does the album belong to this author?
struct ByAuthor {
    std::string name;
    explicit ByAuthor(const std::string& n) : name(n) {}
    bool operator()(const Album& a) const { return a.getAutore() == name; }
};

// Strict weak order: cheaper first, lower kind on equal price.
struct CheaperFirst {
    bool operator()(const Album& a, const Album& b) const {
        if (a.getPrezzo() != b.getPrezzo())
            return a.getPrezzo() < b.getPrezzo();
        return a.getTipo() < b.getTipo();
    }
};

static int albumsOf(const AlbumVector& vec, const std::string& author) {
    ByAuthor match(author);
    int n = 0;
    for (size_t k = 0; k < vec.size(); ++k)
        if (match(vec[k]))
            ++n;
    return n;
}

// Recounts for every album, so repeated authors cost time but do not change the result. On a tie
// the earliest author stays, since only a larger count replaces the leader.
static std::string authorWithMost(const AlbumVector& vec) {
    std::string leader;
    // The first album always beats -1, as its author has at least that one album.
    int leaderAlbums = -1;
    for (size_t k = 0; k < vec.size(); ++k) {
        int n = albumsOf(vec, vec[k].getAutore());
        if (leaderAlbums < n) {
            leaderAlbums = n;
            leader = vec[k].getAutore();
        }
    }
    return leader;
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    AlbumVector vec(content.begin(), content.end());
    ByAuthor mine(authorWithMost(vec));
    int total = 0;
    for (size_t k = 0; k < vec.size(); ++k)
        if (mine(vec[k]))
            total += vec[k].getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    AlbumVector sorted(content.begin(), content.end());
    CheaperFirst before;
    // straight insertion with the functor, in place of std::sort
    for (size_t k = 1; k < sorted.size(); ++k) {
        // Everything before k is already in order, and the new album sinks by swaps until its left
        // neighbour is not dearer. With prices 3, 5, 4 and k = 2, the 4 swaps with 5 and stops
        // after 3.
        size_t j = k;
        // The test on j must come first, or sorted[j - 1] would be read before the front.
        while (j > 0 && before(sorted[j], sorted[j - 1])) {
            Album held = sorted[j];
            sorted[j] = sorted[j - 1];
            sorted[j - 1] = held;
            --j;
        }
    }
    // For 4 albums this is index 2, the upper of the two middle prices.
    return sorted[sorted.size() >> 1].getPrezzo();
}

// Size of the set of titles one or more links away from `start`.
static int countReached(const AlbumVector& vec, const std::string& start) {
    // Holds link targets only, so `start` is counted just when some link points to it.
    TitleSet visited;
    std::vector<std::string> pending;
    pending.push_back(start);
    while (!pending.empty()) {
        std::string title = pending.back();
        pending.pop_back();
        for (size_t k = 0; k < vec.size(); ++k) {
            if (vec[k].getTitolo() == title) {
                std::string link = vec[k].getCollegamentoA();
                // A title enters pending through a link only once, which ends the loop even when
                // links form a circle.
                if (visited.find(link) == visited.end()) {
                    visited.insert(link);
                    pending.push_back(link);
                }
            }
        }
    }
    return (int)visited.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    AlbumVector vec(content.begin(), content.end());
    int result = -1;
    for (size_t k = 0; k < vec.size(); ++k) {
        int n = countReached(vec, vec[k].getTitolo());
        if (result < n)
            result = n;
    }
    return result;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    // The copy keeps list order, so vec[0] is the front album.
    AlbumVector vec(content.begin(), content.end());
    return countReached(vec, vec[0].getTitolo());
}
