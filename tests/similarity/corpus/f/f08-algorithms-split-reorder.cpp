/*
 * Treats titles and links as numbered nodes and precomputes which node can reach which, then reads
 * the link queries off the rows of a matrix. closure drives this: it numbers the nodes, sets the
 * direct links and lets warshall extend them to chains. The price query sorts a copy of the list,
 * and the author query reuses indexOf to number authors. All four queries return -1 on an empty
 * list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using namespace std;

static bool byPriceThenKind(const Album& x, const Album& y) {
    // Price decides first; the kind only orders albums of equal price, so it cannot change the
    // price metodo2 returns.
    if (x.getPrezzo() != y.getPrezzo()) return x.getPrezzo() < y.getPrezzo();
    return x.getTipo() < y.getTipo();
}

// Node numbers: every title or link gets the index of its first appearance.
static int indexOf(vector<string>& names, const string& s) {
    auto it = find(names.begin(), names.end(), s);
    if (it != names.end()) return distance(names.begin(), it);
    names.push_back(s);
    return names.size() - 1;
}

static vector<pair<int, int>> numberedLinks(list<Album>& c, vector<string>& names) {
    vector<pair<int, int>> edges;
    for (auto a : c) {
        // The title is numbered before the link, so the first album's title always becomes node 0,
        // which metodo4 depends on.
        int from = indexOf(names, a.getTitolo());
        int to = indexOf(names, a.getCollegamentoA());
        edges.push_back(make_pair(from, to));
    }
    return edges;
}

// Warshall: afterwards m[i][j] is true when j ends a chain of one or more links from i.
static void warshall(vector<vector<bool>>& m) {
    int n = m.size();
    // k must be the outermost loop. With A to B and B to C, the round for B joins both links and
    // marks A to C.
    for (int k = 0; k < n; k++)
        for (int i = 0; i < n; i++)
            if (m[i][k])
                for (int j = 0; j < n; j++)
                    if (m[k][j]) m[i][j] = true;
}

static vector<vector<bool>> closure(list<Album>& c, vector<string>& names) {
    vector<pair<int, int>> edges = numberedLinks(c, names);
    // Sized only after numberedLinks has filled names, so each edge index fits.
    vector<vector<bool>> m(names.size(), vector<bool>(names.size(), false));
    for (auto e : edges) m[e.first][e.second] = true;
    warshall(m);
    return m;
}

static int rowCount(const vector<bool>& row) { return count(row.begin(), row.end(), true); }

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Sorting a copy leaves the order of content alone, which the tie rule in metodo1 and the
    // first album in metodo4 rely on.
    list<Album> copy = content;
    copy.sort(byPriceThenKind);
    return next(copy.begin(), copy.size() / 2)->getPrezzo();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    vector<int> count, total;
    vector<string> authors;
    for (auto a : content) {
        int k = indexOf(authors, a.getAutore());
        // k equals the old size only when indexOf has just added the author, so both vectors grow
        // in step with authors.
        if (k == (int)count.size()) {
            total.push_back(0);
            count.push_back(0);
        }
        total[k] += a.getPrezzo();
        count[k]++;
    }
    // authors are numbered in order of first appearance, and max_element keeps the first maximum
    return total[distance(count.begin(), max_element(count.begin(), count.end()))];
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    vector<string> names;
    vector<vector<bool>> m = closure(content, names);
    return rowCount(m[0]);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    vector<string> names;
    vector<vector<bool>> m = closure(content, names);
    int best = -1;
    // Titles are already in names, so indexOf only looks them up and the index stays within m.
    for (auto a : content) best = max(best, rowCount(m[indexOf(names, a.getTitolo())]));
    return best;
}
