/*
 * Replaces authors and titles by their index in a sorted list without repeats, then works on plain
 * vectors. metodo1 ranks authors by album count and returns the winner's price sum, and metodo2
 * returns the upper median price. metodo3 and metodo4 build a LinkGraph and count the titles
 * reachable from each album or from the first one. An empty list gives -1 before any of this
 * starts.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <list>
#include <queue>
#include <string>
#include <utility>
#include <vector>

using namespace std;

// position of s among the sorted keys
static int position(const vector<string>& sortedKeys, const string& s) {
    // The result is a valid index only for a string that is among the keys; callers look up
    // strings the keys were built from.
    return int(lower_bound(sortedKeys.begin(), sortedKeys.end(), s) - sortedKeys.begin());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    vector<string> writers, distinct;
    vector<long long> cost;
    for (list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
        writers.push_back(a->getAutore());
        cost.push_back(a->getPrezzo());
    }
    distinct = writers;
    sort(distinct.begin(), distinct.end());
    distinct.erase(unique(distinct.begin(), distinct.end()), distinct.end());
    int d = (int)distinct.size(), total = (int)writers.size();
    // score = (albums, minus the first row), so the largest pair is the winner
    vector<pair<int, int>> score(d, pair<int, int>(0, 0));
    vector<long long> money(d, 0);
    for (int r = 0; r < total; ++r) {
        int w = position(distinct, writers[r]);
        // A count of 0 marks the author's first row. For authors B, A, B, A the scores are (2, 0)
        // for B and (2, -1) for A, so the tie goes to B, who came first.
        if (score[w].first == 0) score[w].second = -r;
        score[w].first++;
        money[w] += cost[r];
    }
    int winner = int(max_element(score.begin(), score.end()) - score.begin());
    return (int)money[winner];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<long long> cost;
    for (list<Album>::iterator a = content.begin(); a != content.end(); ++a) cost.push_back(a->getPrezzo());
    sort(cost.begin(), cost.end());
    return (int)cost[(int)cost.size() / 2];
}

// titles turned into numbers, arcs deduplicated, breadth-first from one number
struct LinkGraph {
    vector<string> names;
    vector<vector<int>> out;

    LinkGraph(list<Album>& albums) {
        vector<pair<string, string>> arcs;
        for (list<Album>::iterator a = albums.begin(); a != albums.end(); ++a)
            arcs.push_back(make_pair(a->getTitolo(), a->getCollegamentoA()));
        for (size_t i = 0; i < arcs.size(); ++i) {
            names.push_back(arcs[i].first);
            names.push_back(arcs[i].second);
        }
        sort(names.begin(), names.end());
        // names must be final before position is used, because a later insertion would shift the
        // numbers.
        names.erase(unique(names.begin(), names.end()), names.end());
        vector<pair<int, int>> numbered;
        for (size_t i = 0; i < arcs.size(); ++i)
            numbered.push_back(pair<int, int>(position(names, arcs[i].first), position(names, arcs[i].second)));
        sort(numbered.begin(), numbered.end());
        // Albums repeating the same title and link would otherwise add the same arc twice.
        numbered.erase(unique(numbered.begin(), numbered.end()), numbered.end());
        out.assign(names.size(), vector<int>());
        for (size_t i = 0; i < numbered.size(); ++i) out[numbered[i].first].push_back(numbered[i].second);
    }

    // Counts the nodes reached by one or more arcs. The start is queued unmarked, so it is counted
    // only if an arc leads back to it.
    int reach(int from) {
        vector<char> marked(names.size(), 0);
        queue<int> line;
        line.push(from);
        int found = 0;
        while (!line.empty()) {
            int cur = line.front();
            line.pop();
            for (size_t j = 0; j < out[cur].size(); ++j) {
                int nxt = out[cur][j];
                if (!marked[nxt]) {
                    // Marking on discovery, not on removal from the queue, keeps a node from being
                    // counted twice.
                    marked[nxt] = 1;
                    found++;
                    line.push(nxt);
                }
            }
        }
        return found;
    }
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    LinkGraph g(content);
    // The -1 never survives, since there is at least one album and reach returns 0 or more.
    int answer = -1;
    for (list<Album>::iterator a = content.begin(); a != content.end(); ++a)
        answer = max(answer, g.reach(position(g.names, a->getTitolo())));
    return answer;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    LinkGraph g(content);
    return g.reach(position(g.names, content.front().getTitolo()));
}
