/*
 * Answers two price queries with malloc'd arrays and two link queries with a graph of numbered
 * arcs. The author total counts matching names pairwise and then sums the leader's prices; the
 * middle price comes from a sorted array. The link queries build the arcs from the list and count
 * the titles reached from a start id. All four return -1 for an empty list.
 */
#include "ArchivioMusicale.h"
#include <stdlib.h>
#include <string.h>
#include <map>
#include <string>
#include <vector>

struct item {
    char *who;
    int cost;
};

// The buffer is one byte longer for the terminator, which strncpy does not add here. The caller
// frees it.
static char *clone(const std::string &text) {
    size_t k = text.size();
    char *mem = (char *)malloc(k + 1);
    strncpy(mem, text.c_str(), k);
    mem[k] = 0;
    return mem;
}

static int ascending(const void *p, const void *q) {
    int u = *(const int *)p, v = *(const int *)q;
    return (u > v) - (u < v);
}

int ArchivioMusicale::metodo1() {
    int n = (int)content.size(), a, b, top = -1, sum = 0, k = 0;
    struct item *it;
    char *lead = NULL;
    if (n == 0) return -1;
    it = (struct item *)malloc(sizeof(struct item) * n);
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p, ++k) {
        it[k].cost = p->getPrezzo();
        it[k].who = clone(p->getAutore());
    }
    for (a = 0; a < n; a++) {
        int c = 0;
        for (b = 0; b < n; b++)
            if (!strcmp(it[a].who, it[b].who)) c++;
        // Only a larger count replaces lead, so the earliest author wins a tie; lead borrows its
        // string from it.
        if (top < c) { top = c; lead = it[a].who; }
    }
    for (a = 0; a < n; a++)
        if (!strcmp(it[a].who, lead)) sum += it[a].cost;
    for (a = 0; a < n; a++) free(it[a].who);
    free(it);
    return sum;
}

int ArchivioMusicale::metodo2() {
    int n = (int)content.size(), k = 0, answer;
    int *v;
    if (n == 0) return -1;
    v = (int *)malloc(n * sizeof *v);
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p) v[k++] = p->getPrezzo();
    qsort(v, n, sizeof *v, ascending);
    // For an even n this is the upper middle value, such as index 3 of 6.
    answer = v[n / 2];
    free(v);
    return answer;
}

// Links as numbered arcs; from one start, keep relaxing every arc until no title is newly reached.
namespace {
struct Arcs {
    std::map<std::string, int> ids;
    std::vector<int> from, to;
    // The size is taken before emplace inserts, so ids run from 0 without gaps; a known string
    // keeps its old id.
    int id(const std::string &s) { return ids.emplace(s, (int)ids.size()).first->second; }
    explicit Arcs(const std::list<Album> &albums) {
        for (const Album &album : albums) {
            from.push_back(id(album.getTitolo()));
            to.push_back(id(album.getCollegamentoA()));
        }
    }
    // Arc order affects only the number of passes. With B->C before A->B and start A, the first
    // pass reaches B, the second C, and the third changes nothing, giving 2.
    int relax(int start) const {
        std::vector<bool> reached(ids.size(), false);
        int count = 0;
        bool changed = true;
        while (changed) {
            changed = false;
            for (size_t e = 0; e < from.size(); e++) {
                // The start is matched by id rather than marked, so it is counted only when an arc
                // leads back to it.
                if ((from[e] == start || reached[from[e]]) && !reached[to[e]]) {
                    reached[to[e]] = true;
                    count++;
                    changed = true;
                }
            }
        }
        return count;
    }
};
}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Arcs arcs(content);
    int most = -1;
    for (int s : arcs.from) {
        int r = arcs.relax(s);
        if (r > most) most = r;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Arcs arcs(content);
    // from follows list order, so its first element is the first album's title.
    return arcs.relax(arcs.from[0]);
}
