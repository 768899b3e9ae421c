/*
 * Answers four questions about the album list: total price of the author with the most albums,
 * middle price, and how many distinct titles links can reach, from the best starting title or from
 * the first album's. An empty list gives -1 throughout. metodo3 grows the reachable sets of all
 * titles together, while metodo4 searches outward from one title with a stack.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <string>
#include <vector>
using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    vector<string> a;
    vector<int> c, s;
    for (auto& x : content) {
        size_t i = 0;
        while (i < a.size() && a[i] != x.getAutore()) i++;
        if (i == a.size()) {
            a.push_back(x.getAutore());
            c.push_back(0);
            s.push_back(0);
        }
        c[i]++;
        s[i] += x.getPrezzo();
    }
    size_t b = 0;
    // Authors sit in order of first appearance, so the strict comparison lets the earlier one win
    // a tie: counts 2, 3, 3 pick index 1.
    for (size_t i = 1; i < a.size(); i++)
        if (c[i] > c[b]) b = i;
    return s[b];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // ordered container with repeats: walk to the middle one
    multiset<int> ordered;
    for (list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) ordered.insert(it->getPrezzo());
    // Four prices take two steps, which lands on the upper of the two middle ones.
    size_t steps = ordered.size() / 2;
    multiset<int>::const_iterator pick = ordered.begin();
    while (steps-- > 0) ++pick;
    return *pick;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    // r[t] = everything reachable from t; grow all of them together until nothing changes
    map<string, set<string>> r;
    for (auto& x : content) r[x.getTitolo()].insert(x.getCollegamentoA());
    bool changed = true;
    while (changed) {
        changed = false;
        for (auto& e : r) {
            // The copy fixes which titles this step expands; titles added meanwhile are expanded
            // in the next pass, which changed forces.
            vector<string> now(e.second.begin(), e.second.end());
            for (auto& t : now) {
                auto f = r.find(t);
                // A target that is no album's title still counts as reached but leads nowhere.
                if (f == r.end()) continue;
                for (auto& u : f->second)
                    if (e.second.insert(u).second) changed = true;
            }
        }
    }
    int m = 0;
    for (auto& e : r)
        if ((int)e.second.size() > m) m = e.second.size();
    return m;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    string first = content.front().getTitolo();
    // Holds link targets, so the starting title counts only if some link leads back to it.
    set<string> got;
    vector<string> todo{first};
    while (!todo.empty()) {
        string t = todo.back();
        todo.pop_back();
        for (auto& x : content)
            if (x.getTitolo() == t && got.insert(x.getCollegamentoA()).second) todo.push_back(x.getCollegamentoA());
    }
    return got.size();
}
