/*
 * Answers four questions about the albums in content, each giving -1 when the list is empty: the
 * summed price of the author with the most albums, the middle price, the largest number of titles
 * that links can reach from one album's title, and that number for the first album. The first two
 * pass every album to a local struct and then ask it for the result. The last two build a
 * LinkGraphHelper from the list and walk its map.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <stack>
#include <string>
#include <vector>

typedef std::map<std::string, int> CountMap;
typedef std::map<std::string, std::vector<std::string> > AdjacencyMap;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    struct AuthorStatistics {
        CountMap albumCountMap;
        CountMap totalPriceMap;
        CountMap firstPositionMap;
        int position = 0;

        void record(const Album& album) {
            std::string authorName = album.getAutore();
            // Only an author's first album sets the position, so ties compare earliest
            // appearances.
            if (firstPositionMap.find(authorName) == firstPositionMap.end())
                firstPositionMap[authorName] = position;
            albumCountMap[authorName]++;
            totalPriceMap[authorName] += album.getPrezzo();
            position++;
        }

        // highest count; on equal count the smaller first position
        std::string leadingAuthor() const {
            std::string leader;
            // Any real count beats -1, so the first entry is taken without looking at
            // leaderPosition.
            int leaderCount = -1;
            int leaderPosition = 0;
            // The map runs in name order, not list order, so equal counts need the stored
            // position. For authors B, A, A, B both counts are 2; A is met first here, but B has
            // position 0 against 1 and replaces it.
            for (CountMap::const_iterator entry = albumCountMap.begin(); entry != albumCountMap.end();
                 ++entry) {
                int entryPosition = firstPositionMap.at(entry->first);
                if (entry->second > leaderCount ||
                    (entry->second == leaderCount && entryPosition < leaderPosition)) {
                    leader = entry->first;
                    leaderCount = entry->second;
                    leaderPosition = entryPosition;
                }
            }
            return leader;
        }
    };

    AuthorStatistics statistics;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        statistics.record(*it);
    return statistics.totalPriceMap[statistics.leadingAuthor()];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    struct PriceStatistics {
        std::map<int, int> priceFrequencyMap;
        int totalAlbums = 0;

        void record(int price) {
            priceFrequencyMap[price]++;
            totalAlbums++;
        }

        // walk the distinct prices in order until the running count passes n/2
        int priceAtRank(int rank) const {
            int runningCount = 0;
            for (std::map<int, int>::const_iterator entry = priceFrequencyMap.begin();
                 entry != priceFrequencyMap.end(); ++entry) {
                // Prices 5, 7, 7, 9 give rank 2: the count goes to 1, then to 3, so 7 is returned.
                runningCount += entry->second;
                if (runningCount > rank)
                    return entry->first;
            }
            // Reached only if rank is not below the number of recorded prices; n / 2 is below n
            // for any n of at least 1.
            return -1;
        }
    };

    PriceStatistics statistics;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        statistics.record(it->getPrezzo());
    return statistics.priceAtRank(statistics.totalAlbums / 2);
}

// Groups links by title, so a step of the walk is one lookup. Albums with the same title pool
// their links under one key.
struct LinkGraphHelper {
    AdjacencyMap adjacencyMap;

    explicit LinkGraphHelper(std::list<Album>& albums) {
        for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it)
            adjacencyMap[it->getTitolo()].push_back(it->getCollegamentoA());
    }

    // The start title is not marked beforehand, so it counts only when a link leads back to it: A
    // to B alone gives 1, while A to B and B to A gives 2.
    int reachableCount(const std::string& startTitle) const {
        CountMap visitedMap;
        std::stack<std::string> pendingStack;
        pendingStack.push(startTitle);
        while (!pendingStack.empty()) {
            std::string currentTitle = pendingStack.top();
            pendingStack.pop();
            AdjacencyMap::const_iterator found = adjacencyMap.find(currentTitle);
            // A link may name a title that no album has; it was counted when pushed and leads no
            // further.
            if (found == adjacencyMap.end())
                continue;
            for (size_t k = 0; k < found->second.size(); k++) {
                const std::string& nextTitle = found->second[k];
                // Marking at the push stops cycles from running for ever.
                if (visitedMap.count(nextTitle) == 0) {
                    visitedMap[nextTitle] = 1;
                    pendingStack.push(nextTitle);
                }
            }
        }
        return (int)visitedMap.size();
    }
};

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    LinkGraphHelper graphHelper(content);
    int maximumCount = -1;
    // One start per distinct title is enough, since albums sharing a title share their links.
    for (AdjacencyMap::const_iterator entry = graphHelper.adjacencyMap.begin();
         entry != graphHelper.adjacencyMap.end(); ++entry) {
        int count = graphHelper.reachableCount(entry->first);
        if (count > maximumCount)
            maximumCount = count;
    }
    return maximumCount;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    LinkGraphHelper graphHelper(content);
    return graphHelper.reachableCount(content.front().getTitolo());
}
