/*
 * Answers the four album queries, giving -1 for an empty archive, by sorting flat copies of the
 * list. Author and price queries sort rows or prices and read the result off the order. The link
 * queries turn albums into pairs sorted by title, then share one walk that finds a title's links
 * by binary search.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

typedef std::pair<std::string, std::string> Edge;

// Both the sort and the equal_range search go by this order; comparing links as well would stop a
// probe from matching the whole span.
static bool titleLess(const Edge& left, const Edge& right) { return left.first < right.first; }

// Sorted (title, link) pairs: the links of a title are one equal span.
static std::vector<Edge> edgeList(const std::list<Album>& source) {
    std::vector<Edge> edges;
    for (std::list<Album>::const_iterator p = source.begin(); p != source.end(); ++p)
        edges.push_back(Edge(p->getTitolo(), p->getCollegamentoA()));
    std::stable_sort(edges.begin(), edges.end(), titleLess);
    return edges;
}

// Depth-first count of the distinct titles reachable from root. Needs edges sorted by titleLess.
// Root is left out unless some edge leads to it, so a title linking to itself gives 1.
static int countFrom(const std::vector<Edge>& edges, const std::string& root) {
    std::set<std::string> visited;
    std::vector<std::string> stack(1, root);
    while (stack.size() > 0) {
        Edge probe(stack.back(), "");
        stack.pop_back();
        std::pair<std::vector<Edge>::const_iterator, std::vector<Edge>::const_iterator> span =
            std::equal_range(edges.begin(), edges.end(), probe, titleLess);
        for (std::vector<Edge>::const_iterator q = span.first; q != span.second; ++q) {
            // The insert doubles as the visited check, so a title reached by two paths is pushed
            // once.
            if (visited.insert(q->second).second) stack.push_back(q->second);
        }
    }
    return (int)visited.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // (author, idx, price), grouped by author after sorting
    std::vector<std::tuple<std::string, int, int>> table;
    int idx = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        table.push_back(std::make_tuple(p->getAutore(), idx++, p->getPrezzo()));
    // The index follows the author in the tuple, so the first row of a group carries its smallest
    // index.
    std::sort(table.begin(), table.end());
    int maxN = 0, maxFirst = 0, result = 0;
    std::size_t lo = 0;
    while (lo < table.size()) {
        std::size_t to = lo;
        int acc = 0;
        while (to < table.size() && std::get<0>(table[to]) == std::get<0>(table[lo])) {
            acc += std::get<2>(table[to]);
            to++;
        }
        int n = (int)(to - lo), firstIdx = std::get<1>(table[lo]);
        // Most albums first, then the earliest appearance. Since maxN starts at 0 and a group has
        // at least one row, the first group is taken without a tie check.
        if (n > maxN || (n == maxN && firstIdx < maxFirst)) {
            maxN = n;
            maxFirst = firstIdx;
            result = acc;
        }
        // Moves to the next author's first row, or to the end.
        lo = to;
    }
    return result;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> v;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        v.push_back(p->getPrezzo());
    std::sort(v.begin(), v.end());
    // Five prices give index 2, the exact middle; four also give 2, the upper middle.
    return v[v.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<Edge> edges = edgeList(content);
    int best = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // Skips the rest of a title's span, whose walk would repeat the same count.
        if (i > 0 && edges[i].first == edges[i - 1].first) continue;
        best = std::max(best, countFrom(edges, edges[i].first));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return countFrom(edgeList(content), content.begin()->getTitolo());
}
