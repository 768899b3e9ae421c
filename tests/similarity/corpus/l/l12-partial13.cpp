/*
 * Computes four statistics over content, with -1 as the answer for an empty list. The author total
 * and the widest spread use hash maps, the middle price comes from a sorted histogram, and the
 * walk from the first title recurses over the list itself. Both walks count distinct link targets,
 * whether or not a target is also an album title.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

typedef std::unordered_map<std::string, std::vector<std::string>> Outgoing;

static int spread(const Outgoing& out, const std::string& root) {
    std::set<std::string> got;
    std::vector<std::string> todo;
    todo.push_back(root);
    while (!todo.empty()) {
        // Copied because pop_back on the next line destroys the stack's own string.
        const std::string cur = todo.back();
        todo.pop_back();
        Outgoing::const_iterator row = out.find(cur);
        if (row == out.end())
            continue;
        // A target is pushed only on its first insertion into got, which is what ends the loop
        // when links form a cycle.
        for (const std::string& to : row->second)
            if (got.insert(to).second)
                todo.push_back(to);
    }
    return static_cast<int>(got.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::unordered_map<std::string, int> tally;
    for (const Album& al : content)
        tally[al.getAutore()] += 1;
    std::string top = content.front().getAutore();
    // top changes only for a strictly larger tally, so among tied authors the one met first in the
    // list wins.
    for (const Album& al : content)
        if (tally[al.getAutore()] > tally[top])
            top = al.getAutore();
    int money = 0;
    for (const Album& al : content)
        if (al.getAutore() == top)
            money += al.getPrezzo();
    return money;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    Outgoing out;
    for (const Album& al : content)
        out[al.getTitolo()].push_back(al.getCollegamentoA());
    int widest = -1;
    for (Outgoing::const_iterator row = out.begin(); row != out.end(); ++row)
        widest = std::max(widest, spread(out, row->first));
    return widest;
}

// ------------------------------------------------------------------
// Query 2: a histogram of prices, walked in order until position n/2.
// ------------------------------------------------------------------
int ArchivioMusicale::metodo2() {
    int howMany = 0;
    std::map<int, int> histogram;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        histogram[it->getPrezzo()] = histogram[it->getPrezzo()] + 1;
        howMany = howMany + 1;
    }
    if (howMany == 0) {
        return -1;
    }
    // Prices 5, 5, 8, 9 give wanted 2. The bar for 5 brings seenSoFar to 2, which is not greater,
    // and the bar for 8 brings it to 3, so 8 is returned, the same as index 2 of the sorted
    // prices.
    int wanted = howMany / 2;
    int seenSoFar = 0;
    for (std::map<int, int>::iterator bar = histogram.begin(); bar != histogram.end(); ++bar) {
        seenSoFar = seenSoFar + bar->second;
        if (seenSoFar > wanted) {
            return bar->first;
        }
    }
    return -1;
}

// ------------------------------------------------------------------
// Query 4: a recursive visit that remembers the titles it has seen.
// ------------------------------------------------------------------
static void visitFrom(std::list<Album>& albums, const std::string& title,
                      std::map<std::string, bool>& seen) {
    for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
        if (it->getTitolo() == title) {
            // This local string outlives the recursive call, which receives it by reference as its
            // title.
            std::string link = it->getCollegamentoA();
            if (seen[link] == false) {
                // Marking before recursing is essential: with A->B and B->A the visit would
                // otherwise never end.
                seen[link] = true;
                visitFrom(albums, link, seen);
            }
        }
    }
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, bool> seen;
    // The first title is not marked beforehand, so it is counted only when a link points to it.
    visitFrom(content, content.front().getTitolo(), seen);
    int reached = 0;
    for (std::map<std::string, bool>::iterator it = seen.begin(); it != seen.end(); ++it) {
        if (it->second) {
            reached = reached + 1;
        }
    }
    return reached;
}
