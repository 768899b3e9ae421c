/*
 * Copies the list into a vector for access by index, then answers each question inside a non-empty
 * branch, with -1 as the fallback. Link queries number the titles and links, build a bit matrix of
 * what reaches what, and count the bits in one row or in the fullest. The author query gives each
 * author a slot in two parallel vectors and compares the counts afterwards. The number map is
 * filled by reachMatrix and then used by its caller to find rows.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <string>
#include <vector>

typedef std::bitset<256> Mask;

// each title or link gets a number, mask row r = numbers reachable from r
static std::vector<Mask> reachMatrix(const std::vector<Album>& v, std::map<std::string, int>& num) {
    // The title is numbered before its link, and known strings keep their number, so the first
    // album's title is always 0.
    for (size_t i = 0; i < v.size(); ++i) {
        num.insert(std::make_pair(v[i].getTitolo(), (int)num.size()));
        num.insert(std::make_pair(v[i].getCollegamentoA(), (int)num.size()));
    }
    const int n = (int)num.size();
    // Numbers above 255 have no bit in a Mask, so the matrix is not built and an empty vector is
    // returned.
    if (n > 256) return std::vector<Mask>();
    std::vector<Mask> r(n);
    for (size_t i = 0; i < v.size(); ++i) r[num[v[i].getTitolo()]].set(num[v[i].getCollegamentoA()]);
    // mid has to be the outer loop: after its round, every row accounts for paths whose inner
    // stops are numbered up to mid. Swapping the loops could miss longer paths.
    for (int mid = 0; mid < n; ++mid)
        for (int row = 0; row < n; ++row)
            if (r[row][mid]) r[row] |= r[mid];
    return r;
}

int ArchivioMusicale::metodo1() {
    std::vector<Album> v(content.begin(), content.end());
    if (!v.empty()) {
        std::map<std::string, int> slot;
        std::vector<int> cnt, tot;
        for (size_t i = 0; i < v.size(); ++i) {
            std::map<std::string, int>::iterator f = slot.find(v[i].getAutore());
            int s;
            if (f != slot.end()) {
                s = f->second;
            } else {
                // Slots are handed out in order of first appearance, and cnt and tot grow together
                // so that one slot serves both.
                s = (int)cnt.size();
                slot[v[i].getAutore()] = s;
                cnt.push_back(0);
                tot.push_back(0);
            }
            ++cnt[s];
            tot[s] += v[i].getPrezzo();
        }
        // Slot 0 exists because there is at least one album. Only a larger count moves lead, so
        // counts of 2, 2 and 1 leave the first author in front.
        int lead = 0;
        for (int s = 1; s < (int)cnt.size(); ++s)
            if (cnt[s] > cnt[lead]) lead = s;
        if (lead < 0 || lead >= (int)tot.size()) return -1;
        return tot[lead];
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    std::vector<Album> v(content.begin(), content.end());
    if (!v.empty()) {
        std::vector<int> q(v.size());
        for (size_t i = 0; i < v.size(); ++i) q[i] = v[i].getPrezzo();
        std::sort(q.begin(), q.end());
        // For prices 4, 1, 3 the sorted order is 1, 3, 4 and index 1 gives 3.
        return q[q.size() >> 1];
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    std::vector<Album> v(content.begin(), content.end());
    if (!v.empty()) {
        std::map<std::string, int> num;
        const std::vector<Mask> r = reachMatrix(v, num);
        size_t best = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            // A title's own bit is set only when links lead back to it, so it is not counted by
            // default.
            size_t c = r[num[v[i].getTitolo()]].count();
            if (c > best) best = c;
        }
        return (int)best;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    std::vector<Album> v(content.begin(), content.end());
    if (!v.empty()) {
        std::map<std::string, int> num;
        const std::vector<Mask> r = reachMatrix(v, num);
        int first = num[v[0].getTitolo()];
        return (int)r[first].count();
    }
    return -1;
}
