/*
 * Answers four questions about the album list `content`, each with -1 for an empty list: the price
 * total of the author with the most albums, the upper median price, and the number of distinct
 * links reachable from a title, as the maximum over the start titles or from the first album.
 * Three methods first copy fields into fixed local arrays, while metodo3 runs a breadth-first walk
 * on the list itself. The methods share only `content` and do not call each other.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

// Bounds the local arrays below; each copy loop tests n < MAXA before it writes, so the index
// stays inside them.
#define MAXA 512

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string aut[MAXA];
    int prz[MAXA];
    int n = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end() && n < MAXA; ++p, ++n) {
        aut[n] = p->getAutore();
        prz[n] = p->getPrezzo();
    }
    int maxc = 0, who = 0;
    for (int i = 0; i < n; i++) {
        int c = 0;
        for (int j = 0; j < n; j++)
            if (strcmp(aut[i].c_str(), aut[j].c_str()) == 0 && aut[i].size() == aut[j].size()) c++;
        // Strict > keeps the earliest author on a tie: for authors X, Y, Y, X both count 2 and X
        // wins.
        if (c > maxc) { maxc = c; who = i; }
    }
    int s = 0;
    for (int j = 0; j < n; j++)
        if (strcmp(aut[who].c_str(), aut[j].c_str()) == 0 && aut[who].size() == aut[j].size()) s += prz[j];
    return s;
}

static int cmp_int(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    // Comparing instead of subtracting avoids signed overflow when the two prices are far apart.
    return (x > y) - (x < y);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    int v[MAXA];
    int n = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end() && n < MAXA; ++p) v[n++] = p->getPrezzo();
    qsort(v, (size_t)n, sizeof(int), cmp_int);
    return v[n / 2];
}

// level by level from `start`; every title gets the level it was first met on
static int layers(const std::list<Album>& all, const std::string& start) {
    // The start is not entered here, so it counts only if a link leads back to it: A to B and B to
    // A gives B level 1 and A level 2, hence 2.
    std::map<std::string, int> level;
    std::deque<std::string> ring(1, start);
    for (int step = 1; ring.size() > 0; step++) {
        std::deque<std::string> after;
        for (; ring.size() > 0; ring.pop_front()) {
            const std::string from = ring.front();
            for (std::list<Album>::const_iterator x = all.begin(); x != all.end(); ++x) {
                if (x->getTitolo() == from) {
                    std::string dest = x->getCollegamentoA();
                    if (level.find(dest) == level.end()) {
                        level[dest] = step;
                        after.push_back(dest);
                    }
                }
            }
        }
        ring.swap(after);
    }
    return (int)level.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int top = -1;
    for (std::list<Album>::iterator x = content.begin(); x != content.end(); ++x) {
        int got = layers(content, x->getTitolo());
        if (got > top) top = got;
    }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const char* tit[MAXA];
    const char* lnk[MAXA];
    std::vector<std::string> keepT, keepL;
    // Reserving up front is required: a reallocation while filling would leave the c_str()
    // pointers in tit and lnk dangling.
    keepT.reserve(MAXA);
    keepL.reserve(MAXA);
    int n = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end() && n < MAXA; ++p, ++n) {
        keepT.push_back(p->getTitolo());
        keepL.push_back(p->getCollegamentoA());
        tit[n] = keepT.back().c_str();
        lnk[n] = keepL.back().c_str();
    }
    // seen[i] != 0 once the link of album i is in the reached set (first album holding that name)
    int seen[MAXA] = {0};
    // An album is pushed at most once, because its own seen flag makes its link a duplicate
    // afterwards; with the start marker that is at most MAXA + 1 entries.
    int stk[MAXA + 1], sp = 0, cnt = 0;
    stk[sp++] = -1;  // -1 stands for the start title
    while (sp > 0) {
        int k = stk[--sp];
        const char* cur = k < 0 ? tit[0] : lnk[k];
        for (int i = 0; i < n; i++) {
            if (strcmp(tit[i], cur) != 0) continue;
            int dup = 0;
            // Links are compared by text, so two albums with the same link add one to cnt.
            for (int j = 0; j < n && !dup; j++)
                if (seen[j] && strcmp(lnk[j], lnk[i]) == 0) dup = 1;
            if (!dup) {
                seen[i] = 1;
                cnt++;
                stk[sp++] = i;
            }
        }
    }
    return cnt;
}
