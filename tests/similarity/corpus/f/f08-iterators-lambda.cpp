/*
 * Answers four integer queries on the album list: the total price of the author with the most
 * albums, the middle price, the largest number of titles that links can reach from one album, and
 * that number for the first album. An empty list gives -1 in each. The two link queries share
 * closure, which fills names as it builds the matrix, so a row can only be read with the numbering
 * from the same call.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// Transitive closure of the link relation (Warshall): m[i][j] is true when j
// ends a chain of one or more links from i.
static vector<vector<bool>> closure(list<Album>& c, vector<string>& names) {
    // Node numbers: every title or link gets the index of its first appearance.
    auto indexOf = [&names](const string& s) {
        for (size_t i = 0; i < names.size(); i++)
            if (names[i] == s) return (int)i;
        names.push_back(s);
        return (int)names.size() - 1;
    };
    vector<pair<int, int>> edges;
    for (list<Album>::iterator a = c.begin(); a != c.end(); ++a) {
        // The title is numbered before the link, so the first album's title is node 0; metodo4
        // reads row 0 because of this.
        int from = indexOf(a->getTitolo());
        int to = indexOf(a->getCollegamentoA());
        edges.push_back(make_pair(from, to));
    }
    int n = names.size();
    vector<vector<bool>> m(n, vector<bool>(n, false));
    for (vector<pair<int, int>>::iterator e = edges.begin(); e != edges.end(); ++e) m[e->first][e->second] = true;
    // The middle node k has to be the outer loop. With A to B and B to C numbered 0, 1, 2, the
    // pass k = 1 finds m[0][1] and m[1][2] and sets m[0][2], so row 0 holds two.
    for (int k = 0; k < n; k++)
        for (int i = 0; i < n; i++)
            if (m[i][k])
                for (int j = 0; j < n; j++)
                    if (m[k][j]) m[i][j] = true;
    return m;
}

static int position(const vector<string>& names, const string& s) {
    for (size_t i = 0; i < names.size(); i++)
        if (names[i] == s) return i;
    return -1;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    vector<string> authors;
    vector<int> count, total;
    for (list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
        int k = position(authors, a->getAutore());
        if (k < 0) {
            // The three vectors grow together, keeping index k on the same author in each.
            authors.push_back(a->getAutore());
            count.push_back(0);
            total.push_back(0);
            k = authors.size() - 1;
        }
        count[k]++;
        total[k] += a->getPrezzo();
    }
    // authors are numbered in order of first appearance, so the first maximum wins
    int best = 0;
    for (size_t k = 1; k < count.size(); k++)
        if (count[k] > count[best]) best = k;
    return total[best];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    auto byPriceThenKind = [](const Album& x, const Album& y) {
        if (x.getPrezzo() != y.getPrezzo()) return x.getPrezzo() < y.getPrezzo();
        return x.getTipo() < y.getTipo();
    };
    // Sorting a copy leaves content in its own order, which metodo1 and metodo4 depend on.
    list<Album> copy = content;
    copy.sort(byPriceThenKind);
    list<Album>::iterator it = copy.begin();
    // An even count takes the upper middle: four albums give two steps, to the third price.
    for (size_t i = 0; i < copy.size() / 2; i++) it++;
    return it->getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    vector<string> names;
    vector<vector<bool>> m = closure(content, names);
    auto rowCount = [](const vector<bool>& row) {
        int c = 0;
        for (vector<bool>::const_iterator b = row.begin(); b != row.end(); ++b)
            if (*b) c++;
        return c;
    };
    int best = -1;
    for (list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
        // closure has numbered every title, so position finds it and never yields -1 here.
        int r = rowCount(m[position(names, a->getTitolo())]);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    vector<string> names;
    vector<vector<bool>> m = closure(content, names);
    int c = 0;
    for (vector<bool>::const_iterator b = m[0].begin(); b != m[0].end(); ++b)
        if (*b) c++;
    return c;
}
