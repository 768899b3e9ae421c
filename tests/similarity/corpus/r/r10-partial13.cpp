/*
 * Four album queries, each solved on its own with a different technique: parallel vectors per
 * author, a merge sort for the middle price, a breadth-first search over a matrix, and a recursive
 * walk over the list itself. They share only the album list, and each yields -1 when that is
 * empty. Both link queries count distinct link targets, so the starting title is included only if
 * some link leads back to it.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<int> countOf, priceOf;
    std::vector<std::string> who;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        std::size_t k = 0;
        for (; k < who.size(); k++)
            if (who[k] == a->getAutore()) break;
        if (k == who.size()) {
            who.push_back(a->getAutore());
            priceOf.push_back(0);
            countOf.push_back(0);
        }
        priceOf[k] += a->getPrezzo();
        countOf[k] += 1;
    }
    std::size_t lead = 0;
    // On equal counts lead stays put, which favours the author met first.
    for (std::size_t k = 1; k < who.size(); k++)
        if (countOf[lead] < countOf[k]) lead = k;
    return priceOf[lead];
}

// recursive merge sort of prices
static std::vector<int> mergeSorted(const std::vector<int>& v) {
    // Lists of zero or one element are already sorted and end the recursion. An odd size splits
    // unevenly, 5 into 2 and 3, and both halves are still smaller than v.
    if (v.size() < 2) return v;
    std::vector<int> left(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2));
    std::vector<int> right(v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    left = mergeSorted(left);
    right = mergeSorted(right);
    std::vector<int> out;
    std::size_t i = 0, j = 0;
    while (i < left.size() || j < right.size()) {
        // Testing j first keeps right[j] from being read past the end once the right half is used
        // up.
        if (j == right.size() || (i < left.size() && left[i] <= right[j]))
            out.push_back(left[i++]);
        else
            out.push_back(right[j++]);
    }
    return out;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> v;
    for (const Album& a : content) v.push_back(a.getPrezzo());
    // The sort returns a new vector, so v keeps its size and the index is valid; 4 prices give
    // index 2.
    return mergeSorted(v)[v.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::map<std::string, int> num;
    std::vector<std::pair<int, int>> edges;
    for (const Album& a : content) {
        // emplace leaves an existing title's number alone, so the size passed here matters only
        // for a new title.
        int src = num.emplace(a.getTitolo(), static_cast<int>(num.size())).first->second;
        int dst = num.emplace(a.getCollegamentoA(), static_cast<int>(num.size())).first->second;
        edges.push_back(std::make_pair(src, dst));
    }
    const int n = static_cast<int>(num.size());
    std::vector<std::vector<bool>> adj(n, std::vector<bool>(n, false));
    for (const auto& e : edges) adj[e.first][e.second] = true;
    int widest = 0;
    for (const Album& a : content) {
        std::vector<bool> got(n, false);
        std::queue<int> fifo;
        fifo.push(num[a.getTitolo()]);
        int c = 0;
        while (!fifo.empty()) {
            int x = fifo.front();
            fifo.pop();
            for (int y = 0; y < n; y++)
                if (adj[x][y] && !got[y]) {
                    got[y] = true;
                    ++c;
                    fifo.push(y);
                }
        }
        if (c > widest) widest = c;
    }
    return widest;
}

// recursive walk from the first title
static void follow(const std::list<Album>& albums, const std::string& t, std::set<std::string>& done) {
    for (const Album& a : albums)
        if (a.getTitolo() == t && done.insert(a.getCollegamentoA()).second)
            follow(albums, a.getCollegamentoA(), done);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::set<std::string> done;
    follow(content, content.front().getTitolo(), done);
    return static_cast<int>(done.size());
}
