/*
 * Works out four results from the album list, or -1 if it is empty. The first two use standard
 * containers directly: a multiset to count authors and a min-heap to reach the middle price. The
 * other two build a title graph and ask reachSize for the size of a reachable set, which comes
 * from the memo or from a recursive explore. In metodo3 the memo lives across all starts.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    multiset<string> authors;
    for (auto& a : content) authors.insert(a.getAutore());

    string who;
    size_t most = 0;
    for (auto& a : content) {
        size_t c = authors.count(a.getAutore());
        // Strict comparison keeps the earliest author in list order when counts are equal.
        if (c > most) { most = c; who = a.getAutore(); }
    }
    int tot = 0;
    for (auto& a : content) if (a.getAutore() == who) tot += a.getPrezzo();
    return tot;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    priority_queue<int, vector<int>, greater<int>> heap;  // smallest on top
    for (auto& a : content) heap.push(a.getPrezzo());
    // Dropping the n/2 smallest prices leaves the one at sorted position n/2 on top. With 10, 20,
    // 30, 40 two pops leave 30; with one album nothing is popped.
    for (size_t k = content.size() / 2; k > 0; --k) heap.pop();
    return heap.top();
}

// ------------------------------------------------------------------

using Graph = map<string, set<string>>;
using Memo = map<string, set<string>>;

static Graph graphFrom(const list<Album>& albums) {
    Graph g;
    for (auto& a : albums) g[a.getTitolo()].insert(a.getCollegamentoA());
    return g;
}

// fills `result`; returns false when the visit hit a node of this same visit
// that is not in the memo yet, because then `result` may miss part of a cycle
static bool explore(const string& node, const Graph& g, Memo& memo, set<string>& entered,
                    set<string>& result) {
    entered.insert(node);
    bool whole = true;
    auto edges = g.find(node);
    if (edges != g.end()) {
        for (auto& next : edges->second) {
            result.insert(next);
            auto cached = memo.find(next);
            if (cached != memo.end()) {
                result.insert(cached->second.begin(), cached->second.end());
                continue;
            }
            // This check follows the memo lookup on purpose: a node entered earlier in the visit
            // but already memoised has a full set and does not make the result partial.
            if (entered.count(next)) {
                whole = false;
                continue;
            }
            set<string> sub;
            // explore stands on the left of && so that it runs even when whole is already false;
            // the other way round, the remaining branches would be skipped and their titles lost.
            whole = explore(next, g, memo, entered, sub) && whole;
            result.insert(sub.begin(), sub.end());
        }
    }
    if (whole) memo[node] = result;
    return whole;
}

static int reachSize(const string& from, const Graph& g, Memo& memo) {
    auto cached = memo.find(from);
    if (cached == memo.end()) {
        set<string> entered, result;
        explore(from, g, memo, entered, result);
        // The outermost result covers the whole visit, so it is stored even when explore returned
        // false and memoised nothing for from.
        cached = memo.insert_or_assign(from, result).first;
    }
    return (int)cached->second.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Memo memo;
    Graph g = graphFrom(content);
    // Each title in the graph has at least one link, so the final value is at least 1.
    int best = 0;
    for (auto& entry : g) best = max(best, reachSize(entry.first, g, memo));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Memo memo;
    Graph g = graphFrom(content);
    return reachSize(content.front().getTitolo(), g, memo);
}
