/*
 * Answers four queries on `content`, using ordered maps as counters and indexes and giving -1 for
 * an empty list. The author and price queries each feed the albums to a local struct and then ask
 * it for the winner or the middle value. metodo3 and metodo4 both go through linkAnswer, which
 * builds a TitleLinksHelper and runs its recursive visit from one title or from all of them.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <string>
#include <vector>

typedef std::map<std::string, int> CounterMap;
typedef std::map<std::string, std::vector<std::string> > LinksMap;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    struct ArtistStats {
        CounterMap recordCountMap;
        CounterMap priceSumMap;
        CounterMap firstSlotMap;
        int slot = 0;

        void record(const Album& disc) {
            std::string artistName = disc.getAutore();
            // The slot must be stored just once: a later album by the same artist would otherwise
            // overwrite the first position that settles ties.
            if (firstSlotMap.find(artistName) == firstSlotMap.end())
                firstSlotMap[artistName] = slot;
            recordCountMap[artistName]++;
            priceSumMap[artistName] += disc.getPrezzo();
            slot++;
        }

        std::string winningArtist() const {
            std::string winner;
            // Starts below any real count, so the first row is always taken and winnerSlot gets a
            // real value before a tie is compared.
            int winnerCount = -1;
            int winnerSlot = 0;
            for (CounterMap::const_iterator row = recordCountMap.begin(); row != recordCountMap.end();
                 ++row) {
                int rowSlot = firstSlotMap.at(row->first);
                // The map is sorted by name, so equal counts are decided by the lower slot,
                // meaning the artist listed first in `content`.
                if (row->second > winnerCount || (row->second == winnerCount && rowSlot < winnerSlot)) {
                    winner = row->first;
                    winnerCount = row->second;
                    winnerSlot = rowSlot;
                }
            }
            return winner;
        }
    };

    ArtistStats stats;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        stats.record(*it);
    return stats.priceSumMap[stats.winningArtist()];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    struct PriceCounter {
        std::map<int, int> frequencyMap;
        int numberOfAlbums = 0;

        void record(int amount) {
            frequencyMap[amount]++;
            numberOfAlbums++;
        }

        int amountAtRank(int rank) const {
            int running = 0;
            for (std::map<int, int>::const_iterator row = frequencyMap.begin();
                 row != frequencyMap.end(); ++row) {
                // `running` is the number of albums priced at or below this row. For 10, 10, 10,
                // 40 the rank is 2, and the first row already gives 3, so 10 is the answer.
                running += row->second;
                if (running > rank)
                    return row->first;
            }
            return -1;
        }
    };

    PriceCounter counter;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        counter.record(it->getPrezzo());
    return counter.amountAtRank(counter.numberOfAlbums / 2);
}

struct TitleLinksHelper {
    LinksMap linksMap;

    explicit TitleLinksHelper(std::list<Album>& discs) {
        for (std::list<Album>::iterator it = discs.begin(); it != discs.end(); ++it)
            linksMap[it->getTitolo()].push_back(it->getCollegamentoA());
    }

    // depth first by recursion; every title enters visitedMap once
    void visit(const std::string& currentTitle, CounterMap& visitedMap) const {
        LinksMap::const_iterator found = linksMap.find(currentTitle);
        if (found == linksMap.end())
            return;
        for (size_t k = 0; k < found->second.size(); k++) {
            const std::string& nextTitle = found->second[k];
            if (visitedMap.count(nextTitle) == 0) {
                // Marked before the call so that a cycle stops: with A->B and B->A, visiting A
                // marks B, then A, and the second visit to A finds B marked. The result is 2.
                visitedMap[nextTitle] = 1;
                visit(nextTitle, visitedMap);
            }
        }
    }

    int reachableFrom(const std::string& startTitle) const {
        // A fresh map per start title keeps one walk's marks from hiding titles in the next. The
        // start is not marked, so it counts only when linked to.
        CounterMap visitedMap;
        visit(startTitle, visitedMap);
        return (int)visitedMap.size();
    }
};

// metodo3 and metodo4 in one: firstOnly asks only for the first album's title
static int linkAnswer(std::list<Album>& discs, bool firstOnly) {
    if (discs.empty())
        return -1;
    TitleLinksHelper helper(discs);
    if (firstOnly)
        return helper.reachableFrom(discs.front().getTitolo());
    int maximumReach = -1;
    // The rows are the distinct album titles, so the maximum covers all albums while a repeated
    // title costs one walk.
    for (LinksMap::const_iterator row = helper.linksMap.begin(); row != helper.linksMap.end(); ++row) {
        int reach = helper.reachableFrom(row->first);
        if (reach > maximumReach)
            maximumReach = reach;
    }
    return maximumReach;
}

int ArchivioMusicale::metodo3() { return linkAnswer(content, false); }

int ArchivioMusicale::metodo4() { return linkAnswer(content, true); }
