/*
 * Turns titles and links into small numbers and computes reachability for all of them at once in a
 * bit matrix, so the link queries only count the bits of a row. The caller owns the name-to-number
 * map that closure() fills, and needs it afterwards to find the right row. Author totals use the
 * same numbering by first appearance, with counts and sums in parallel vectors. An empty archive
 * gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <string>
#include <vector>

// A row has positions 0 to 255, so titles and links together may come to at most 256 distinct
// strings.
typedef std::bitset<256> Row;

// Every title and link gets a small number; row i of the matrix holds the
// numbers reachable from i.
static std::vector<Row> closure(const std::list<Album>& all, std::map<std::string, int>& id) {
    // insert ignores a string that is already present, so numbers run from 0 without gaps. A to B,
    // then B to C gives A 0, B 1, C 2.
    for (const Album& a : all) {
        id.insert(std::make_pair(a.getTitolo(), (int)id.size()));
        id.insert(std::make_pair(a.getCollegamentoA(), (int)id.size()));
    }
    const int n = (int)id.size();
    // k must be the outer loop below. With the links 0 to 1 and 1 to 2, round k = 1 merges row 1
    // into row 0, which then holds 1 and 2. Bit i of row i is set only by a link or a cycle.
    std::vector<Row> m(n);
    for (const Album& a : all) m[id[a.getTitolo()]].set(id[a.getCollegamentoA()]);
    // Warshall: whoever reaches k also reaches what k reaches.
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i)
            if (m[i][k]) m[i] |= m[k];
    return m;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> who;
    std::vector<int> albums, money;
    for (const Album& a : content) {
        std::map<std::string, int>::iterator f = who.find(a.getAutore());
        int k;
        if (f == who.end()) {
            // The next free index, taken before both vectors grow by one, keeps albums[k] and
            // money[k] on the same author.
            k = (int)albums.size();
            who[a.getAutore()] = k;
            albums.push_back(0);
            money.push_back(0);
        } else {
            k = f->second;
        }
        ++albums[k];
        money[k] += a.getPrezzo();
    }
    // numbers follow first appearance: the lowest number wins a tie
    int top = 0;
    for (int k = 1; k < (int)albums.size(); ++k)
        if (albums[k] > albums[top]) top = k;
    return money[top];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> p;
    for (const Album& a : content) p.push_back(a.getPrezzo());
    std::sort(p.begin(), p.end());
    // The shift halves the size, so 4 prices give index 2, the upper middle.
    return p[p.size() >> 1];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::map<std::string, int> id;
    const std::vector<Row> m = closure(content, id);
    size_t most = 0;
    // Each title already has a number, so id[] finds it and adds nothing.
    for (const Album& a : content) most = std::max(most, m[id[a.getTitolo()]].count());
    return (int)most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::map<std::string, int> id;
    const std::vector<Row> m = closure(content, id);
    return (int)m[id[content.front().getTitolo()]].count();
}
