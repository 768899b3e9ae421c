/*
 * Computes link reach through a boolean matrix and author and price figures through a map and two
 * heaps, with -1 for an empty list. For reach, titles and link targets first get a number in a
 * name vector, links become matrix cells, and the closure fills in indirect links so that a count
 * is one row's true cells. The matrix only makes sense with the name vector it was built from.
 */
#include "ArchivioMusicale.h"

#include <array>
#include <functional>
#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

// titles (and link targets) in order of first appearance
static std::vector<std::string> allTitles(const std::list<Album>& albums) {
    std::vector<std::string> names;
    auto add = [&names](const std::string& s) {
        for (const std::string& n : names)
            if (n == s) return;
        names.push_back(s);
    };
    for (const Album& a : albums) {
        add(a.getTitolo());
        // Link targets are added too, so a title that no album carries still gets a row and a
        // column.
        add(a.getCollegamentoA());
    }
    return names;
}

static int indexOf(const std::vector<std::string>& names, const std::string& s) {
    for (int i = 0; i < (int)names.size(); i++)
        if (names[i] == s) return i;
    // Callers use the result directly as a subscript, so they must pass a string that allTitles
    // collected from the same list.
    return -1;
}

// closure[i][j]: j can be reached from i with one or more links (Warshall)
static std::vector<std::vector<bool>> closure(const std::list<Album>& albums,
                                              const std::vector<std::string>& names) {
    const int n = (int)names.size();
    std::vector<std::vector<bool>> m(n, std::vector<bool>(n, false));
    for (const Album& a : albums) m[indexOf(names, a.getTitolo())][indexOf(names, a.getCollegamentoA())] = true;
    // The intermediate title k must be the outermost loop. With A -> B and B -> C, the pass for k
    // = B sets A -> C, and later passes can build on it. A cell (i, i) becomes true only if i lies
    // on a cycle.
    for (int k = 0; k < n; k++)
        for (int i = 0; i < n; i++)
            if (m[i][k])
                for (int j = 0; j < n; j++)
                    if (m[k][j]) m[i][j] = true;
    return m;
}

static int rowCount(const std::vector<bool>& row) {
    int c = 0;
    for (bool b : row)
        if (b) c++;
    return c;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // author -> {albums, position of the first one, sum of prices}
    std::map<std::string, std::array<int, 3>> stats;
    int pos = 0;
    for (const Album& a : content) {
        auto it = stats.find(a.getAutore());
        if (it == stats.end()) {
            stats[a.getAutore()] = {1, pos, a.getPrezzo()};
        } else {
            it->second[0]++;
            it->second[2] += a.getPrezzo();
        }
        pos++;
    }
    std::array<int, 3> chosen = stats.begin()->second;
    // The map runs in author name order, not list order, so ties are settled by the stored first
    // position. If Abe starts at 1 and Zed at 0 with equal counts, Zed replaces Abe.
    for (const auto& entry : stats) {
        const std::array<int, 3>& s = entry.second;
        if (s[0] > chosen[0] || (s[0] == chosen[0] && s[1] < chosen[1])) chosen = s;
    }
    return chosen[2];
}

typedef std::priority_queue<int> Bottom;
typedef std::priority_queue<int, std::vector<int>, std::greater<int>> Top;

// keeps the upper half one bigger (or equal) than the lower half
static void balancePush(Bottom& under, Top& over, int value) {
    // Going through under first moves its largest value up, which keeps the two halves ordered
    // against each other.
    under.push(value);
    over.push(under.top());
    under.pop();
    // over is never the smaller heap here, so the unsigned subtraction does not wrap.
    if (over.size() - under.size() > 1) {
        under.push(over.top());
        over.pop();
    }
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    Bottom under;
    Top over;
    std::list<Album>::const_iterator it = content.begin();
    while (it != content.end()) {
        balancePush(under, over, it->getPrezzo());
        ++it;
    }
    // the smallest of the upper half is at position n/2
    return over.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> names = allTitles(content);
    std::vector<std::vector<bool>> m = closure(content, names);
    int best = -1;
    for (const Album& a : content) {
        // The row covers chains of one or more links, so the title itself counts only when it can
        // return to itself.
        int c = rowCount(m[indexOf(names, a.getTitolo())]);
        if (c > best) best = c;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<std::string> names = allTitles(content);
    std::vector<std::vector<bool>> m = closure(content, names);
    return rowCount(m[indexOf(names, content.front().getTitolo())]);
}
