/*
 * Solves the link queries with a recursive breadth-first walk and the price queries with nested
 * loops over a vector copy of the albums. metodo3 and metodo4 seed a queue with one title, start
 * walkStep at head 0 and read the answer from the size of `vis`. Both vectors must be fresh for
 * each walk, because walkStep only adds to them. With no albums, every query returns -1.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

// one step of the breadth-first walk: expands q[head] and goes on with the next
static void walkStep(std::vector<Album>& v, std::vector<std::string>& q, std::vector<std::string>& vis,
                     std::size_t head) {
    // Ends the recursion: each queued title has been expanded. The queue holds the start plus one
    // entry per distinct link, so the depth is bounded by the number of albums plus two.
    if (head >= q.size()) {
        return;
    }
    // Copied because q grows below and may move its strings.
    std::string t = q[head];
    int j, k;
    bool found;
    for (j = 0; j < (int)v.size(); j++) {
        if (v[j].getTitolo() == t) {
            found = false;
            for (k = 0; k < (int)vis.size(); k++) {
                if (vis[k] == v[j].getCollegamentoA()) {
                    found = true;
                    break;
                }
            }
            if (found) {
                continue;
            }
            // vis and q always grow together; vis lacks only the start title, which was queued by
            // the caller.
            vis.push_back(v[j].getCollegamentoA());
            q.push_back(v[j].getCollegamentoA());
        }
    }
    // Titles queued during this step sit behind head, so later calls reach them in the order they
    // were found.
    walkStep(v, q, vis, head + 1);
}

int ArchivioMusicale::metodo4() {
    std::vector<Album> v(content.begin(), content.end());
    int n = v.size();
    if (n != 0) {
        std::vector<std::string> q;
        std::vector<std::string> vis;
        q.push_back(v[0].getTitolo());
        walkStep(v, q, vis, 0);
        // Entries in vis are distinct links of albums in v, so its size stays within v.size();
        // three albums with links B, B, C can yield 2 at most.
        if (vis.size() > v.size()) {
            return -1;
        }
        return vis.size();
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    std::vector<Album> v(content.begin(), content.end());
    int n = v.size();
    if (n == 0) {
        return -1;
    }
    int i, best = -1;
    for (i = 0; i < n; i++) {
        std::vector<std::string> q;
        std::vector<std::string> vis;
        q.push_back(v[i].getTitolo());
        walkStep(v, q, vis, 0);
        // The cast matters: best starts at -1, which would turn into a huge value in an unsigned
        // comparison.
        if ((int)vis.size() <= best) {
            continue;
        }
        best = vis.size();
    }
    return best;
}

int ArchivioMusicale::metodo2() {
    std::vector<Album> v(content.begin(), content.end());
    int n = v.size();
    if (n == 0) {
        return -1;
    }
    int i, j, k;
    std::vector<int> p(n);
    for (i = 0; i < n; i++) {
        p[i] = v[i].getPrezzo();
    }
    // selection sort up to the middle only
    for (i = 0; i <= n / 2; i++) {
        k = i;
        for (j = i + 1; j < n; j++) {
            // Skipping equal prices leaves k on the first of the smallest values.
            if (p[j] >= p[k]) {
                continue;
            }
            k = j;
        }
        if (k != i) {
            j = p[i];
            p[i] = p[k];
            p[k] = j;
        }
    }
    // The selection above leaves positions 0 to n / 2 in ascending order, which this loop checks
    // pair by pair. The part behind the middle stays unsorted and is not looked at.
    for (i = 1; i <= n / 2; i++) {
        if (p[i - 1] > p[i]) {
            return -1;
        }
    }
    return p[n / 2];
}

int ArchivioMusicale::metodo1() {
    std::vector<Album> v(content.begin(), content.end());
    int n = v.size();
    if (n == 0) {
        return -1;
    }
    int i, j, c, best = -1, bestIdx = 0;
    for (i = 0; i < n; i++) {
        bool seenBefore = false;
        for (j = 0; j < i; j++) {
            if (v[j].getAutore() != v[i].getAutore()) {
                continue;
            }
            seenBefore = true;
            break;
        }
        // Only an author's first album gets here, so the count from i onward is complete.
        if (!seenBefore) {
            c = 0;
            for (j = i; j < n; j++) {
                if (v[j].getAutore() == v[i].getAutore()) {
                    c++;
                }
            }
            // Ties keep the earlier bestIdx, so the author who appears first in the list wins.
            if (c > best) {
                bestIdx = i;
                best = c;
            }
        }
    }
    int total = 0;
    for (i = bestIdx; i < n; i++) {
        if (v[i].getAutore() == v[bestIdx].getAutore()) {
            total += v[i].getPrezzo();
        }
    }
    return total;
}
