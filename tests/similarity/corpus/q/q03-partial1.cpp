/*
 * Mixes three techniques: parallel vectors with pairwise counting for the leading author, a
 * partial sort for the median price, and a recursive search with a hash set for the links. metodo3
 * and metodo4 both go through dfsCount, and an empty archive returns -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> names(1024);
    std::vector<int> cost(1024);
    int len = 0;
    for (const Album& al : content) {
        cost[len] = al.getPrezzo();
        names[len] = al.getAutore();
        ++len;
    }
    int winIdx = 0, winCnt = -1;
    for (int x = 0; x < len; ++x) {
        int hits = 0;
        for (int y = 0; y < len; ++y) hits += names[y] == names[x] ? 1 : 0;
        // Lets only a higher count through, so the earliest author wins a tie.
        if (!(hits > winCnt)) continue;
        winCnt = hits;
        winIdx = x;
    }
    int out = 0;
    for (int y = 0; y < len; ++y)
        if (names[winIdx] == names[y]) out += cost[y];
    return out;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Copied because nth_element needs random access and reorders what it works on; content keeps
    // its order.
    std::vector<Album> v(content.begin(), content.end());
    auto mid = v.begin() + static_cast<long>(v.size() / 2);
    // Puts in place just the element a full sort would have at mid, without ordering the rest.
    // With 6 albums that is index 3.
    std::nth_element(v.begin(), mid, v.end(),
                     [](const Album& a, const Album& b) { return a.getPrezzo() < b.getPrezzo(); });
    return mid->getPrezzo();
}

static int dfsCount(const std::list<Album>& c, const std::string& s) {
    std::unordered_set<std::string> seen;
    // A lambda cannot name itself, so it receives itself as self.
    auto go = [&](auto& self, const std::string& t) -> void {
        for (auto& a : c)
            if (a.getTitolo() == t && seen.insert(a.getCollegamentoA()).second) self(self, a.getCollegamentoA());
    };
    go(go, s);
    return static_cast<int>(seen.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::unordered_set<std::string> starts;
    int r = 0;
    for (auto& a : content)
        if (starts.insert(a.getTitolo()).second) r = std::max(r, dfsCount(content, a.getTitolo()));
    return r;
}

int ArchivioMusicale::metodo4() { return content.empty() ? -1 : dfsCount(content, content.front().getTitolo()); }
