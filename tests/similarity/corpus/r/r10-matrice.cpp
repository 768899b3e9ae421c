/*
 * Answers four queries over the album list, each returning -1 when it is empty: the price total of
 * the author with most albums, the middle price, and two counts of titles reachable through links.
 * For the link queries a LinkMatrix is built afresh in the call, turning titles into indices and
 * links into cells, and bfs then walks its rows. Since bfs takes a number, the title has to be
 * looked up in index first.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <string>
#include <vector>

// Titles (of albums and of links) numbered 0..n-1, links as an n x n boolean matrix.
struct LinkMatrix {
    std::map<std::string, int> index;
    std::vector<std::vector<bool>> edge;

    // The size is read before the insertion, so ids run from 0 without gaps and serve directly as
    // row and column numbers.
    int idOf(const std::string& t) {
        std::map<std::string, int>::iterator f = index.find(t);
        if (f != index.end()) return f->second;
        int id = static_cast<int>(index.size());
        index[t] = id;
        return id;
    }

    explicit LinkMatrix(const std::list<Album>& albums) {
        // The matrix can be sized only once all titles are numbered, so the links wait here as id
        // pairs.
        std::vector<std::pair<int, int>> arcs;
        for (const Album& a : albums) {
            int from = idOf(a.getTitolo());
            int to = idOf(a.getCollegamentoA());
            arcs.push_back(std::make_pair(from, to));
        }
        int n = static_cast<int>(index.size());
        edge.assign(n, std::vector<bool>(n, false));
        for (std::size_t k = 0; k < arcs.size(); k++) edge[arcs[k].first][arcs[k].second] = true;
    }

    int bfs(int src) const {
        int n = static_cast<int>(edge.size());
        // src is not marked at the start, so it counts only when links lead back to it: A->B with
        // B->A gives 2 from A, A->B alone gives 1.
        std::vector<bool> seen(n, false);
        std::queue<int> q;
        q.push(src);
        int count = 0;
        while (!q.empty()) {
            int u = q.front();
            q.pop();
            for (int v = 0; v < n; v++) {
                if (edge[u][v] && !seen[v]) {
                    seen[v] = true;
                    count++;
                    q.push(v);
                }
            }
        }
        return count;
    }
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> authors;
    std::vector<int> tally;
    std::vector<int> money;
    for (const Album& a : content) {
        std::size_t i = 0;
        while (i < authors.size() && authors[i] != a.getAutore()) i++;
        if (i == authors.size()) {
            authors.push_back(a.getAutore());
            tally.push_back(0);
            money.push_back(0);
        }
        tally[i]++;
        money[i] += a.getPrezzo();
    }
    std::size_t top = 0;
    for (std::size_t i = 1; i < authors.size(); i++)
        if (tally[i] > tally[top]) top = i;
    return money[top];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // prices are small non-negative numbers in the data, but count them in a map to be safe
    std::map<int, int> histogram;
    for (const Album& a : content) histogram[a.getPrezzo()]++;
    // For prices 10, 20, 30, 40 the target is 2 and passed first exceeds it at 30, the upper
    // middle price.
    int target = static_cast<int>(content.size()) / 2;
    int passed = 0;
    for (std::map<int, int>::iterator it = histogram.begin(); it != histogram.end(); ++it) {
        passed += it->second;
        if (passed > target) return it->first;
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    LinkMatrix m(content);
    int best = 0;
    for (const Album& a : content) {
        int r = m.bfs(m.index.at(a.getTitolo()));
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    LinkMatrix m(content);
    return m.bfs(m.index.at(content.front().getTitolo()));
}
