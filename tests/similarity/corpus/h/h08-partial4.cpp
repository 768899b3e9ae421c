/*
 * Solves the four album queries by different means, all yielding -1 on an empty list: a multimap
 * of prices by author, a sorted deque, a recursive walk over a vector copy, and a numbered graph
 * with an explicit stack. Both link walks record a title when an edge arrives at it, so the
 * starting title counts only if it can be reached again.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // A multimap keeps one entry per album, so count() gives an author's albums and equal_range()
    // their prices.
    std::multimap<std::string, int> byAuthor;
    for (const Album& a : content) byAuthor.insert({a.getAutore(), a.getPrezzo()});
    std::string chosen;
    std::size_t chosenCount = 0;
    for (const Album& a : content) {
        std::size_t c = byAuthor.count(a.getAutore());
        // Going through the list rather than the map makes the earliest author win a tie; the
        // first album always passes, since its count is at least 1.
        if (c > chosenCount) {
            chosenCount = c;
            chosen = a.getAutore();
        }
    }
    int total = 0;
    auto range = byAuthor.equal_range(chosen);
    for (auto it = range.first; it != range.second; ++it) total += it->second;
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::deque<int> prices;
    for (const Album& a : content) prices.push_front(a.getPrezzo());
    // Sorting makes the reversed order left by push_front irrelevant.
    std::sort(prices.begin(), prices.end());
    return prices[prices.size() / 2];
}

static void collect(const std::vector<Album>& albums, const std::string& title, std::set<std::string>& out) {
    for (std::size_t i = 0; i < albums.size(); ++i) {
        if (albums[i].getTitolo() != title) continue;
        std::string next = albums[i].getCollegamentoA();
        // insert reports true only for a new title, so recursion stops at titles already seen and
        // cycles end.
        if (out.insert(next).second) collect(albums, next, out);
    }
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<Album> albums(content.begin(), content.end());
    int most = -1;
    for (std::size_t i = 0; i < albums.size(); ++i) {
        std::set<std::string> out;
        collect(albums, albums[i].getTitolo(), out);
        most = std::max(most, (int)out.size());
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    /* one edge per album between numbered names; names compared with strcmp */
    struct Net {
        char** names;
        int count;
        int *src, *dst;
        int edges;

        int id(const char* s) {
            for (int k = 0; k < count; k++)
                if (!strcmp(names[k], s)) return k;
            names[count] = strdup(s);
            return count++;
        }
        int marked(int from) {
            char* seen = (char*)calloc(count, 1);
            // Marked nodes are pushed once each and the start once more up front, so count + 1
            // slots suffice: A->B, B->A pushes A, B, A, which is 3 for two nodes.
            int* stack = (int*)malloc((count + 1) * sizeof(int));
            int top = 0, total = 0;
            stack[top++] = from;
            while (top > 0) {
                int u = stack[--top];
                for (int e = 0; e < edges; e++)
                    if (src[e] == u && !seen[dst[e]]) {
                        seen[dst[e]] = 1;
                        stack[top++] = dst[e];
                    }
            }
            for (int k = 0; k < count; k++) total += seen[k];
            free(seen);
            free(stack);
            return total;
        }
    } net;

    if (content.empty()) return -1;
    int n = (int)content.size();
    // Sized for the worst case, where every title and every target is different.
    net.names = (char**)malloc(2 * n * sizeof(char*));
    net.src = (int*)malloc(n * sizeof(int));
    net.dst = (int*)malloc(n * sizeof(int));
    // Must be zero before the first id() call, which searches and appends using count.
    net.count = 0;
    net.edges = 0;
    for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p, ++net.edges) {
        net.src[net.edges] = net.id(p->getTitolo().c_str());
        net.dst[net.edges] = net.id(p->getCollegamentoA().c_str());
    }
    // src[0] is the first album's title, the required starting point.
    int result = net.marked(net.src[0]);
    for (int k = 0; k < net.count; k++) free(net.names[k]);
    free(net.names);
    free(net.src);
    free(net.dst);
    return result;
}
