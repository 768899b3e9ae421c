/*
 * Works out the four answers directly on the album list with function objects, standard algorithms
 * and repeated scans, returning -1 when the list is empty. The author query counts and then sums
 * over content, while the price query sorts a copy so that content keeps its order. The two link
 * queries share countReached, run from every album's title or from the first one only.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

typedef std::list<Album> AlbumList;
typedef std::list<Album>::const_iterator AlbumIter;
typedef std::vector<Album> AlbumVector;
typedef std::set<std::string> TitleSet;

// Predicate: the album is by the given author.
struct ByAuthor {
    std::string name;
    explicit ByAuthor(const std::string& n) : name(n) {}
    bool operator()(const Album& a) const { return a.getAutore() == name; }
};

// Ordering: by price, then by kind.
struct CheaperFirst {
    bool operator()(const Album& a, const Album& b) const {
        if (a.getPrezzo() != b.getPrezzo())
            return a.getPrezzo() < b.getPrezzo();
        // The kind only orders albums of equal price, so it cannot change which price lands in the
        // middle.
        return a.getTipo() < b.getTipo();
    }
};

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::string leader;
    int leaderAlbums = -1;
    for (AlbumIter i = content.begin(); i != content.end(); ++i) {
        int n = (int)std::count_if(content.begin(), content.end(), ByAuthor(i->getAutore()));
        // The strict comparison keeps the author met first on a tie: for B, A, A, B both reach 2
        // and B stays.
        if (leaderAlbums < n) {
            leaderAlbums = n;
            leader = i->getAutore();
        }
    }
    ByAuthor mine(leader);
    int total = 0;
    for (AlbumIter i = content.begin(); i != content.end(); ++i)
        if (mine(*i))
            total += i->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    AlbumVector sorted(content.begin(), content.end());
    std::sort(sorted.begin(), sorted.end(), CheaperFirst());
    // The shift halves the size: 5 albums give index 2, and 4 also give 2, the higher of the two
    // middle prices.
    return sorted[sorted.size() >> 1].getPrezzo();
}

// Titles reached from `start` by following one link or more.
static int countReached(const AlbumList& albums, const std::string& start) {
    // The start title is left out at first and counts only if a link leads back to it.
    TitleSet visited;
    std::vector<std::string> pending;
    pending.push_back(start);
    while (!pending.empty()) {
        std::string title = pending.back();
        pending.pop_back();
        // The scan goes on after a match, because several albums may carry the same title with
        // different links.
        for (AlbumIter i = albums.begin(); i != albums.end(); ++i) {
            if (i->getTitolo() == title) {
                std::string link = i->getCollegamentoA();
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
    int result = -1;
    for (AlbumIter i = content.begin(); i != content.end(); ++i) {
        int n = countReached(content, i->getTitolo());
        if (result < n)
            result = n;
    }
    return result;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return countReached(content, content.front().getTitolo());
}
