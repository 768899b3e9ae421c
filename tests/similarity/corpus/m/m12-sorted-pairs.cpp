/*
 * Sorts pairs built from the albums and reads the answers off the resulting runs, returning -1 for
 * an empty list. metodo3 and metodo4 both pass the edges from sortedEdges to dfsCount, which
 * relies on that order for its binary search and keeps its pending titles on a stack.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // (author, position) sorted: one run per author, positions ascending in the run
    vector<pair<string, int>> byAuthor;
    vector<int> prices;
    for (const Album& a : content) {
        // prices.size() is the position of the price added just below, so this push must come
        // first.
        byAuthor.push_back(make_pair(a.getAutore(), (int)prices.size()));
        prices.push_back(a.getPrezzo());
    }
    sort(byAuthor.begin(), byAuthor.end());
    int bestLen = 0, bestFirst = 0, bestSum = 0;
    size_t i = 0;
    while (i < byAuthor.size()) {
        size_t j = i;
        int sum = 0;
        while (j < byAuthor.size() && byAuthor[j].first == byAuthor[i].first) {
            sum += prices[byAuthor[j].second];
            j++;
        }
        int len = (int)(j - i), first = byAuthor[i].second;
        // Runs come in alphabetical order, so equal lengths are decided by the earlier list
        // position. With authors B, A, the run of A is seen first with position 1, then B wins
        // with position 0.
        if (len > bestLen || (len == bestLen && first < bestFirst)) {
            bestLen = len;
            bestFirst = first;
            bestSum = sum;
        }
        // j stopped at the first entry of another author, which is where the next run begins.
        i = j;
    }
    return bestSum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<pair<int, int>> priceKind;
    for (const Album& a : content) priceKind.push_back(make_pair(a.getPrezzo(), (int)a.getTipo()));
    sort(priceKind.begin(), priceKind.end());
    // Three prices 5, 7, 9 give index 1 and 7; adding 12 moves the index to 2 and gives 9.
    return priceKind[priceKind.size() / 2].first;
}

// edges (title, link) sorted by title: the links of a title are one run
static vector<pair<string, string>> sortedEdges(const list<Album>& albums) {
    vector<pair<string, string>> e;
    for (const Album& a : albums) e.push_back(make_pair(a.getTitolo(), a.getCollegamentoA()));
    sort(e.begin(), e.end());
    return e;
}

static int dfsCount(const vector<pair<string, string>>& e, const string& start) {
    // start is not marked up front, so it is counted only if some link returns to it.
    set<string> marked;
    vector<string> stack;
    stack.push_back(start);
    while (!stack.empty()) {
        string t = stack.back();
        stack.pop_back();
        size_t k = lower_bound(e.begin(), e.end(), make_pair(t, string())) - e.begin();
        for (; k < e.size() && e[k].first == t; k++) {
            // Marking before pushing keeps a link from being stacked twice, even when several
            // titles point to it.
            if (marked.count(e[k].second)) continue;
            marked.insert(e[k].second);
            stack.push_back(e[k].second);
        }
    }
    return (int)marked.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    vector<pair<string, string>> e = sortedEdges(content);
    int best = -1;
    // each run is one title: walk from each distinct title once
    for (size_t i = 0; i < e.size(); i++) {
        if (i > 0 && e[i].first == e[i - 1].first) continue;
        best = max(best, dfsCount(e, e[i].first));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return dfsCount(sortedEdges(content), content.front().getTitolo());
}
