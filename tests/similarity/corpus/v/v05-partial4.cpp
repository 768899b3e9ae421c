/*
 * Answers four queries over the album list in content, each giving -1 when it is empty. The first
 * sums the prices of the author with the most albums, and the second picks the price at position
 * n/2 in sorted order. The last two follow links from title to title: metodo3 grows bitsets of
 * numbered titles until they settle, while metodo4 expands sets of strings.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <unordered_set>
#include <vector>

// titles and links numbered in order of first appearance; the data set stays
// far below the bitset's width
static const std::size_t WIDTH = 1024;
typedef std::bitset<WIDTH> Row;

// Returns the position of s in seen, appending it when new, so equal strings share one number and
// the numbers run from 0 without gaps.
static std::size_t numberOf(std::vector<std::string>& seen, const std::string& s) {
    std::vector<std::string>::iterator f = std::find(seen.begin(), seen.end(), s);
    if (f != seen.end()) return static_cast<std::size_t>(f - seen.begin());
    seen.push_back(s);
    return seen.size() - 1;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> names;
    std::vector<std::size_t> authorOf;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i)
        authorOf.push_back(numberOf(names, i->getAutore()));
    // names are numbered by first appearance, so the smaller number wins ties
    std::vector<int> albumsOf(names.size(), 0);
    for (std::size_t a : authorOf) albumsOf[a]++;
    std::size_t best = static_cast<std::size_t>(std::max_element(albumsOf.begin(), albumsOf.end()) - albumsOf.begin());
    int cost = 0;
    std::size_t k = 0;
    // k advances together with i, so authorOf[k] belongs to the album at i.
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i, ++k)
        if (authorOf[k] == best) cost += i->getPrezzo();
    return cost;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> all;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i) all.push_back(i->getPrezzo());
    // Room for the n/2 + 1 smallest prices in order, so the last one is the answer: 10, 20, 30, 40
    // leaves 10, 20, 30 and gives 30.
    std::vector<int> lower(all.size() / 2 + 1);
    std::partial_sort_copy(all.begin(), all.end(), lower.begin(), lower.end());
    return lower.back();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> ids;
    std::vector<std::pair<std::size_t, std::size_t>> arcs;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i) {
        std::size_t from = numberOf(ids, i->getTitolo());
        arcs.push_back(std::make_pair(from, numberOf(ids, i->getCollegamentoA())));
    }
    // reach[u] grows to the union of {v} and reach[v] over the arcs u->v
    std::vector<Row> reach(ids.size());
    bool moved = true;
    // Rows only gain bits, so the passes must end. With arcs 0->1 and 1->0, the first pass gives
    // {1} and {0,1}, the second makes both {0,1}, and the third changes nothing.
    while (moved) {
        moved = false;
        for (const std::pair<std::size_t, std::size_t>& arc : arcs) {
            Row grown = reach[arc.first] | reach[arc.second];
            // Title numbers are bit positions here, and set throws std::out_of_range for one of
            // WIDTH or more.
            grown.set(arc.second);
            if (grown != reach[arc.first]) {
                reach[arc.first] = grown;
                moved = true;
            }
        }
    }
    std::size_t widest = 0;
    for (const Row& r : reach) widest = std::max(widest, r.count());
    return static_cast<int>(widest);
}

// query 4: walk outward one ring at a time from the first title
int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // The starting title is not put in here, so it counts only if some link leads back to it.
    std::unordered_set<std::string> visited;
    std::unordered_set<std::string> current;
    current.insert(content.front().getTitolo());
    for (; !current.empty();) {
        std::unordered_set<std::string> following;
        for (std::unordered_set<std::string>::const_iterator c = current.begin(); c != current.end(); ++c) {
            for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i) {
                if (i->getTitolo() != *c) continue;
                const std::string l = i->getCollegamentoA();
                if (visited.insert(l).second) following.insert(l);
            }
        }
        current.swap(following);
    }
    return (int)visited.size();
}
