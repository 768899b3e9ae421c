/*
 * Computes four figures from the album list in content, each -1 when it is empty. Two concern
 * prices: the sum for the most frequent author and the price at rank n/2. The other two build a
 * graph with an arc from each album's title to its link and count the titles reachable from a
 * start.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// total price of the author who has the most albums
int leadingAuthorTotal(const std::list<Album>& albums) {
    std::map<std::string, int> countPerArtist;
    std::string leadArtist;
    int leadCount = 0;
    int total = 0;
    for (const Album& album : albums) countPerArtist[album.getAutore()] += 1;
    for (const Album& album : albums) {
        const int n = countPerArtist[album.getAutore()];
        // Only a strictly higher count takes the lead, so on a tie the author met first in the
        // list stays.
        if (n <= leadCount) continue;
        leadArtist = album.getAutore();
        leadCount = n;
    }
    for (const Album& album : albums)
        if (album.getAutore() == leadArtist) total += album.getPrezzo();
    return total;
}

// forward-star lists: head[v] is the first arc out of v, nextArc[e] the one after e
struct ForwardStar {
    std::map<std::string, int> vertex;
    std::vector<int> head, nextArc, target, startOf;

    // The size is read before the insertion, so a new title gets the next number from 0; head
    // grows with it and keeps one entry per vertex.
    int vertexOf(const std::string& title) {
        auto ins = vertex.emplace(title, static_cast<int>(vertex.size()));
        if (ins.second) head.push_back(-1);
        return ins.first->second;
    }

    explicit ForwardStar(const std::list<Album>& albums) {
        for (const Album& album : albums) {
            const int u = vertexOf(album.getTitolo());
            const int v = vertexOf(album.getCollegamentoA());
            target.push_back(v);
            // The new arc goes in front of u's list, so the old head is saved before being
            // overwritten.
            nextArc.push_back(head[u]);
            head[u] = static_cast<int>(target.size()) - 1;
            startOf.push_back(u);
        }
    }

    // s starts unmarked and counts only if an arc leads back to it: A->B gives 1 for A, and adding
    // B->A gives 2.
    int reach(int s) const {
        std::vector<char> on(head.size(), 0);
        std::vector<int> fifo(1, s);
        int count = 0;
        for (size_t i = 0; i < fifo.size(); ++i)
            for (int e = head[fifo[i]]; e != -1; e = nextArc[e])
                if (!on[target[e]]) {
                    on[target[e]] = 1;
                    ++count;
                    fifo.push_back(target[e]);
                }
        return count;
    }
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    return leadingAuthorTotal(content);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> p;
    for (const Album& album : content) p.push_back(album.getPrezzo());
    const size_t mid = p.size() / 2;
    // Sorting the first mid + 1 places is enough: for 40, 10, 30, 20 mid is 2 and the result is
    // 30.
    std::partial_sort(p.begin(), p.begin() + mid + 1, p.end());
    return p[mid];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const ForwardStar g(content);
    int best = -1;
    for (int s : g.startOf) best = std::max(best, g.reach(s));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const ForwardStar g(content);
    return g.reach(g.startOf.front());
}
