/*
 * Derives four values from the album list, each method returning -1 if there are no albums.
 * Authors and prices are tallied in ordered maps, and the chosen author's prices are summed in a
 * second pass. For links, adjacency gathers the targets of each title and bfsCount walks them
 * breadth first. metodo3 builds the map once and tries each distinct title, keeping the largest
 * count; metodo4 tries the first album's title alone.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

// metodo1: how many albums each author has, and where the author first shows up
int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, int> albumCount;
    std::map<std::string, int> firstIndex;
    int index = 0;
    for (const Album& album : content) {
        // The position recorded below is written only on the first meeting, so it stays the
        // author's earliest index.
        std::string who = album.getAutore();
        if (firstIndex.find(who) == firstIndex.end()) {
            firstIndex[who] = index;
        }
        albumCount[who] += 1;
        index += 1;
    }

    std::string chosen;
    int chosenCount = 0;
    int chosenIndex = 0;
    for (const auto& [who, count] : albumCount) {
        // The map is walked alphabetically, so ties need the recorded position. For one album by Z
        // followed by one by A, A is seen first with index 1, then Z replaces it with equal count
        // and index 0.
        bool better = count > chosenCount ||
                      (count == chosenCount && firstIndex[who] < chosenIndex);
        if (better) {
            chosen = who;
            chosenCount = count;
            chosenIndex = firstIndex[who];
        }
    }

    int sum = 0;
    for (const Album& album : content) {
        if (album.getAutore() == chosen) {
            sum += album.getPrezzo();
        }
    }
    return sum;
}

// metodo2: a histogram of prices; walking it in increasing price, the price at
// position n/2 is the one where the running count first goes past n/2
int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::map<int, int> histogram;
    for (const Album& album : content) {
        histogram[album.getPrezzo()]++;
    }
    // The test against half is strict: with one album half is 0 and the first bar, with count 1,
    // already passes it.
    const int half = static_cast<int>(content.size()) / 2;
    int running = 0;
    for (const auto& [price, howMany] : histogram) {
        running += howMany;
        if (running > half) {
            return price;
        }
    }
    return -1;  // not reached: the counts add up to n
}

static std::map<std::string, std::vector<std::string>> adjacency(const std::list<Album>& albums) {
    // Albums with the same title pool their links under one key, so a walk follows the links of
    // all of them.
    std::map<std::string, std::vector<std::string>> out;
    for (const Album& album : albums) {
        out[album.getTitolo()].push_back(album.getCollegamentoA());
    }
    return out;
}

static int bfsCount(const std::map<std::string, std::vector<std::string>>& adj,
                    const std::string& from) {
    std::unordered_set<std::string> visited;
    std::queue<std::string> frontier;
    frontier.push(from);
    while (!frontier.empty()) {
        // Copied out because pop destroys the front element, and the name is still needed for the
        // lookup.
        std::string here = frontier.front();
        frontier.pop();
        auto found = adj.find(here);
        if (found == adj.end()) {
            continue;
        }
        for (const std::string& there : found->second) {
            // insert reports whether the title is new; queueing new ones alone ends the walk on
            // cycles and counts each title once. The start is not in visited beforehand, so it
            // counts only when linked to.
            if (visited.insert(there).second) {
                frontier.push(there);
            }
        }
    }
    return static_cast<int>(visited.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    auto adj = adjacency(content);
    std::set<std::string> tried;
    int maximum = 0;
    for (const Album& album : content) {
        std::string title = album.getTitolo();
        if (!tried.insert(title).second) {
            continue;
        }
        int reached = bfsCount(adj, title);
        if (reached > maximum) {
            maximum = reached;
        }
    }
    return maximum;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return bfsCount(adjacency(content), content.front().getTitolo());
}
