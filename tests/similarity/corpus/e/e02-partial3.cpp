/*
 * Answers four questions about the albums in content, each giving -1 for an empty list: the price
 * total of the author with most albums, the middle price, the most titles reachable over links
 * from one title, and the number reachable from the first album. metodo3 builds one link map and
 * runs bfsCount on it per distinct title, while metodo4 needs a single walk and scans the list
 * itself.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <unordered_map>
#include <set>
#include <queue>
#include <vector>

using namespace std;

// --- query 1: count every author with two loops over a copy
int ArchivioMusicale::metodo1() {
    if (content.size() == 0) return -1;
    vector<Album> all(content.begin(), content.end());
    int bestIdx = 0, bestN = 0;
    for (size_t i = 0; i < all.size(); i++) {
        int n = 0;
        for (size_t j = 0; j < all.size(); j++)
            if (all[j].getAutore() == all[i].getAutore()) n++;
        // The strict > leaves a tie with the author met first: for authors A, B, B, A both reach 2
        // and index 0 stays.
        if (n > bestN) { bestN = n; bestIdx = i; }
    }
    int s = 0;
    for (size_t j = 0; j < all.size(); j++)
        if (all[j].getAutore() == all[bestIdx].getAutore()) s += all[j].getPrezzo();
    return s;
}

// --- query 2: count how many prices are below each one
int ArchivioMusicale::metodo2() {
    if (content.size() == 0) return -1;
    vector<int> pr;
    for (list<Album>::iterator i = content.begin(); i != content.end(); i++) pr.push_back(i->getPrezzo());
    int half = pr.size() / 2;
    for (size_t i = 0; i < pr.size(); i++) {
        int less = 0, same = 0;
        for (size_t j = 0; j < pr.size(); j++) {
            if (pr[j] < pr[i]) less++;
            else if (pr[j] == pr[i]) same++;
        }
        // Equal prices fill the sorted positions from less to less + same - 1, so no sort is
        // needed. For 5, 3, 3, 9 half is 2, and 5 has less 2 and same 1, so 5 is returned.
        if (less <= half && half < less + same) return pr[i];
    }
    return -1;
}

typedef unordered_map<string, vector<string>> Graph;

static Graph makeGraph(const list<Album>& lst) {
    Graph g;
    for (list<Album>::const_iterator a = lst.begin(); a != lst.end(); ++a)
        g[a->getTitolo()].push_back(a->getCollegamentoA());
    return g;
}

static int bfsCount(const Graph& g, const string& root) {
    set<string> marked;
    queue<string> q;
    // The root is queued without being marked, so it counts only if a link leads back to it.
    q.push(root);
    while (!q.empty()) {
        string cur = q.front();
        q.pop();
        Graph::const_iterator hit = g.find(cur);
        if (hit != g.end())
            for (vector<string>::const_iterator n = hit->second.begin(); n != hit->second.end(); ++n)
                if (marked.insert(*n).second) q.push(*n);
    }
    return marked.size();
}

// --- query 3
int ArchivioMusicale::metodo3() {
    if (content.size() == 0) return -1;
    Graph g = makeGraph(content);
    int m = 0;
    for (Graph::const_iterator e = g.begin(); e != g.end(); ++e) {
        int c = bfsCount(g, e->first);
        if (m < c) m = c;
    }
    return m;
}

// --- query 4: recursive walk straight on the list
static void dfs(list<Album>& lst, string t, vector<string>& got) {
    for (list<Album>::iterator a = lst.begin(); a != lst.end(); a++) {
        if (a->getTitolo() != t) continue;
        string l = a->getCollegamentoA();
        bool known = false;
        for (size_t k = 0; k < got.size(); k++) if (got[k] == l) known = true;
        if (known) continue;
        // Recording l before the recursive call is what ends cycles, since a later visit finds it
        // known.
        got.push_back(l);
        dfs(lst, l, got);
    }
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) return -1;
    vector<string> got;
    dfs(content, content.front().getTitolo(), got);
    return got.size();
}
