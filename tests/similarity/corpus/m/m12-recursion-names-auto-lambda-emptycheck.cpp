/*
 * Answers four album queries by sorting pairs so that equal keys sit side by side. Authors become
 * runs that can be measured in one pass, and titles become runs of links that countFrom finds by
 * binary search and follows recursively. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        // (artist, index) in order: each artist is a run, indices ascending inside it
        vector<pair<string, int>> runs;
        vector<int> cost;
        for (const auto& a : content) {
            runs.push_back(make_pair(a.getAutore(), (int)cost.size()));
            cost.push_back(a.getPrezzo());
        }
        sort(runs.begin(), runs.end());
        int topLen = 0, topStart = 0, topTotal = 0;
        for (size_t lo = 0; lo < runs.size();) {
            size_t hi = lo;
            int total = 0;
            for (; hi < runs.size() && runs[hi].first == runs[lo].first; hi++) total += cost[runs[hi].second];
            auto len = (int)(hi - lo);
            auto start = runs[lo].second;
            // Runs arrive in author order, not list order, so a tie is settled by the smaller
            // first index. For authors Z, A, A, Z, the run of A sets length 2 and start 1, then Z
            // replaces it with start 0.
            if (len > topLen || (len == topLen && start < topStart)) {
                topLen = len;
                topStart = start;
                topTotal = total;
            }
            lo = hi;
        }
        return topTotal;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        vector<pair<int, int>> pk;
        for (const auto& a : content) pk.push_back(make_pair(a.getPrezzo(), (int)a.getTipo()));
        sort(pk.begin(), pk.end());
        // The kind only orders equal prices, so it does not change the price returned here.
        return pk[pk.size() / 2].first;
    }
    return -1;
}

static vector<pair<string, string>> arcsOf(const list<Album>& albums) {
    vector<pair<string, string>> arcs;
    for (const auto& a : albums) arcs.push_back(make_pair(a.getTitolo(), a.getCollegamentoA()));
    sort(arcs.begin(), arcs.end());
    return arcs;
}

static int countFrom(const vector<pair<string, string>>& arcs, const string& origin) {
    set<string> done;
    // The lambda calls itself by name, which needs a declared function type rather than auto.
    function<void(const string&)> visit = [&](const string& t) {
        // arcs must be sorted, as arcsOf leaves it, for this to land on the first arc of t.
        auto k = lower_bound(arcs.begin(), arcs.end(), make_pair(t, string()));
        // Recursing only on a newly inserted link ends cycles; depth grows with the chain of new
        // titles.
        for (; k != arcs.end() && k->first == t; ++k)
            if (done.insert(k->second).second) visit(k->second);
    };
    visit(origin);
    return (int)done.size();
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        auto arcs = arcsOf(content);
        int top = -1;
        for (size_t k = 0; k < arcs.size(); k++) {
            // Equal titles are neighbours after the sort, so comparing with the previous arc skips
            // repeated starts.
            if (k > 0 && arcs[k].first == arcs[k - 1].first) continue;
            top = max(top, countFrom(arcs, arcs[k].first));
        }
        return top;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) return countFrom(arcsOf(content), content.front().getTitolo());
    return -1;
}
