#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

// reach[i][j] != 0 when album j can be reached from album i by one or more
// links (i's link is j's title, and so on): Warshall's closure over indices.
static std::vector<std::vector<char>> closure(const std::vector<Album>& v) {
    const std::size_t n = v.size();
    std::vector<std::vector<char>> reach(n, std::vector<char>(n, 0));
    for (std::size_t i = 0; i < n; i++)
        for (std::size_t j = 0; j < n; j++)
            if (v[i].getCollegamentoA() == v[j].getTitolo()) reach[i][j] = 1;
    for (std::size_t k = 0; k < n; k++)
        for (std::size_t i = 0; i < n; i++)
            if (reach[i][k])
                for (std::size_t j = 0; j < n; j++)
                    if (reach[k][j]) reach[i][j] = 1;
    return reach;
}

// The titles reached from `title`: the links of its own albums and of every
// album reachable from them.
static int titlesFrom(const std::vector<Album>& v, const std::vector<std::vector<char>>& reach,
                      const std::string& title) {
    const std::size_t n = v.size();
    std::vector<char> used(n, 0);
    for (std::size_t i = 0; i < n; i++) {
        if (v[i].getTitolo() != title) continue;
        used[i] = 1;
        for (std::size_t j = 0; j < n; j++)
            if (reach[i][j]) used[j] = 1;
    }
    std::set<std::string> links;
    for (std::size_t j = 0; j < n; j++)
        if (used[j]) links.insert(v[j].getCollegamentoA());
    return (int)links.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<Album> v(content.begin(), content.end());
    const std::size_t n = v.size();
    std::size_t star = 0;
    int starAlbums = 0;
    for (std::size_t i = 0; i < n; i++) {
        int albums = 0;
        for (std::size_t j = 0; j < n; j++)
            if (v[j].getAutore() == v[i].getAutore()) albums++;
        if (albums > starAlbums) {
            starAlbums = albums;
            star = i;
        }
    }
    int total = 0;
    for (std::size_t j = 0; j < n; j++)
        if (v[j].getAutore() == v[star].getAutore()) total += v[j].getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> p;
    for (const Album& a : content) p.push_back(a.getPrezzo());
    const std::size_t n = p.size(), mid = n / 2;
    // p[i] sits at position mid of the sorted order when fewer than mid+1
    // prices are below it and more than mid are at most it.
    for (std::size_t i = 0; i < n; i++) {
        std::size_t below = 0, upTo = 0;
        for (std::size_t j = 0; j < n; j++) {
            if (p[j] < p[i]) below++;
            if (p[j] <= p[i]) upTo++;
        }
        if (below <= mid && mid < upTo) return p[i];
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<Album> v(content.begin(), content.end());
    std::vector<std::vector<char>> reach = closure(v);
    int best = -1;
    for (std::size_t i = 0; i < v.size(); i++) {
        int c = titlesFrom(v, reach, v[i].getTitolo());
        if (c > best) best = c;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<Album> v(content.begin(), content.end());
    return titlesFrom(v, closure(v), v[0].getTitolo());
}
