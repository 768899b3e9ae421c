/*
 * Works out an author total, a middle price and link counts for the albums in content, each -1 for
 * an empty list. The first two use hand-written index loops over vector copies, which leave the
 * order of content alone. The link counts are reached in two ways: one method walks a multimap of
 * title and link pairs through countTargets, the other scans the list itself for each title it
 * follows. Both walks count distinct targets and follow each one once.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    // Copies the albums because a list has no subscript access, which the index loops below need.
    std::vector<Album> v(content.begin(), content.end());
    int maxSeen = 0;
    int bestIndex = 0;
    int i = 0;
    while (i < (int)v.size()) {
        int c = 0;
        int j = 0;
        while (j < (int)v.size()) {
            if (v[j].getAutore() == v[i].getAutore()) {
                c = c + 1;
            }
            j = j + 1;
        }
        // An equal count leaves bestIndex alone, so the earliest listed author wins a tie.
        if (c > maxSeen) {
            maxSeen = c;
            bestIndex = i;
        }
        i = i + 1;
    }
    int total = 0;
    i = 0;
    while (i < (int)v.size()) {
        if (v[i].getAutore() == v[bestIndex].getAutore()) {
            total = total + v[i].getPrezzo();
        }
        i = i + 1;
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> p;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); it++) {
        p.push_back(it->getPrezzo());
    }
    // bubble sort
    bool swapped = true;
    // Repeats until a full pass makes no swap, which means the prices are in ascending order. Each
    // pass carries the largest unsettled price to its final place.
    while (swapped) {
        swapped = false;
        int k = 0;
        // Testing k + 1 keeps the neighbour access in range and skips the loop for a single price.
        while (k + 1 < (int)p.size()) {
            if (p[k] > p[k + 1]) {
                int t = p[k];
                p[k] = p[k + 1];
                p[k + 1] = t;
                swapped = true;
            }
            k = k + 1;
        }
    }
    // Five prices give index 2, the true middle; four also give index 2, the upper of the two
    // middle ones.
    return p[p.size() / 2];
}

typedef std::unordered_multimap<std::string, std::string> Arcs;

// origin is followed but not marked as visited, so it is counted only if a link returns to it.
static std::size_t countTargets(const Arcs& arcs, std::string_view origin) {
    std::unordered_set<std::string> visited;
    std::vector<std::string> stack{std::string(origin)};
    while (!stack.empty()) {
        std::string node = std::move(stack.back());
        stack.pop_back();
        const auto [lo, hi] = arcs.equal_range(node);
        for (auto e = lo; e != hi; ++e)
            if (const auto [where, added] = visited.insert(e->second); added) stack.push_back(*where);
    }
    return visited.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Arcs arcs;
    for (const auto& al : content) arcs.emplace(al.getTitolo(), al.getCollegamentoA());
    std::size_t most = 0;
    for (const auto& [from, to] : arcs) most = std::max(most, countTargets(arcs, from));
    return static_cast<int>(most);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    std::vector<std::string> seen;
    std::vector<std::string> todo;
    todo.push_back(content.front().getTitolo());
    while (todo.size() > 0) {
        std::string t = todo[todo.size() - 1];
        todo.pop_back();
        // Scans the whole list without stopping at the first match, because several albums may
        // share the title and each has its own link.
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); it++) {
            if (it->getTitolo() == t) {
                std::string l = it->getCollegamentoA();
                bool there = false;
                int k = 0;
                while (k < (int)seen.size()) {
                    if (seen[k] == l) {
                        there = true;
                    }
                    k = k + 1;
                }
                if (!there) {
                    seen.push_back(l);
                    todo.push_back(l);
                }
            }
        }
    }
    return (int)seen.size();
}
