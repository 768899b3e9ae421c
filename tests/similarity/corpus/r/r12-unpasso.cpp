/*
 * Scans the album list once into a Tables value and derives the requested result from it. A query
 * first tests the empty flag and returns -1 if it is set; otherwise it picks the leading author,
 * the middle price or a reachability count. The two link queries go through titlesReachable, which
 * only reads linksOf and keeps its own visited set.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// All four queries read the same tables, built in one pass over the albums.
namespace {

struct Tables {
    bool empty = true;
    std::string firstTitle;
    std::map<std::string, int> albumsPerAuthor;
    std::map<std::string, int> pricePerAuthor;
    std::map<std::string, int> firstPosition;
    std::map<int, int> pricesSeen;
    std::map<std::string, std::set<std::string>> linksOf;
    int albumCount = 0;
};

Tables scan(const std::list<Album>& albums) {
    Tables t;
    for (const Album& a : albums) {
        const std::string author = a.getAutore();
        if (t.empty) t.firstTitle = a.getTitolo();
        t.empty = false;
        t.albumsPerAuthor[author] += 1;
        t.pricePerAuthor[author] += a.getPrezzo();
        // Runs before albumCount goes up, so the value is the current album's index from 0; insert
        // ignores later albums by the same author.
        t.firstPosition.insert(std::make_pair(author, t.albumCount));
        t.pricesSeen[a.getPrezzo()] += 1;
        t.linksOf[a.getTitolo()].insert(a.getCollegamentoA());
        t.albumCount += 1;
    }
    return t;
}

// Depth-first count of distinct link targets. The start is not put in inSet, so for A->B, B->C it
// gives 2 from A, and for A->A it gives 1.
int titlesReachable(const Tables& t, const std::string& start) {
    std::set<std::string> inSet;
    std::vector<std::string> work(1, start);
    while (!work.empty()) {
        const std::string title = work.back();
        work.pop_back();
        std::map<std::string, std::set<std::string>>::const_iterator row = t.linksOf.find(title);
        if (row == t.linksOf.end()) continue;
        for (const std::string& target : row->second)
            if (inSet.insert(target).second) work.push_back(target);
    }
    return static_cast<int>(inSet.size());
}

} // namespace

int ArchivioMusicale::metodo1() {
    const Tables t = scan(content);
    if (t.empty) return -1;
    std::string leader;
    int leaderAlbums = 0;
    int leaderFirst = 0;
    for (const auto& entry : t.albumsPerAuthor) {
        const int first = t.firstPosition.at(entry.first);
        // entries come in alphabetical order, so the second condition is what hands a tie to the
        // author seen earliest in the list.
        if (entry.second > leaderAlbums || (entry.second == leaderAlbums && first < leaderFirst)) {
            leader = entry.first;
            leaderAlbums = entry.second;
            leaderFirst = first;
        }
    }
    return t.pricePerAuthor.at(leader);
}

int ArchivioMusicale::metodo2() {
    const Tables t = scan(content);
    if (t.empty) return -1;
    int toSkip = t.albumCount / 2;
    for (const auto& entry : t.pricesSeen) {
        // toSkip is the number of cheaper positions still to pass. With prices 5, 8, 8, 9 it
        // starts at 2, drops to 1 after 5, and 1 < 2 returns 8.
        if (toSkip < entry.second) return entry.first;
        toSkip -= entry.second;
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    const Tables t = scan(content);
    if (t.empty) return -1;
    int most = 0;
    // The keys are distinct album titles, so a repeated title is walked once.
    for (const auto& entry : t.linksOf) {
        const int r = titlesReachable(t, entry.first);
        if (r > most) most = r;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    const Tables t = scan(content);
    if (t.empty) return -1;
    return titlesReachable(t, t.firstTitle);
}
