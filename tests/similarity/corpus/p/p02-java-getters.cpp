/*
 * Derives price and link figures from the album list by chaining small helpers, with -1 standing
 * for an empty list. The author total first counts albums per author, then picks the leader, then
 * sums that author's prices in a separate pass. The link figures copy the list into a vector, map
 * titles to vector positions and follow links until no new title turns up. Vector and map must
 * stay in step, because the map stores plain indices.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

// Getter-style helpers, one job each.

static std::vector<Album> getAlbumsAsVector(const std::list<Album>& albums) {
    std::vector<Album> result;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        result.push_back(*it);
    }
    return result;
}

// The map's operator[] starts an unknown author at 0 before the increment, so no separate insert
// is needed.
static std::map<std::string, int> getAuthorCounts(const std::list<Album>& albums) {
    std::map<std::string, int> counts;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        counts[it->getAutore()]++;
    }
    return counts;
}

// Returns an empty string for an empty list; metodo1 rules that case out before calling.
static std::string getTopAuthor(const std::list<Album>& albums) {
    std::map<std::string, int> counts = getAuthorCounts(albums);
    std::string topAuthor;
    int topCount = 0;
    // walk in list order so that on a tie the earlier author is kept
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        // The lookup cannot miss, because the counts were built from this same list.
        int count = counts.find(it->getAutore())->second;
        if (count > topCount) {
            topCount = count;
            topAuthor = it->getAutore();
        }
    }
    return topAuthor;
}

// Gives 0 when no album matches the author.
static int getTotalPriceOf(const std::list<Album>& albums, const std::string& author) {
    int total = 0;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        if (it->getAutore() == author) {
            total += it->getPrezzo();
        }
    }
    return total;
}

// title -> positions (in the vector) of the albums that carry this title
static std::map<std::string, std::vector<int>> getAdjacency(const std::vector<Album>& albums) {
    std::map<std::string, std::vector<int>> adjacency;
    int position = 0;
    for (std::vector<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        adjacency[it->getTitolo()].push_back(position);
        position++;
    }
    return adjacency;
}

// Counts distinct link targets, not albums. The start title is included only if a chain of links
// returns to it, so a single album A -> A gives 1, and a single album A -> B also gives 1.
static int getReachableCount(const std::vector<Album>& albums,
                             const std::map<std::string, std::vector<int>>& adjacency,
                             const std::string& startTitle) {
    std::set<std::string> visited;
    std::queue<std::string> toVisit;
    toVisit.push(startTitle);
    while (!toVisit.empty()) {
        std::string current = toVisit.front();
        toVisit.pop();
        std::map<std::string, std::vector<int>>::const_iterator entry = adjacency.find(current);
        // A title without an album has no outgoing links; it was counted when it was first met.
        if (entry == adjacency.end()) {
            continue;
        }
        for (std::vector<int>::const_iterator idx = entry->second.begin(); idx != entry->second.end();
             ++idx) {
            std::string next = albums[*idx].getCollegamentoA();
            // Queuing a title only on its first insertion is what ends the walk when links form a
            // cycle.
            if (visited.insert(next).second) {
                toVisit.push(next);
            }
        }
    }
    return static_cast<int>(visited.size());
}

int ArchivioMusicale::metodo1() {
    if (getContent().empty()) {
        return -1;
    }
    return getTotalPriceOf(getContent(), getTopAuthor(getContent()));
}

int ArchivioMusicale::metodo2() {
    if (getContent().empty()) {
        return -1;
    }
    std::vector<int> prices;
    // begin() and end() come from separate getContent() calls, so the loop needs both to refer to
    // the same list.
    for (std::list<Album>::const_iterator it = getContent().begin(); it != getContent().end(); ++it) {
        prices.push_back(it->getPrezzo());
    }
    std::sort(prices.begin(), prices.end());
    std::vector<int>::const_iterator middle = prices.begin();
    // Integer division picks index 1 of three prices and index 2 of four, so an even count yields
    // the upper middle price.
    std::advance(middle, prices.size() / 2);
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (getContent().empty()) {
        return -1;
    }
    std::vector<Album> albums = getAlbumsAsVector(getContent());
    std::map<std::string, std::vector<int>> adjacency = getAdjacency(albums);
    // Counts are never negative, so the first title replaces this start value.
    int best = -1;
    for (std::map<std::string, std::vector<int>>::const_iterator it = adjacency.begin();
         it != adjacency.end(); ++it) {
        int count = getReachableCount(albums, adjacency, it->first);
        if (count > best) {
            best = count;
        }
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (getContent().empty()) {
        return -1;
    }
    std::vector<Album> albums = getAlbumsAsVector(getContent());
    // Taking the first element is valid because the empty list has already returned.
    return getReachableCount(albums, getAdjacency(albums), albums.begin()->getTitolo());
}
