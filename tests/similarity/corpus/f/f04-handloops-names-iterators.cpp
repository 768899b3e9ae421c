/*
 * Computes the four album results with hash containers and hand-written loops. Prices per author
 * go into a map of count and sum, and the median comes from a selection that stops halfway. For
 * the links, adjacency builds a multimap from title to target, and walk counts the distinct
 * targets reachable from one title.
 */
#include "ArchivioMusicale.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    unordered_map<string, pair<int, int>> stat;  // author -> {count, sum}
    for (auto it = content.begin(); it != content.end(); ++it) {
        auto& [n, tot] = stat[it->getAutore()];
        ++n, tot += it->getPrezzo();
    }
    string top;
    int hi = 0;
    // The second pass follows list order because hash map order is unspecified; strict > then
    // gives ties to the author listed first.
    for (auto it = content.begin(); it != content.end(); ++it)
        if (stat[it->getAutore()].first > hi) hi = stat[top = it->getAutore()].first;
    return stat[top].second;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> pr;
    for (auto it = content.begin(); it != content.end(); ++it) pr.push_back(it->getPrezzo());
    size_t k = pr.size() / 2;
    // select the k smallest into place, one minimum at a time
    for (size_t i = 0; i <= k; ++i) {
        size_t lo = i;
        for (size_t j = i + 1; j < pr.size(); ++j)
            if (pr[j] < pr[lo]) lo = j;
        swap(pr[i], pr[lo]);
    }
    return pr[k];
}

static int walk(const unordered_multimap<string, string>& adj, const string& src) {
    unordered_set<string> got;
    vector<string> stk{src};
    while (!stk.empty()) {
        // Copied because pop_back destroys the original string.
        auto cur = stk.back();
        stk.pop_back();
        for (auto [lo, hi] = adj.equal_range(cur); lo != hi; ++lo)
            if (got.insert(lo->second).second) stk.push_back(lo->second);
    }
    return got.size();
}

static unordered_multimap<string, string> adjacency(const list<Album>& albums) {
    unordered_multimap<string, string> adj;
    for (auto it = albums.begin(); it != albums.end(); ++it) adj.emplace(it->getTitolo(), it->getCollegamentoA());
    return adj;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto adj = adjacency(content);
    int best = -1;
    for (auto it = content.begin(); it != content.end(); ++it) {
        int here = walk(adj, it->getTitolo());
        if (here > best) best = here;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    // The temporary multimap lives until walk has returned, so passing it by reference is valid.
    return content.empty() ? -1 : walk(adjacency(content), content.front().getTitolo());
}
