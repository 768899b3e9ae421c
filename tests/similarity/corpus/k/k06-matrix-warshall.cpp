/*
 * Answers the album questions with plain vectors and hand-written loops. Authors and titles are
 * both turned into small numbers by linear search, so that tallies and reachability can be kept in
 * arrays indexed by those numbers. For the link questions a Closure is built from the whole list,
 * then queried row by row. Each call builds its own, so no result is kept between calls.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    // number the authors in order of first appearance
    vector<string> authors;
    // howMany and money run parallel to authors: the three must grow together, or an index would
    // point at different authors.
    vector<int> howMany;
    vector<int> money;
    for (list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        size_t id = 0;
        while (id < authors.size() && authors[id] != it->getAutore())
            ++id;
        if (id == authors.size()) {
            authors.push_back(it->getAutore());
            howMany.push_back(0);
            money.push_back(0);
        }
        howMany[id]++;
        money[id] += it->getPrezzo();
    }
    size_t winner = 0;
    // Only a strictly larger count replaces the winner, so on a tie the lower number, the author
    // met first, stays.
    for (size_t id = 1; id < authors.size(); ++id)
        if (howMany[id] > howMany[winner])
            winner = id;
    return money[winner];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    // insertion sort while reading the prices
    vector<int> sorted;
    for (list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        int p = it->getPrezzo();
        size_t pos = sorted.size();
        sorted.push_back(p);
        while (pos > 0 && sorted[pos - 1] > p) {
            sorted[pos] = sorted[pos - 1];
            --pos;
        }
        sorted[pos] = p;
    }
    // Picks the upper of the two middle prices for an even count: 5, 8, 9, 12 gives index 2, so 9.
    return sorted[sorted.size() / 2];
}

// Titles get numbers 0..m-1; path[i][j] ends up true when j can be reached
// from i through one or more links (Warshall).
struct Closure {
    vector<string> names;
    vector<vector<bool>> path;

    // Looks a title up and appends it when absent, so equal titles share one number. Once path is
    // built, pass only titles from the same list, since a late addition has no row.
    int number(const string& t) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == t)
                return (int)i;
        names.push_back(t);
        return (int)names.size() - 1;
    }

    explicit Closure(const list<Album>& albums) {
        vector<pair<int, int>> edges;
        for (list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
            int from = number(it->getTitolo());
            int to = number(it->getCollegamentoA());
            edges.push_back(make_pair(from, to));
        }
        size_t m = names.size();
        path.assign(m, vector<bool>(m, false));
        // Repeated links between the same two titles set the same cell, so they count once.
        for (size_t e = 0; e < edges.size(); ++e)
            path[edges[e].first][edges[e].second] = true;

        for (size_t k = 0; k < m; ++k)
            for (size_t i = 0; i < m; ++i)
                if (path[i][k])
                    for (size_t j = 0; j < m; ++j)
                        if (path[k][j])
                            path[i][j] = true;
    }

    // The cell path[i][i] is true only when some chain of links returns to i, so a start outside
    // any cycle is not counted. With 0->1, 1->2 and 2->1, row 0 holds 1 and 2 and gives 2.
    int rowCount(int i) const {
        int c = 0;
        for (size_t j = 0; j < path[i].size(); ++j)
            if (path[i][j])
                ++c;
        return c;
    }
};

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    Closure c(content);
    // Zero is a sufficient floor, because a title borne by an album has at least one link and so a
    // count of 1 or more.
    int best = 0;
    // only titles that some album bears are starting points
    for (list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
        int r = c.rowCount(c.number(it->getTitolo()));
        if (r > best)
            best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    Closure c(content);
    return c.rowCount(c.number(content.front().getTitolo()));
}
