/*
 * Turns titles and links into a numbered graph for the reach queries, and uses claim flags or
 * qsort for the price queries. TitleGraph is built once per call; each walk then raises `stamp`,
 * so marks from earlier walks become stale without being reset. metodo3 runs one walk per distinct
 * title, metodo4 a single one from the front album. An empty `content` yields -1 throughout.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <stack>
#include <string>
#include <vector>

namespace {

using Id = int;
using IdStack = std::stack<Id, std::vector<Id>>;
using Flags = std::deque<char>;

// graph on titles; a walk stamps what it sees instead of clearing marks
struct TitleGraph {
    // Numbers run from 0 in order of first appearance and index both `out` and `mark`, so the
    // three containers must grow together.
    std::map<std::string, Id> id;
    std::deque<std::deque<Id>> out;
    std::deque<int> mark;
    int stamp = 0;

    // Finds the number of a name, or adds a node for it. Asking for a name already in the graph
    // changes nothing.
    Id idOf(const std::string& name) {
        auto found = id.find(name);
        if (found != id.end())
            return found->second;
        // Taken before emplace_back, so the old size is the index of the new node.
        Id fresh = (Id)out.size();
        id[name] = fresh;
        out.emplace_back();
        mark.push_back(0);
        return fresh;
    }

    explicit TitleGraph(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            Id from = idOf(a.getTitolo());
            Id to = idOf(a.getCollegamentoA());
            // Repeated links are kept here; the marks in walk count them once.
            out[from].push_back(to);
        }
    }

    // Counts the nodes reached by at least one link from start. The start is pushed unmarked, so
    // it counts only when a cycle returns to it.
    int walk(Id start) {
        // Must come before any mark is tested: marks begin at 0, so the first walk uses 1 and
        // finds all nodes unseen.
        ++stamp;
        int count = 0;
        IdStack todo;
        todo.push(start);
        while (!todo.empty()) {
            Id u = todo.top();
            todo.pop();
            std::for_each(out[u].begin(), out[u].end(), [&](Id v) {
                if (mark[v] != stamp) {
                    mark[v] = stamp;
                    ++count;
                    todo.push(v);
                }
            });
        }
        return count;
    }
};

int byValue(const void* a, const void* b) {
    int x = *static_cast<const int*>(a);
    int y = *static_cast<const int*>(b);
    // Gives -1, 0 or 1. Subtracting x - y instead could overflow for values of opposite sign.
    return (x > y) - (x < y);
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::deque<Album> v(content.begin(), content.end());
        Flags done(v.size(), 0);
        int bestCount = 0, bestSum = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (done[i])
                continue;
            // claim every album of this author from here on
            int count = 0, sum = 0;
            for (std::size_t j = i; j < v.size(); ++j) {
                // Claimed albums belong to an earlier author, so i only ever starts on an author
                // not yet counted.
                if (!done[j] && v[j].getAutore() == v[i].getAutore()) {
                    done[j] = 1;
                    ++count;
                    sum += v[j].getPrezzo();
                }
            }
            // bestCount starts at 0 and each count is at least 1, so the first author always sets
            // bestSum; later ones need strictly more albums.
            if (count > bestCount) {
                bestCount = count;
                bestSum = sum;
            }
        }
        return bestSum;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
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
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        TitleGraph g(content);
        // Sized after the graph is complete. The titles looked up below are already in it, so idOf
        // adds no nodes and s stays in range.
        Flags tried(g.out.size(), 0);
        int best = -1;
        for (const Album& a : content) {
            Id s = g.idOf(a.getTitolo());
            // Albums sharing a title share a node and would give the same count again.
            if (!tried[s]) {
                tried[s] = 1;
                best = std::max(best, g.walk(s));
            }
        }
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        TitleGraph g(content);
        return g.walk(g.idOf(content.front().getTitolo()));
    }
    return -1;
}
