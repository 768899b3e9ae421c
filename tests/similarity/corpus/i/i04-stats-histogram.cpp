/*
 * Answers four questions about the albums in `content`, using ordered maps as histograms and as a
 * link table. collectAuthorStats feeds the choice of the most frequent author, whose prices are
 * then summed in a second pass. The two link questions build a title map with linksOf and count
 * titles with reachableCount, once per distinct title or once for the first album. An empty list
 * yields -1 before a helper runs.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <string>
#include <vector>

// Frequency of each author and the position where each author first appears.
struct AuthorStats {
    std::map<std::string, int> frequency;
    std::map<std::string, int> firstSeen;
};

static AuthorStats collectAuthorStats(const std::list<Album>& sample) {
    AuthorStats stats;
    int position = 0;
    for (const Album& album : sample) {
        const std::string author = album.getAutore();
        stats.frequency[author] += 1;
        if (stats.firstSeen.find(author) == stats.firstSeen.end()) {
            // Written only at the author's first album; later albums raise the frequency but leave
            // this position alone.
            stats.firstSeen[author] = position;
        }
        ++position;
    }
    return stats;
}

// Size of the set of titles at distance one or more from `origin`, found level by level.
static int reachableCount(const std::map<std::string, std::vector<std::string>>& links,
                          const std::string& origin) {
    // Doubles as the visited set: a title is entered when it is discovered, before it is expanded,
    // so a cycle of links cannot keep the loop going. The origin is left out and is counted only
    // when a link returns to it.
    std::map<std::string, int> distance;
    std::vector<std::string> level{origin};
    int depth = 0;
    while (!level.empty()) {
        ++depth;
        std::vector<std::string> nextLevel;
        for (const std::string& title : level) {
            const auto out = links.find(title);
            if (out == links.end()) continue;
            for (const std::string& target : out->second) {
                if (distance.count(target) == 0) {
                    distance[target] = depth;
                    nextLevel.push_back(target);
                }
            }
        }
        level.swap(nextLevel);
    }
    return static_cast<int>(distance.size());
}

static std::map<std::string, std::vector<std::string>> linksOf(const std::list<Album>& sample) {
    std::map<std::string, std::vector<std::string>> links;
    for (const Album& album : sample) {
        links[album.getTitolo()].push_back(album.getCollegamentoA());
    }
    return links;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const AuthorStats stats = collectAuthorStats(content);
    std::string mode;
    int modeFrequency = 0;
    int modeFirstSeen = 0;
    for (const auto& entry : stats.frequency) {
        const int seen = stats.firstSeen.at(entry.first);
        // With X first at position 0 and A at 1, both with two albums, the map offers A first; X
        // then replaces it because 0 < 1.
        if (entry.second > modeFrequency ||
            (entry.second == modeFrequency && seen < modeFirstSeen)) {
            mode = entry.first;
            modeFrequency = entry.second;
            modeFirstSeen = seen;
        }
    }
    int total = 0;
    for (const Album& album : content) {
        if (album.getAutore() == mode) total += album.getPrezzo();
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::map<int, int> histogram;
    for (const Album& album : content) histogram[album.getPrezzo()] += 1;
    // The value at rank n/2 is the first one whose cumulative frequency exceeds n/2.
    const int rank = static_cast<int>(content.size()) / 2;
    int cumulative = 0;
    for (const auto& bin : histogram) {
        cumulative += bin.second;
        // Prices 5, 5, 9 give rank 1; the bin for 5 already brings the count to 2, so 5 is
        // returned.
        if (cumulative > rank) return bin.first;
    }
    return histogram.rbegin()->first;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const auto links = linksOf(content);
    int largest = -1;
    // Keys are distinct titles, so albums with the same title cost one search, not several.
    for (const auto& node : links) {
        const int count = reachableCount(links, node.first);
        if (count > largest) largest = count;
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachableCount(linksOf(content), content.front().getTitolo());
}
