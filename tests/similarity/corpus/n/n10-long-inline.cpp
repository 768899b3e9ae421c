/*
 * Answers four queries over the albums in `content`: the price total of the author with the most
 * albums, the middle price, the widest reach by following links from any title, and the reach from
 * the first album. Each method copies `content` into a vector so it can index it, and returns -1
 * when there are no albums. The methods share no state but `content`, which they leave unchanged,
 * so they can be called in any order.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

// Counts each author once, at the first of their albums, then adds up the prices of the winner.
int ArchivioMusicale::metodo1() {
    std::vector<Album> v(content.begin(), content.end());
    int n = v.size();
    if (n == 0) {
        return -1;
    }
    int best = -1, bestIdx = 0, i, j, c;
    for (i = 0; i < n; i++) {
        // an earlier album of the same author was already counted
        bool seenBefore = false;
        for (j = 0; j < i; j++) {
            if (v[j].getAutore() == v[i].getAutore()) {
                seenBefore = true;
                break;
            }
        }
        if (seenBefore) {
            continue;
        }
        c = 0;
        // Counting may start at i because the check above proved that no earlier album has this
        // author.
        for (j = i; j < n; j++) {
            if (v[j].getAutore() == v[i].getAutore()) {
                c++;
            }
        }
        // The strict comparison keeps the earlier author on a tie: with authors X, Y, Y, X both
        // count 2 and X wins.
        if (c > best) {
            best = c;
            bestIdx = i;
        }
    }
    // From here c is a price sum, no longer a count. Starting at bestIdx misses nothing, since
    // that is the author's first album.
    c = 0;
    for (i = bestIdx; i < n; i++) {
        if (v[i].getAutore() == v[bestIdx].getAutore()) {
            c += v[i].getPrezzo();
        }
    }
    return c;
}

int ArchivioMusicale::metodo2() {
    std::vector<Album> v(content.begin(), content.end());
    int n = v.size();
    if (n == 0) {
        return -1;
    }
    std::vector<int> p(n);
    int i, j, k;
    for (i = 0; i < n; i++) {
        p[i] = v[i].getPrezzo();
    }
    // selection sort up to the middle only
    for (i = 0; i <= n / 2; i++) {
        k = i;
        for (j = i + 1; j < n; j++) {
            if (p[j] < p[k]) {
                k = j;
            }
        }
        // The inner loop is finished with j, so it serves as the swap temporary.
        j = p[i];
        p[i] = p[k];
        p[k] = j;
    }
    // For an even n this is the upper of the two middle prices: 5, 1, 4, 2 gives index 2 of 1, 2,
    // 4, 5, which is 4.
    return p[n / 2];
}

int ArchivioMusicale::metodo3() {
    std::vector<Album> v(content.begin(), content.end());
    int n = v.size();
    if (n == 0) {
        return -1;
    }
    int best = -1, i, j, k, head;
    bool found;
    for (i = 0; i < n; i++) {
        // vis holds the distinct links met and q the titles still to expand. The start goes into q
        // only, so it is counted only if some link leads back to it.
        std::vector<std::string> vis;
        std::vector<std::string> q;
        q.push_back(v[i].getTitolo());
        head = 0;
        while (head < (int)q.size()) {
            // Must be a copy: the push_back below can reallocate q and would leave a reference
            // dangling.
            std::string t = q[head];
            head++;
            for (j = 0; j < n; j++) {
                if (v[j].getTitolo() != t) {
                    continue;
                }
                found = false;
                for (k = 0; k < (int)vis.size(); k++) {
                    if (vis[k] == v[j].getCollegamentoA()) {
                        found = true;
                        break;
                    }
                }
                // Queueing only new links is what ends the walk when links form a cycle.
                if (!found) {
                    vis.push_back(v[j].getCollegamentoA());
                    q.push_back(v[j].getCollegamentoA());
                }
            }
        }
        if ((int)vis.size() > best) {
            best = vis.size();
        }
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    std::vector<Album> v(content.begin(), content.end());
    int n = v.size();
    if (n == 0) {
        return -1;
    }
    int j, k, head;
    bool found;
    std::vector<std::string> vis;
    std::vector<std::string> q;
    q.push_back(v[0].getTitolo());
    head = 0;
    while (head < (int)q.size()) {
        std::string t = q[head];
        head++;
        for (j = 0; j < n; j++) {
            if (v[j].getTitolo() != t) {
                continue;
            }
            found = false;
            for (k = 0; k < (int)vis.size(); k++) {
                if (vis[k] == v[j].getCollegamentoA()) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                vis.push_back(v[j].getCollegamentoA());
                q.push_back(v[j].getCollegamentoA());
            }
        }
    }
    // With links A to B and B to A, starting at A gives B and then A, so the result is 2.
    return vis.size();
}
