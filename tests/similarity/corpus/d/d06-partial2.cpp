/*
 * Computes the author total with standard algorithms, the median with a hand-written quicksort on
 * a deque, and the two reach counts on a hash map from title to links. metodo3 and metodo4 both
 * build that map with graphOf and pass it to reach, which counts the distinct titles found by a
 * recursive walk. All four give -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <numeric>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, int> n;
    // operator[] starts an unknown author at 0, so the first increment gives 1.
    for (auto& a : content) ++n[a.getAutore()];
    // max_element keeps the first of equals: the earliest album of a top author
    const auto who = std::max_element(content.begin(), content.end(), [&](const Album& x, const Album& y) {
                         return n[x.getAutore()] < n[y.getAutore()];
                     })->getAutore();
    // The initial 0 is an int, which also makes the running sum an int.
    return std::accumulate(content.begin(), content.end(), 0, [&](int s, const Album& a) {
        return a.getAutore() == who ? s + a.getPrezzo() : s;
    });
}

// Sorts costs[left..right], both ends included.
static void sortRange(std::deque<int>& costs, int left, int right) {
    if (left >= right) return;
    // Copied, not referenced: the swaps below may move another value into that position.
    const int middle = costs[(left + right) / 2];
    int lo = left;
    int hi = right;
    while (lo <= hi) {
        while (costs[lo] < middle) ++lo;
        while (costs[hi] > middle) --hi;
        if (lo <= hi) {
            std::swap(costs[lo], costs[hi]);
            ++lo;
            --hi;
        }
    }
    // hi has passed below lo, so the halves do not overlap; elements left between them equal
    // middle.
    sortRange(costs, left, hi);
    sortRange(costs, lo, right);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::deque<int> costs;
    for (const auto& a : content) costs.push_back(a.getPrezzo());
    sortRange(costs, 0, static_cast<int>(costs.size()) - 1);
    return costs[costs.size() / 2];
}

namespace {

using Graph = std::unordered_map<std::string, std::vector<std::string>>;

Graph graphOf(const std::list<Album>& c) {
    Graph g;
    // Albums with the same title add their links to one vector, repeats included; reach removes
    // the duplicates.
    for (const auto& a : c) g[a.getTitolo()].push_back(a.getCollegamentoA());
    return g;
}

int reach(const Graph& g, const std::string& s) {
    std::unordered_set<std::string> seen;
    // The lambda calls itself through the name go, which a plain auto variable would not allow
    // here.
    std::function<void(const std::string&)> go = [&](const std::string& t) {
        const auto it = g.find(t);
        if (it == g.end()) return;
        for (const auto& u : it->second)
            if (seen.insert(u).second) go(u);
    };
    // s is walked without entering seen, so it counts only if a link leads back to it.
    go(s);
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const auto g = graphOf(content);
    int r = -1;
    // The map's order is unspecified, but a maximum does not depend on it.
    for (const auto& e : g) r = std::max(r, reach(g, e.first));
    return r;
}

int ArchivioMusicale::metodo4() {
    // Only the chosen branch is evaluated, so front() is not called on an empty list.
    return content.empty() ? -1 : reach(graphOf(content), content.front().getTitolo());
}
