/*
 * Works straight on the album list, with two helpers doing the repeated scans: one tallies an
 * artist's count and total price together, the other walks links from a title and counts what it
 * reaches. The author question runs the tally for each album, and the largest-reach question runs
 * the walk for each album. Nothing is cached between calls, and an empty list always gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

// Counts the albums of an artist and adds up their prices in the same pass.
static void tallyArtist(const std::list<Album>& records, const std::string& artist, int& albumCount,
                        int& priceSum) {
    // Both outputs are reset first, so callers need not clear them and values from an earlier
    // artist cannot leak in.
    albumCount = 0;
    priceSum = 0;
    for (auto rec = records.begin(); rec != records.end(); ++rec) {
        if (rec->getAutore() == artist) {
            albumCount++;
            priceSum += rec->getPrezzo();
        }
    }
}

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    int leaderCount = 0;
    int leaderSum = 0;
    // Starting from the first album's artist means count and sum always describe the same artist.
    // Later ones must have strictly more albums, so a tie stays with the earliest.
    tallyArtist(content, content.front().getAutore(), leaderCount, leaderSum);
    for (auto rec = content.begin(); rec != content.end(); ++rec) {
        int albumCount = 0;
        int priceSum = 0;
        tallyArtist(content, rec->getAutore(), albumCount, priceSum);
        if (albumCount > leaderCount) {
            leaderCount = albumCount;
            leaderSum = priceSum;
        }
    }
    return leaderSum;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    std::vector<int> priceValues;
    for (auto rec = content.begin(); rec != content.end(); ++rec) {
        priceValues.push_back(rec->getPrezzo());
    }
    std::stable_sort(priceValues.begin(), priceValues.end());
    // After sorting 9, 4, 6, 4 into 4, 4, 6, 9, index 2 gives 6, the upper of the two middle
    // prices.
    return priceValues.at(priceValues.size() / 2);
}

// Breadth-first count of titles reached with at least one link; the start counts only if reached again.
static int reachableFrom(const std::list<Album>& records, const std::string& fromTitle) {
    // Gathers links from every album with this title, since several albums may share one; a title
    // without an album yields an empty list and ends that branch.
    auto linksOf = [&records](const std::string& title) {
        std::vector<std::string> found;
        for (auto rec = records.begin(); rec != records.end(); ++rec) {
            if (rec->getTitolo() == title) {
                found.push_back(rec->getCollegamentoA());
            }
        }
        return found;
    };
    std::set<std::string> alreadyReached;
    std::deque<std::string> queue;
    queue.push_back(fromTitle);
    while (!queue.empty()) {
        // This is a copy, so it survives the pop below.
        auto title = queue.front();
        queue.pop_front();
        auto links = linksOf(title);
        for (auto link = links.begin(); link != links.end(); ++link) {
            // Each title enters the queue at most once this way, which bounds the loop even when
            // links form a cycle. With A->B and B->A, starting at A gives 2: B, then A itself.
            bool fresh = alreadyReached.insert(*link).second;
            if (fresh) {
                queue.push_back(*link);
            }
        }
    }
    return static_cast<int>(alreadyReached.size());
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    int largest = 0;
    for (auto rec = content.begin(); rec != content.end(); ++rec) {
        // Albums with the same title repeat the same walk and get the same count, so duplicates
        // cost time but do not change the maximum.
        int count = reachableFrom(content, rec->getTitolo());
        largest = std::max(largest, count);
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    return reachableFrom(content, content.front().getTitolo());
}
