/*
 * Works out price and link figures for the albums in `content`, with -1 as the answer for an empty
 * list. The price side finds the upper median with two heaps and sums the albums of the most
 * frequent author. The link side follows titles breadth-first through `bfsReach`, either from the
 * first album or from each different title to find the largest reach. Nothing is cached, so each
 * call reads the list afresh.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

using TitleSet = std::set<std::string>;
using MaxHeap = std::priority_queue<int>;
using MinHeap = std::priority_queue<int, std::vector<int>, std::greater<int>>;
using Rank = std::pair<std::pair<int, int>, std::string>;

// breadth-first walk; counts the titles put in `found`
static int bfsReach(const std::list<Album>& albums, const std::string& root) {
    std::queue<std::string> frontier;
    TitleSet found;
    frontier.push(root);
    while (!frontier.empty()) {
        std::string title = frontier.front();
        frontier.pop();
        for (const Album& a : albums) {
            // The order of the two tests matters: insert must run only for albums with the visited
            // title, or unrelated links would be counted. A link already in `found` is not queued
            // again, which ends the walk on cycles.
            if (a.getTitolo() != title || !found.insert(a.getCollegamentoA()).second) {
                continue;
            }
            frontier.push(a.getCollegamentoA());
        }
    }
    return static_cast<int>(found.size());
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        // two heaps: the min-heap holds the upper half and, if odd, one more
        MinHeap high;
        MaxHeap low;
        for (const Album& a : content) {
            const int p = a.getPrezzo();
            if (high.empty() || p < high.top()) {
                low.push(p);
            } else {
                high.push(p);
            }
            // At most one price has to move, since a single push can upset the balance by no more
            // than one. The first price goes to `low` and is moved at once to `high`, so
            // `high.top()` is valid from then on.
            if (low.size() <= high.size()) {
                if (high.size() > low.size() + 1) {
                    low.push(high.top());
                    high.pop();
                }
            } else {
                high.push(low.top());
                low.pop();
            }
        }
        return high.top();
    }
    return -1;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::map<std::string, std::pair<int, int>> tally;  // albums and first index per author
        int pos = 0;
        for (const Album& a : content) {
            // For a known author the insert changes nothing and returns the old entry, so the
            // first index is kept.
            auto ins = tally.insert({a.getAutore(), {0, pos}});
            ++pos;
            ++ins.first->second.first;
        }
        // negated count first, so that the best author is the set's first element
        std::set<Rank> ranking;
        // Authors with 2 albums from index 0 and 3 from index 1 become (-2, 0) and (-3, 1), and
        // the second sorts first. With equal counts the lower index wins.
        for (const auto& t : tally) ranking.insert({{-t.second.first, t.second.second}, t.first});
        const std::string winner = ranking.begin()->second;
        int sum = 0;
        for (const Album& a : content) {
            if (a.getAutore() != winner) {
                continue;
            }
            sum += a.getPrezzo();
        }
        return sum;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        return bfsReach(content, content.front().getTitolo());
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        int top = -1;
        TitleSet tried;
        for (const Album& a : content) {
            if (tried.insert(a.getTitolo()).second) {
                int r = bfsReach(content, a.getTitolo());
                if (r > top) top = r;
            }
        }
        return top;
    }
    return -1;
}
