/*
 * Answers the archive queries from vectors copied out of the list: counting by pairwise
 * comparison, picking the middle of sorted prices, and following links. The two link queries use
 * separate walks, one over title-sorted pairs with a stack of pending titles, the other a plain
 * recursion over the albums. In both, a starting title counts only if some link leads back to it,
 * and -1 stands for an empty archive.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    vector<Album> a(content.begin(), content.end());
    int n = a.size();
    if (n == 0) return -1;
    int bestIdx = 0, bestCnt = 0;
    for (int i = 0; i < n; i++) {
        int cnt = 0;
        for (int j = 0; j < n; j++) cnt += a[j].getAutore() == a[i].getAutore();
        // An author's count is at least 1, so bestIdx is set at i = 0; equal counts later leave
        // the earlier album in place.
        if (cnt > bestCnt) {
            bestCnt = cnt;
            bestIdx = i;
        }
    }
    int tot = 0;
    for (int j = 0; j < n; j++)
        if (a[j].getAutore() == a[bestIdx].getAutore()) tot += a[j].getPrezzo();
    return tot;
}

int ArchivioMusicale::metodo2() {
    vector<Album> a(content.begin(), content.end());
    int n = a.size();
    if (n == 0) return -1;
    vector<int> pr(n);
    for (int i = 0; i < n; i++) pr[i] = a[i].getPrezzo();
    sort(pr.begin(), pr.end());
    // For four prices this is index 2, the upper of the two middle ones.
    return pr[n / 2];
}

// ---- query 3: links sorted by title, so each title's links are one run ----
static vector<pair<string, string>> runsOf(const list<Album>& lst) {
    vector<pair<string, string>> r;
    r.reserve(lst.size());
    for (const Album& x : lst) r.emplace_back(x.getTitolo(), x.getCollegamentoA());
    sort(r.begin(), r.end());
    return r;
}

static int fromTitle(const vector<pair<string, string>>& runs, const string& origin) {
    vector<string> got;  // sorted, for binary search
    vector<string> pending{origin};
    while (!pending.empty()) {
        string cur = pending.back();
        pending.pop_back();
        auto p = lower_bound(runs.begin(), runs.end(), cur,
                             [](const pair<string, string>& e, const string& t) { return e.first < t; });
        while (p != runs.end() && p->first == cur) {
            auto slot = lower_bound(got.begin(), got.end(), p->second);
            // slot is both the search result and the insertion point that keeps got sorted.
            if (!(slot != got.end() && *slot == p->second)) {
                got.insert(slot, p->second);
                pending.push_back(p->second);
            }
            ++p;
        }
    }
    return got.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto runs = runsOf(content);
    int most = -1;
    for (size_t i = 0; i < runs.size(); i++) {
        if (i > 0 && runs[i].first == runs[i - 1].first) continue;  // same title as before
        most = max(most, fromTitle(runs, runs[i].first));
    }
    return most;
}

// ---- query 4: marks reached titles in a vector of flags over the albums ----
static void mark(vector<Album>& a, const string& title, vector<string>& reached) {
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i].getTitolo() != title) continue;
        // to is a copy, so the recursive call's title stays valid when reached grows. It is
        // recorded before the recursion, which stops A to B to A from going round forever.
        string to = a[i].getCollegamentoA();
        if (find(reached.begin(), reached.end(), to) != reached.end()) continue;
        reached.push_back(to);
        mark(a, to, reached);
    }
}

int ArchivioMusicale::metodo4() {
    vector<Album> a(content.begin(), content.end());
    if (a.empty()) return -1;
    vector<string> reached;
    mark(a, a[0].getTitolo(), reached);
    return reached.size();
}
