/*
 * Builds a small integer graph from titles and links and walks it with an explicit stack, using a
 * stamp to tell the current walk from older ones. metodo3 keeps the largest walk over the distinct
 * titles, and metodo4 walks from the first album only. The price queries do not need the graph:
 * one claims albums author by author, the other sorts a temporary array. Without albums the result
 * is -1.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <map>
#include <stack>
#include <string>
#include <vector>

namespace {

// Titles and links as small numbers, with the outgoing links of each.
struct TitleGraph {
    std::map<std::string, int> id;
    std::vector<std::vector<int>> out;
    std::vector<int> mark;  // mark[v] == stamp: v seen in the current walk
    int stamp = 0;

    // The only place that adds nodes; it extends id, out and mark in step, so an id is always a
    // valid index into both vectors.
    int idOf(const std::string& name) {
        auto found = id.find(name);
        if (found != id.end())
            return found->second;
        int fresh = (int)out.size();
        id[name] = fresh;
        out.emplace_back();
        mark.push_back(0);
        return fresh;
    }

    explicit TitleGraph(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            // Plain numbers rather than references into `out`, as the second idOf may grow that
            // vector and move its contents.
            int from = idOf(a.getTitolo());
            int to = idOf(a.getCollegamentoA());
            out[from].push_back(to);
        }
    }

    int walk(int start) {
        // A new stamp invalidates all old marks at once. It has to rise before the loop, since
        // nodes start with mark 0.
        ++stamp;
        int count = 0;
        std::stack<int> todo;
        todo.push(start);
        while (!todo.empty()) {
            int u = todo.top();
            todo.pop();
            for (int v : out[u]) {
                // Marking on push rather than on pop keeps a node from being stacked twice. If the
                // start comes back through a link it is counted and expanded again, but its links
                // are already marked.
                if (mark[v] != stamp) {
                    mark[v] = stamp;
                    ++count;
                    todo.push(v);
                }
            }
        }
        return count;
    }
};

int byValue(const void* a, const void* b) {
    int x = *static_cast<const int*>(a);
    int y = *static_cast<const int*>(b);
    // Each comparison yields 0 or 1, so the result has the sign qsort needs without an overflowing
    // subtraction.
    return (x > y) - (x < y);
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    std::vector<Album> v(content.begin(), content.end());
    std::vector<char> done(v.size(), 0);
    int bestCount = 0, bestSum = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (done[i])
            continue;
        int count = 0, sum = 0;
        for (std::size_t j = i; j < v.size(); ++j) {
            if (!done[j] && v[j].getAutore() == v[i].getAutore()) {
                // Claimed albums are skipped by the outer loop, so each author is totalled once,
                // from the first album on.
                done[j] = 1;
                ++count;
                sum += v[j].getPrezzo();
            }
        }
        // For authors X, Y, Y with prices 10, 2, 3, X first sets 1 and 10, then Y replaces them
        // with 2 and 5.
        if (count > bestCount) {
            bestCount = count;
            bestSum = sum;
        }
    }
    return bestSum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    int n = (int)content.size();
    int* prices = new int[n];
    int k = 0;
    for (const Album& a : content)
        prices[k++] = a.getPrezzo();
    std::qsort(prices, n, sizeof(int), byValue);
    int middle = prices[n / 2];
    delete[] prices;
    return middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    TitleGraph g(content);
    std::vector<char> tried(g.out.size(), 0);
    int best = -1;
    for (const Album& a : content) {
        int s = g.idOf(a.getTitolo());
        // The reach depends on the title alone, so another album with the same title needs no
        // second walk.
        if (tried[s])
            continue;
        tried[s] = 1;
        int size = g.walk(s);
        if (size > best)
            best = size;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    TitleGraph g(content);
    return g.walk(g.idOf(content.front().getTitolo()));
}
