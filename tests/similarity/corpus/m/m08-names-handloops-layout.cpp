/*
 * Computes price and link figures over content, with -1 for an empty list, using handwritten loops
 * for the maximum, the selection and the set union. Artists are labelled with small numbers that
 * index the count and price vectors. For links, transitive repeatedly calls unite until no title's
 * set of reachable titles grows, and the callers read the set sizes.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <string>
#include <vector>
using namespace std;

// Artists numbered 0, 1, 2, ... as they first appear.
static vector<int> label(const list<Album>& X, int& m) {
    map<string, int> lab;
    vector<int> y;
    for (const Album& a : X) {
        auto r = lab.insert({a.getAutore(), (int)lab.size()});
        y.push_back(r.first->second);
    }
    m = (int)lab.size();
    return y;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    int m = 0;
    vector<int> y = label(content, m);
    vector<int> f(m, 0), w(m, 0);
    size_t j = 0;
    for (const Album& a : content) { f[y[j]] += 1; w[y[j]] += a.getPrezzo(); ++j; }
    // first maximum: the lowest label, the artist met first
    int arg = 0;
    // Starting from label 0 and replacing only on a strictly larger count keeps the lowest label
    // on a tie.
    for (int k = 1; k < m; k++) if (f[k] > f[arg]) arg = k;
    return w[arg];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> q;
    for (const Album& a : content) q.push_back(a.getPrezzo());
    // element of rank n/2: partition around a pivot until the rank falls on it
    size_t r = q.size() / 2, lo = 0, hi = q.size();
    // The rank r always lies in [lo, hi). E holds at least the pivot, so the range shrinks in each
    // round. For 30, 10, 20, 40 and r = 2, pivot 20 moves lo to 2, then pivot 40 moves hi to 3,
    // and q[2] = 30 is returned.
    while (hi - lo > 1) {
        int piv = q[lo + (hi - lo) / 2];
        vector<int> L, E, G;
        for (size_t k = lo; k < hi; k++) (q[k] < piv ? L : q[k] == piv ? E : G).push_back(q[k]);
        size_t k = lo;
        for (int v : L) q[k++] = v;
        for (int v : E) q[k++] = v;
        for (int v : G) q[k++] = v;
        if (r < lo + L.size()) hi = lo + L.size();
        else if (r < lo + L.size() + E.size()) return piv;
        else lo = lo + L.size() + E.size();
    }
    return q[r];
}

// A u B, both sorted, by the merge step
static set<string> unite(const set<string>& A, const set<string>& B) {
    set<string> C;
    auto a = A.begin(), b = B.begin();
    while (a != A.end() || b != B.end()) {
        // The end checks come first so that an exhausted iterator is not dereferenced. Elements
        // arrive in ascending order, which makes C.end() the right insertion hint.
        if (b == B.end() || (a != A.end() && *a < *b)) C.insert(C.end(), *a++);
        else if (a == A.end() || *b < *a) C.insert(C.end(), *b++);
        else { C.insert(C.end(), *a); ++a; ++b; }
    }
    return C;
}

// T(t) starts as the successors of t; T(t) := T(t) u T(u) over u in T(t) until stable
static map<string, set<string>> transitive(const list<Album>& X) {
    map<string, set<string>> T;
    for (const Album& a : X) { T[a.getTitolo()].insert(a.getCollegamentoA()); T[a.getCollegamentoA()]; }
    bool changed = true;
    while (changed) {
        changed = false;
        for (auto& t : T) {
            set<string> S = t.second;
            // u points into t.second, so the union is built in S and swapped in only after this
            // loop. T[u] adds no key, since each link target was entered above.
            for (const string& u : t.second) S = unite(S, T[u]);
            if (S.size() > t.second.size()) { t.second.swap(S); changed = true; }
        }
    }
    return T;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    map<string, set<string>> T = transitive(content);
    int top = -1;
    for (const Album& a : content) { int s = (int)T[a.getTitolo()].size(); if (s > top) top = s; }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    map<string, set<string>> T = transitive(content);
    return (int)T[content.front().getTitolo()].size();
}
