/*
 * Computes four figures over the album list, each -1 when the list is empty: the price total of
 * the author with the most albums, the upper median price, the widest link reach from an album
 * title, and the reach from the first album's title. The reach figures copy the list into a deque,
 * index it by title and walk the links from there. The index holds positions, so it is only valid
 * together with the deque it was built from.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <numeric>
#include <queue>
#include <set>
#include <string>

// The albums copied into a deque so they can be reached by position.
static std::deque<Album> getAlbumsAsDeque(const std::list<Album>& albums) {
    std::deque<Album> result;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        result.push_back(*it);
    }
    return result;
}

// For each title, where its albums sit in the deque.
static std::map<std::string, std::deque<int>> getAdjacency(const std::deque<Album>& albums) {
    std::map<std::string, std::deque<int>> adjacency;
    int position = 0;
    for (std::deque<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        // Albums sharing a title append to the same entry, so titles A, B, A give A -> {0, 2} and
        // B -> {1}.
        adjacency[it->getTitolo()].push_back(position);
        position++;
    }
    return adjacency;
}

// Breadth-first count of the distinct titles met along the links.
static int getReachableCount(const std::deque<Album>& albums,
                             const std::map<std::string, std::deque<int>>& adjacency,
                             const std::string& startTitle) {
    std::queue<std::string> toVisit;
    std::set<std::string> visited;
    // The start is queued but not marked visited, so it counts only when a link leads back to it:
    // A -> B and B -> A give 2 from A.
    toVisit.push(startTitle);
    while (!toVisit.empty()) {
        std::string current = toVisit.front();
        toVisit.pop();
        std::map<std::string, std::deque<int>>::const_iterator entry = adjacency.find(current);
        if (entry == adjacency.end()) {
            // A link may name a title that no album carries; it has been counted already but leads
            // no further.
            continue;
        }
        for (std::deque<int>::const_iterator idx = entry->second.begin(); idx != entry->second.end();
             ++idx) {
            std::string next = albums[*idx].getCollegamentoA();
            if (visited.insert(next).second) {
                toVisit.push(next);
            }
        }
    }
    return static_cast<int>(visited.size());
}

// Leader's total in one go: count per author, pick the first with the highest count, add up.
static int getLeaderTotal(const std::list<Album>& albums) {
    std::map<std::string, int> counts;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        counts[it->getAutore()]++;
    }
    int topCount = 0;
    std::string topAuthor;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        int count = counts.find(it->getAutore())->second;
        // With a strict comparison a tie leaves the earlier author in place: X, Y, Y, X gives both
        // a count of 2, and X stays.
        if (count > topCount) {
            topAuthor = it->getAutore();
            topCount = count;
        }
    }
    return std::accumulate(albums.begin(), albums.end(), 0, [&topAuthor](int total, const Album& a) {
        return a.getAutore() == topAuthor ? total + a.getPrezzo() : total;
    });
}

int ArchivioMusicale::metodo4() {
    if (getContent().empty()) {
        return -1;
    }
    std::deque<Album> albums = getAlbumsAsDeque(getContent());
    return getReachableCount(albums, getAdjacency(albums), albums.begin()->getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (getContent().empty()) {
        return -1;
    }
    std::deque<Album> albums = getAlbumsAsDeque(getContent());
    std::map<std::string, std::deque<int>> adjacency = getAdjacency(albums);
    int best = -1;
    // The map has one entry per distinct title, so albums sharing a title do not trigger a second
    // walk.
    for (std::map<std::string, std::deque<int>>::const_iterator it = adjacency.begin();
         it != adjacency.end(); ++it) {
        best = std::max(best, getReachableCount(albums, adjacency, it->first));
    }
    return best;
}

int ArchivioMusicale::metodo2() {
    if (getContent().empty()) {
        return -1;
    }
    std::deque<int> prices;
    // Both iterators must belong to the same list, so this relies on getContent() giving access to
    // one list and not to a fresh copy per call.
    std::transform(getContent().begin(), getContent().end(), std::back_inserter(prices),
                   [](const Album& a) { return a.getPrezzo(); });
    std::sort(prices.begin(), prices.end());
    std::deque<int>::const_iterator middle = prices.begin();
    // For sorted prices 10, 20, 30, 40 the step is 2 and the result 30, the upper of the two
    // middle values.
    std::advance(middle, prices.size() / 2);
    return *middle;
}

int ArchivioMusicale::metodo1() {
    if (getContent().empty()) {
        return -1;
    }
    return getLeaderTotal(getContent());
}
