/*
 * Answers four queries over the album list, each giving -1 when it is empty: the price sum of the
 * author with the most albums, the upper median price, and two link reach counts. For the counts,
 * transitive numbers the titles and closes a link table, and rowCount reads one row of it: metodo3
 * keeps the largest count, metodo4 takes the first album's.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // (author, position), grouped by author with positions ascending inside a group
    std::vector<std::pair<std::string, int>> tagged;
    int pos = 0;
    for (const Album& a : content) tagged.emplace_back(a.getAutore(), pos++);
    std::sort(tagged.begin(), tagged.end());
    std::vector<int> price;
    for (const Album& a : content) price.push_back(a.getPrezzo());
    int bestLen = 0, bestFirst = 0, bestSum = 0;
    for (std::size_t i = 0; i < tagged.size();) {
        std::size_t j = i;
        int sum = 0;
        while (j < tagged.size() && tagged[j].first == tagged[i].first) sum += price[tagged[j++].second];
        const int len = static_cast<int>(j - i);
        // A tie in length goes to the author seen first: with authors B, A, A, B both groups have
        // 2 albums, and B wins on position 0 against 1.
        if (len > bestLen || (len == bestLen && tagged[i].second < bestFirst)) {
            bestLen = len;
            bestFirst = tagged[i].second;
            bestSum = sum;
        }
        i = j;
    }
    return bestSum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<Album> copy(content.begin(), content.end());
    std::stable_sort(copy.begin(), copy.end(), [](const Album& x, const Album& y) {
        if (x.getPrezzo() != y.getPrezzo()) return x.getPrezzo() < y.getPrezzo();
        return x.getTipo() < y.getTipo();
    });
    // For an even count this is the upper middle: 4 sorted prices give index 2.
    return copy[copy.size() / 2].getPrezzo();
}

typedef std::vector<std::vector<bool>> Table;

static int slotOf(std::map<std::string, int>& slots, const std::string& name) {
    // The size is read before the insertion, so a new name gets the next free number; a known name
    // keeps its old one.
    return slots.insert(std::make_pair(name, (int)slots.size())).first->second;
}

// row r, column c: c can be reached from r; closed through every middle node
static Table transitive(const std::vector<Album>& v, std::map<std::string, int>& slots) {
    for (size_t i = 0; i < v.size(); ++i) {
        slotOf(slots, v[i].getTitolo());
        slotOf(slots, v[i].getCollegamentoA());
    }
    const size_t n = slots.size();
    Table t(n, std::vector<bool>(n, false));
    for (size_t i = 0; i < v.size(); ++i) t[slots[v[i].getTitolo()]][slots[v[i].getCollegamentoA()]] = true;
    // The middle node must be the outer loop: after pass mid, t holds the paths whose inner stops
    // are numbered up to mid.
    for (size_t mid = 0; mid < n; ++mid)
        for (size_t r = 0; r < n; ++r)
            if (t[r][mid])
                for (size_t c = 0; c < n; ++c)
                    if (t[mid][c]) t[r][c] = true;
    return t;
}

static int rowCount(const Table& t, int r) {
    int k = 0;
    // A title counts itself only if links lead back to it.
    for (size_t c = 0; c < t[r].size(); ++c)
        if (t[r][c]) ++k;
    return k;
}

int ArchivioMusicale::metodo3() {
    std::vector<Album> v(content.begin(), content.end());
    if (v.empty()) return -1;
    std::map<std::string, int> slots;
    const Table t = transitive(v, slots);
    int top = 0;
    for (size_t i = 0; i < v.size(); ++i) top = std::max(top, rowCount(t, slots[v[i].getTitolo()]));
    return top;
}

int ArchivioMusicale::metodo4() {
    std::vector<Album> v(content.begin(), content.end());
    if (v.empty()) return -1;
    std::map<std::string, int> slots;
    const Table t = transitive(v, slots);
    return rowCount(t, slots[v[0].getTitolo()]);
}
