/*
 * Solves the queries with ordered containers: a ranking set picks the leading author, two heaps
 * that meet at the middle give the median price, and a queue spreads out over links. Each works in
 * a single call on the album list and keeps no state between calls.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

static int bfsReach(const std::list<Album>& albums, const std::string& root) {
    std::set<std::string> found;
    std::queue<std::string> frontier;
    frontier.push(root);
    while (!frontier.empty()) {
        std::string title = frontier.front();
        frontier.pop();
        for (const Album& a : albums) {
            // The insert runs only for matching titles, and its result tells whether the link is
            // new, so each link is queued once.
            if (a.getTitolo() == title && found.insert(a.getCollegamentoA()).second) {
                frontier.push(a.getCollegamentoA());
            }
        }
    }
    return static_cast<int>(found.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, std::pair<int, int>> tally;  // author -> (albums, first position)
    int pos = 0;
    for (const Album& a : content) {
        // An existing author keeps its entry, and so its first position; only the count grows on
        // the next line.
        auto ins = tally.insert({a.getAutore(), {0, pos}});
        ++ins.first->second.first;
        ++pos;
    }
    // Ranked by most albums, then by earliest first album: the winner is the smallest pair.
    std::set<std::pair<std::pair<int, int>, std::string>> ranking;
    // Counts are negated so that more albums sort first. Pairs (-2, 0) and (-2, 1) tie on count,
    // and the earlier author wins.
    for (const auto& t : tally) ranking.insert({{-t.second.first, t.second.second}, t.first});
    const std::string winner = ranking.begin()->second;
    int sum = 0;
    for (const Album& a : content) {
        if (a.getAutore() == winner) sum += a.getPrezzo();
    }
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Lower half in a max-heap, upper half in a min-heap; the upper one keeps the extra price.
    std::priority_queue<int> low;
    std::priority_queue<int, std::vector<int>, std::greater<int>> high;
    for (const Album& a : content) {
        const int p = a.getPrezzo();
        if (!high.empty() && p >= high.top()) {
            high.push(p);
        } else {
            low.push(p);
        }
        // After each step high has as many prices as low or one more. Prices 5, 1, 9, 3 end with
        // 1, 3 in low and 5, 9 in high, so the top is 5.
        if (low.size() > high.size()) {
            high.push(low.top());
            low.pop();
        } else if (high.size() > low.size() + 1) {
            low.push(high.top());
            high.pop();
        }
    }
    return high.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::set<std::string> tried;
    int top = -1;
    for (const Album& a : content) {
        // The same title always reaches the same set, so repeats are skipped.
        if (!tried.insert(a.getTitolo()).second) continue;
        int r = bfsReach(content, a.getTitolo());
        if (r > top) top = r;
    }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return bfsReach(content, content.front().getTitolo());
}
