/*
 * Answers four queries over the album list, each giving -1 when the list is empty. Albums are read
 * as a graph with an arc from title to link target: closure numbers the names and fills a
 * reachability grid, and metodo3 and metodo4 count the set cells in a title's row. The same
 * numbering helper groups albums by author for metodo1, while metodo2 finds the price at sorted
 * position n/2 without sorting. Grid indices only make sense with the table that closure filled,
 * so both must be kept together.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <vector>

typedef std::vector<std::vector<char>> Grid;

// number of a name in the table, appended when it is not there yet
static int slot(std::vector<std::string>& table, const std::string& name) {
    std::vector<std::string>::iterator at = std::find(table.begin(), table.end(), name);
    if (at == table.end()) {
        table.push_back(name);
        // push_back may have invalidated `at`, so the new index is taken from the size.
        return (int)table.size() - 1;
    }
    return (int)(at - table.begin());
}

static int rowCount(const Grid& G, int row) {
    return (int)std::count(G[row].begin(), G[row].end(), 1);
}

// G[i][j] = 1 when j is reached from i by one or more links (Warshall).
static Grid closure(const std::list<Album>& albums, std::vector<std::string>& table) {
    std::vector<int> src, dst;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        src.push_back(slot(table, it->getTitolo()));
        dst.push_back(slot(table, it->getCollegamentoA()));
    }
    // Read only once both ends of every link are numbered, so each index in src and dst fits the
    // grid.
    int n = (int)table.size();
    Grid G(n, std::vector<char>(n, 0));
    for (std::vector<int>::iterator s = src.begin(), d = dst.begin(); s != src.end(); ++s, ++d)
        G[*s][*d] = 1;

    // k must stay the outermost loop. With A->B and B->C numbered 0, 1, 2, round k=1 sees G[0][1]
    // and G[1][2] and sets G[0][2].
    for (int k = 0; k < n; k++)
        for (int i = 0; i < n; i++)
            if (G[i][k])
                for (int j = 0; j < n; j++)
                    if (G[k][j])
                        G[i][j] = 1;
    return G;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        std::vector<std::string> table;
        Grid G = closure(content, table);
        // closure has already entered this title, so slot only looks it up and the row exists.
        return rowCount(G, slot(table, content.front().getTitolo()));
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        std::vector<std::string> table;
        Grid G = closure(content, table);
        std::vector<int> counts;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
            counts.push_back(rowCount(G, slot(table, it->getTitolo())));
        return *std::max_element(counts.begin(), counts.end());
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> prices;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
            prices.push_back(it->getPrezzo());
        int target = (int)prices.size() / 2;

        // the price with at most n/2 prices below it and more than n/2 up to it
        for (std::vector<int>::iterator p = prices.begin(); p != prices.end(); ++p) {
            // For 10, 20, 20, 30 the target is 2: price 10 spans positions 0 to 0 and fails, price
            // 20 has below=1 and upTo=3 and is returned.
            int below = (int)std::count_if(prices.begin(), prices.end(), [p](int q) { return q < *p; });
            int upTo = (int)std::count_if(prices.begin(), prices.end(), [p](int q) { return q <= *p; });
            if (below <= target && target < upTo)
                return *p;
        }
        return prices[0];
    }
    return -1;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::vector<std::string> people;
        std::vector<int> totals, howMany;
        std::vector<int> column;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
            int c = slot(people, it->getAutore());
            // Equality means slot has just appended this author, so both vectors grow in step with
            // people.
            if (c == (int)howMany.size()) {
                totals.push_back(0);
                howMany.push_back(0);
            }
            totals[c] += it->getPrezzo();
            howMany[c]++;
            column.push_back(c);
        }

        // Starting from the first album's author and replacing only on a strictly larger count
        // lets the author listed earliest win a tie.
        int winner = column[0];
        for (std::vector<int>::iterator c = column.begin(); c != column.end(); ++c)
            if (howMany[*c] > howMany[winner])
                winner = *c;
        return totals[winner];
    }
    return -1;
}
