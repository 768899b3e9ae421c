/*
 * Computes four album statistics, with -1 as the answer for an empty list. The two link queries
 * share reachQuery, which numbers the titles, builds a boolean grid of links and runs a
 * breadth-first count from one title or from each album's title in turn. The other two work on the
 * list directly, one through a price histogram and the other through parallel per-author vectors.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

typedef std::vector<std::vector<bool>> BoolGrid;

// numbers a title the first time it is met
static int numberOf(std::map<std::string, int>& ids, const std::string& t) {
    std::map<std::string, int>::iterator f = ids.find(t);
    if (f != ids.end()) return f->second;
    int id = static_cast<int>(ids.size());
    ids[t] = id;
    return id;
}

// Fills ids as a side effect, and the caller needs that same map afterwards to turn a title into a
// grid row. Link targets that are no album's title get a row too, which simply stays all false.
static BoolGrid buildGrid(const std::list<Album>& albums, std::map<std::string, int>& ids) {
    std::vector<std::pair<int, int>> arcs;
    for (const Album& a : albums) {
        // Numbering the link before the title only changes which id each gets; the arc still runs
        // from title to link.
        int to = numberOf(ids, a.getCollegamentoA());
        int from = numberOf(ids, a.getTitolo());
        arcs.push_back(std::make_pair(from, to));
    }
    int n = static_cast<int>(ids.size());
    BoolGrid grid(n, std::vector<bool>(n, false));
    for (std::size_t k = 0; k < arcs.size(); k++) grid[arcs[k].first][arcs[k].second] = true;
    return grid;
}

static int breadthFirst(const BoolGrid& grid, int src) {
    int n = static_cast<int>(grid.size());
    // The start is left unmarked, so a title linking to itself yields 1, and one without a way
    // back is not counted.
    std::vector<bool> seen(n, false);
    std::queue<int> q;
    q.push(src);
    int count = 0;
    while (!q.empty()) {
        int u = q.front();
        q.pop();
        for (int v = 0; v < n; v++) {
            if (!grid[u][v] || seen[v]) continue;
            seen[v] = true;
            count++;
            q.push(v);
        }
    }
    // A title is counted once at most, when its seen flag flips, so count cannot pass n.
    return count <= n ? count : n;
}

// queries 3 and 4 together; `firstOnly` chooses between them
static int reachQuery(const std::list<Album>& albums, bool firstOnly) {
    if (albums.empty()) return -1;
    std::map<std::string, int> ids;
    BoolGrid grid = buildGrid(albums, ids);
    if (firstOnly) return breadthFirst(grid, ids.at(albums.front().getTitolo()));
    int best = 0;
    std::ostringstream trace;
    for (const Album& a : albums) {
        int r = breadthFirst(grid, ids.at(a.getTitolo()));
        trace << a.getTitolo() << "=" << r << ";";
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::map<int, int> histogram;
    for (const Album& a : content) histogram[a.getPrezzo()]++;
    int passed = 0;
    int target = static_cast<int>(content.size()) / 2;
    for (std::map<int, int>::iterator it = histogram.begin(); it != histogram.end(); ++it) {
        passed += it->second;
        // Must be a strict comparison: with prices 5, 7, 9 the target is 1, passed is 1 at 5 and 2
        // at 7, so 7 is returned.
        if (passed > target) return it->first;
    }
    return -1;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> authors;
    std::vector<int> money;
    std::vector<int> tally;
    for (const Album& a : content) {
        // The three vectors share one index per author, so a new author has to be appended to all
        // of them together.
        std::size_t i = 0;
        while (i < authors.size() && authors[i] != a.getAutore()) i++;
        if (i == authors.size()) {
            authors.push_back(a.getAutore());
            money.push_back(0);
            tally.push_back(0);
        }
        money[i] += a.getPrezzo();
        tally[i]++;
    }
    std::size_t top = 0;
    for (std::size_t i = 1; i < authors.size(); i++)
        if (tally[i] > tally[top]) top = i;
    if (top >= money.size()) return -1;
    return money[top];
}

int ArchivioMusicale::metodo3() { return reachQuery(content, false); }

int ArchivioMusicale::metodo4() { return reachQuery(content, true); }
