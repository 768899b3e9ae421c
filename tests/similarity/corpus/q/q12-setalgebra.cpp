/*
 * Answers the album queries with set algebra: closure repeatedly maps a set of titles to the set
 * of their links and merges what is new, in a loop. metodo3 takes the largest closure over the
 * start titles and metodo4 the size of the closure of the first one. The revenue and median
 * queries use plain scans and a multiset, and an empty list gives -1 throughout.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

using TitleSet = std::set<std::string>;

// The set of links of all albums whose title lies in `from`.
static TitleSet image(const std::list<Album>& albums, const TitleSet& from) {
    TitleSet result;
    for (const Album& album : albums)
        if (from.count(album.getTitolo()) != 0) result.insert(album.getCollegamentoA());
    return result;
}

// Grows the image until nothing new turns up.
static TitleSet closure(const std::list<Album>& albums, const std::string& start) {
    // The start title is not inserted, so it belongs to the closure only when some reached album
    // links to it.
    TitleSet reached = image(albums, TitleSet{start});
    TitleSet fresh = reached;
    // `fresh` holds the reached titles whose links have not been collected. Names come from a
    // finite list and enter `reached` once, so the loop stops even on cycles.
    while (!fresh.empty()) {
        TitleSet step = image(albums, fresh);
        TitleSet novel;
        std::set_difference(step.begin(), step.end(), reached.begin(), reached.end(),
                            std::inserter(novel, novel.end()));
        TitleSet merged;
        std::set_union(reached.begin(), reached.end(), novel.begin(), novel.end(),
                       std::inserter(merged, merged.end()));
        // Swapping takes over the merged contents without copying the strings; the old set is
        // discarded at the end of the round.
        reached.swap(merged);
        fresh.swap(novel);
    }
    return reached;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string leader;
    int leaderAlbums = -1;
    TitleSet judged;  // authors already counted
    for (const Album& album : content) {
        // insert fails for an author already judged, so each author is counted once, at its first
        // album.
        if (!judged.insert(album.getAutore()).second) continue;
        int albums = 0;
        for (const Album& other : content)
            if (other.getAutore() == album.getAutore()) ++albums;
        // On equal counts the earlier leader stays, which makes list order the tie-break.
        if (albums > leaderAlbums) {
            leaderAlbums = albums;
            leader = album.getAutore();
        }
    }
    int sum = 0;
    for (const Album& album : content)
        if (album.getAutore() == leader) sum += album.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> prices;
    for (const Album& album : content) prices.insert(album.getPrezzo());
    // The position is below size() for a non-empty list, so the iterator can be dereferenced.
    // Three prices give index 1, four give index 2.
    return *std::next(prices.begin(), static_cast<long>(prices.size() / 2));
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    // a start whose closure lies inside one already measured cannot beat it
    std::set<TitleSet> measured;
    int best = -1;
    for (const Album& album : content) {
        TitleSet mine = closure(content, album.getTitolo());
        bool covered = false;
        for (const TitleSet& seen : measured) {
            // includes relies on both sets being sorted alike and is true when `mine` is a subset
            // or equal, so repeated start titles are skipped as well.
            if (std::includes(seen.begin(), seen.end(), mine.begin(), mine.end())) {
                covered = true;
                break;
            }
        }
        if (covered) continue;
        // The first album meets an empty `measured`, so it is not covered and replaces the initial
        // -1.
        best = std::max(best, static_cast<int>(mine.size()));
        measured.insert(mine);
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return static_cast<int>(closure(content, content.front().getTitolo()).size());
}
