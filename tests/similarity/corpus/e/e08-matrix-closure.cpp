/*
 * Runs the album queries, with the two about links reading rows of a reachability matrix built by
 * a constructor. Each link query builds its own matrix from the current list, so no result goes
 * stale when the list changes. The other two tally albums per author and step to the middle of the
 * sorted prices.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Numbers every title and link, fills the adjacency matrix and closes it
// (Warshall): reach[i][j] is true when a chain of one or more links goes
// from i to j.
struct Closure {
    std::map<std::string, int> id;
    std::vector<std::vector<bool>> reach;

    explicit Closure(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            number(a.getTitolo());
            number(a.getCollegamentoA());
        }
        const size_t n = id.size();
        reach.assign(n, std::vector<bool>(n, false));
        for (const Album& a : albums) {
            reach[id[a.getTitolo()]][id[a.getCollegamentoA()]] = true;
        }
        // With links A to B and B to C, the pass for k = B finds reach[A][B] and reach[B][C] and
        // sets reach[A][C].
        for (size_t k = 0; k < n; ++k)
            for (size_t i = 0; i < n; ++i)
                if (reach[i][k])
                    for (size_t j = 0; j < n; ++j)
                        if (reach[k][j]) reach[i][j] = true;
    }

    // Leaves a known title's id alone, so repeated titles and links share one row and column.
    void number(const std::string& title) {
        if (id.find(title) == id.end()) {
            int next = static_cast<int>(id.size());
            id[title] = next;
        }
    }

    // Expects a title the constructor has numbered, because id[title] inserts missing keys with id
    // 0. The title counts itself only when a cycle leads back to it.
    int rowCount(const std::string& title) {
        int n = 0;
        for (bool b : reach[id[title]]) n += b ? 1 : 0;
        return n;
    }
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> count;
    std::vector<std::string> order;  // authors by first album
    for (const Album& a : content) {
        // The old count is zero just on an author's first album, so order gets each author once.
        if (count[a.getAutore()]++ == 0) order.push_back(a.getAutore());
    }
    std::string top = order[0];
    for (const std::string& author : order)
        if (count[author] > count[top]) top = author;
    int sum = 0;
    for (const Album& a : content)
        if (a.getAutore() == top) sum += a.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> prices;
    for (const Album& a : content) prices.insert(a.getPrezzo());
    std::multiset<int>::iterator it = prices.begin();
    // Steps over half the prices, rounded down: for 1, 2, 3, 4 it stops at 3.
    for (size_t i = 0; i < prices.size() / 2; ++i) ++it;
    return *it;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Closure c(content);
    int best = -1;
    for (const Album& a : content) {
        int r = c.rowCount(a.getTitolo());
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Closure c(content);
    return c.rowCount(content.front().getTitolo());
}
