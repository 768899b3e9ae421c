/*
 * Answers four questions about the album list, each giving -1 when it is empty: the summed price
 * of the author with the most albums, the middle price, and how many distinct link targets can be
 * reached from the best title or from the first album's title. The two link questions turn the
 * list into a title-to-link multimap and search it breadth first with a queue and a set.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    // the author with the most albums; on equal counts the one met first stays
    std::string leadingAuthor = "";
    // Below any real count, so the first album takes the lead at once.
    int leadingAlbumCount = -1;
    for (std::list<Album>::const_iterator outer = content.begin(); outer != content.end(); ++outer) {
        int albumsOfThisOne = 0;
        for (std::list<Album>::const_iterator inner = content.begin(); inner != content.end(); ++inner) {
            if (inner->getAutore() == outer->getAutore()) {
                albumsOfThisOne = albumsOfThisOne + 1;
            }
        }
        if (albumsOfThisOne > leadingAlbumCount) {
            leadingAlbumCount = albumsOfThisOne;
            leadingAuthor = outer->getAutore();
        }
    }
    int priceSum = 0;
    std::list<Album>::const_iterator walker = content.begin();
    while (walker != content.end()) {
        if (walker->getAutore() == leadingAuthor) priceSum += walker->getPrezzo();
        ++walker;
    }
    return priceSum;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    // insertion: every new price slides left past the bigger ones
    std::vector<int> orderedPrices;
    for (std::list<Album>::const_iterator outer = content.begin(); outer != content.end(); ++outer) {
        int incoming = outer->getPrezzo();
        orderedPrices.push_back(incoming);
        // For prices 5, 3, 4 the vector goes 5, then 3 5, then 3 4 5: each newcomer stops at the
        // first price not above it.
        int hole = (int)orderedPrices.size() - 1;
        while (hole > 0 && orderedPrices[hole - 1] > incoming) {
            orderedPrices[hole] = orderedPrices[hole - 1];
            hole = hole - 1;
        }
        orderedPrices[hole] = incoming;
    }
    // Upper middle for even sizes: 4 prices give index 2, the third smallest.
    return orderedPrices[(int)orderedPrices.size() / 2];
}

// title -> every link that leaves it
static std::multimap<std::string, std::string> linkTable(const std::list<Album>& albums) {
    std::multimap<std::string, std::string> table;
    // Albums sharing a title each add an entry, so one title can have several links.
    for (const Album& album : albums) table.insert({album.getTitolo(), album.getCollegamentoA()});
    return table;
}

static int levelsFrom(const std::multimap<std::string, std::string>& table, const std::string& first) {
    // The start title is not entered here, so it counts only when a link leads back to it: A to B
    // and B to A gives 2, while A to B alone gives 1.
    std::set<std::string> met;
    std::queue<std::string> waitingLine;
    waitingLine.push(first);
    while (!waitingLine.empty()) {
        auto bounds = table.equal_range(waitingLine.front());
        waitingLine.pop();
        for (auto link = bounds.first; link != bounds.second; ++link) {
            if (met.count(link->second)) continue;
            // Marked before it is queued, so each target is queued once and a cycle of links comes
            // to an end.
            met.insert(link->second);
            waitingLine.push(link->second);
        }
    }
    return static_cast<int>(met.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const auto table = linkTable(content);
    int widest = -1;
    // upper_bound jumps past the entries with the same title, so each distinct title is walked
    // once.
    for (auto entry = table.begin(); entry != table.end(); entry = table.upper_bound(entry->first)) {
        const int size = levelsFrom(table, entry->first);
        if (size > widest) widest = size;
    }
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return levelsFrom(linkTable(content), content.front().getTitolo());
}
