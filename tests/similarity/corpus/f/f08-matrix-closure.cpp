/*
 * Computes four figures from the album list, with -1 for an empty one: the price total of the most
 * frequent author, the middle price, and the count of titles reachable by links, as a maximum over
 * the albums and for the first album. indexOf both looks up and adds strings, and serves authors
 * as well as titles. closure turns the links into a matrix whose rows rowCount adds up.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// Node numbers: every title or link gets the index of its first appearance.
static int indexOf(vector<string>& names, const string& s) {
    for (size_t i = 0; i < names.size(); i++)
        if (names[i] == s) return i;
    names.push_back(s);
    return names.size() - 1;
}

// Transitive closure of the link relation (Warshall): m[i][j] is true when j
// ends a chain of one or more links from i.
static vector<vector<bool>> closure(list<Album>& c, vector<string>& names) {
    vector<pair<int, int>> edges;
    for (auto a : c) {
        // Two separate statements fix the order: the first album's title becomes node 0, the row
        // that metodo4 counts.
        int from = indexOf(names, a.getTitolo());
        int to = indexOf(names, a.getCollegamentoA());
        edges.push_back(make_pair(from, to));
    }
    int n = names.size();
    vector<vector<bool>> m(n, vector<bool>(n, false));
    // Albums with the same title share a row, so their links are merged.
    for (auto e : edges) m[e.first][e.second] = true;
    for (int k = 0; k < n; k++)
        for (int i = 0; i < n; i++)
            if (m[i][k])
                for (int j = 0; j < n; j++)
                    if (m[k][j]) m[i][j] = true;
    return m;
}

static int rowCount(const vector<bool>& row) {
    int c = 0;
    for (bool b : row)
        if (b) c++;
    return c;
}

static bool byPriceThenKind(const Album& x, const Album& y) {
    // Kind only orders albums of equal price, so it does not change the price metodo2 returns.
    if (x.getPrezzo() != y.getPrezzo()) return x.getPrezzo() < y.getPrezzo();
    return x.getTipo() < y.getTipo();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    vector<string> authors;
    vector<int> count, total;
    for (auto a : content) {
        int k = indexOf(authors, a.getAutore());
        // An index equal to the old size means indexOf has just added this author, so the counters
        // must grow before they are used.
        if (k == (int)count.size()) {
            count.push_back(0);
            total.push_back(0);
        }
        count[k]++;
        total[k] += a.getPrezzo();
    }
    // authors are numbered in order of first appearance, so the first maximum wins
    int best = 0;
    for (size_t k = 1; k < count.size(); k++)
        if (count[k] > count[best]) best = k;
    return total[best];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    list<Album> copy = content;
    copy.sort(byPriceThenKind);
    auto it = copy.begin();
    for (size_t i = 0; i < copy.size() / 2; i++) it++;
    return it->getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    vector<string> names;
    vector<vector<bool>> m = closure(content, names);
    int best = -1;
    for (auto a : content) {
        // Here indexOf only looks up: closure has already added every title, so the index stays
        // within the matrix.
        int r = rowCount(m[indexOf(names, a.getTitolo())]);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    vector<string> names;
    vector<vector<bool>> m = closure(content, names);
    return rowCount(m[0]);
}
