/*
 * Computes the four album figures with standard containers and index loops. Authors are tallied in
 * parallel vectors, prices go through an insertion sort, and the link questions build a Closure,
 * whose constructor numbers the titles and fills the whole reachability matrix. After that, a
 * count of reachable titles is just the number of true cells in one row. An empty list gives -1
 * before any of this starts.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    vector<int> howMany;
    vector<int> money;
    vector<string> authors;
    for (list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        // A missing author yields authors.size(), which becomes a valid index once the three
        // vectors have grown together below.
        size_t id = find(authors.begin(), authors.end(), it->getAutore()) - authors.begin();
        if (id == authors.size()) {
            money.push_back(0);
            howMany.push_back(0);
            authors.push_back(it->getAutore());
        }
        money[id] += it->getPrezzo();
        howMany[id]++;
    }
    vector<int>::iterator winner = howMany.begin();
    // Starting at begin() + 1 is valid because the list is not empty. The strict comparison leaves
    // a tie with the author seen first.
    for (vector<int>::iterator h = howMany.begin() + 1; h != howMany.end(); ++h)
        if (*h > *winner)
            winner = h;
    return money[winner - howMany.begin()];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    deque<int> sorted;
    for (list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        int p = it->getPrezzo();
        size_t pos = sorted.size();
        sorted.push_back(p);
        // Shifts larger prices up one place: with 10, 30 and p = 20, the 30 moves to index 2 and
        // 20 lands at index 1.
        while (pos > 0 && sorted[pos - 1] > p) {
            sorted[pos] = sorted[pos - 1];
            --pos;
        }
        sorted[pos] = p;
    }
    return sorted[sorted.size() / 2];
}

// Titles numbered 0..m-1, path[i][j] true when j is reached from i in one
// or more links (Warshall on the adjacency matrix).
struct Closure {
    vector<string> names;
    deque<deque<bool>> path;

    // Adds an unknown title, so after construction it must be asked only for titles already
    // present: a new number would have no row in path.
    int number(const string& t) {
        vector<string>::iterator at = find(names.begin(), names.end(), t);
        if (at != names.end())
            return (int)(at - names.begin());
        names.push_back(t);
        return (int)names.size() - 1;
    }

    explicit Closure(const list<Album>& albums) {
        // Edges wait here because the matrix can be sized only once all titles have numbers.
        deque<pair<int, int>> edges;
        for (list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
            int from = number(it->getTitolo());
            edges.push_back(make_pair(from, number(it->getCollegamentoA())));
        }
        size_t m = names.size();
        path.assign(m, deque<bool>(m, false));
        for (deque<pair<int, int>>::iterator e = edges.begin(); e != edges.end(); ++e)
            path[e->first][e->second] = true;

        // k has to be the outermost loop, so that paths through titles below k are complete before
        // k is used. With 0->1 and 1->2, k = 1 sets path[0][2].
        for (size_t k = 0; k < m; ++k)
            for (size_t i = 0; i < m; ++i)
                if (path[i][k])
                    for (size_t j = 0; j < m; ++j)
                        if (path[k][j])
                            path[i][j] = true;
    }

    int rowCount(int i) const { return (int)count(path[i].begin(), path[i].end(), true); }
};

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    Closure c(content);
    return c.rowCount(c.number(content.front().getTitolo()));
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    Closure c(content);
    int best = 0;
    for (list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        best = max(best, c.rowCount(c.number(it->getTitolo())));
    return best;
}
