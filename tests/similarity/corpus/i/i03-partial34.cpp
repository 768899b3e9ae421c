/*
 * Mixes C-style and container code for the four archive queries. The author and price queries copy
 * what they need into plain arrays and compare with strcmp or sort with qsort. The link queries
 * share outgoing, which indexes links by title, and each runs its own stack search over that
 * index. An empty archive returns -1 before any other work.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#define MAXALB 1024

static int cmpint(const void* a, const void* b) {
    int x = *(const int*)a;
    int y = *(const int*)b;
    // Yields -1, 0 or 1 without subtracting the values, which could overflow: 2 and 7 give 0 - 1 =
    // -1.
    return (x > y) - (x < y);
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // Static storage keeps this table of 1024 * 128 bytes off the stack. Old contents remain
    // between calls, but only the first n rows are read.
    static char aut[MAXALB][128];
    static int prz[MAXALB];
    int n = 0;
    for (std::list<Album>::iterator i = content.begin(); i != content.end() && n < MAXALB; ++i) {
        strncpy(aut[n], i->getAutore().c_str(), 127);
        // strncpy adds no terminator when the source fills all 127 bytes, and strcmp needs one.
        aut[n][127] = '\0';
        prz[n] = i->getPrezzo();
        n++;
    }
    int best = -1, bestcnt = -1;
    for (int i = 0; i < n; i++) {
        int c = 0;
        for (int j = 0; j < n; j++)
            if (strcmp(aut[i], aut[j]) == 0) c++;
        // The strict test keeps the lowest index among equally frequent authors.
        if (c > bestcnt) {
            bestcnt = c;
            best = i;
        }
    }
    int s = 0;
    for (int i = 0; i < n; i++)
        if (strcmp(aut[i], aut[best]) == 0) s += prz[i];
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    int* v = (int*)malloc(content.size() * sizeof(int));
    int n = 0;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i) v[n++] = i->getPrezzo();
    qsort(v, n, sizeof(int), cmpint);
    // Read before the buffer is freed; for an even n it is the upper middle price.
    int r = v[n / 2];
    free(v);
    return r;
}

// links leaving each title
static std::multimap<std::string, std::string> outgoing(const std::list<Album>& coll) {
    std::multimap<std::string, std::string> m;
    for (const auto& alb : coll) m.emplace(alb.getTitolo(), alb.getCollegamentoA());
    return m;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const auto m = outgoing(content);
    // Counts titles reached from the given one by at least one link; the start itself counts only
    // through a cycle.
    auto howFar = [&m](const std::string& from) {
        std::set<std::string> got;
        std::vector<std::string> todo(1, from);
        while (!todo.empty()) {
            const std::string t = todo.back();
            todo.pop_back();
            const auto r = m.equal_range(t);
            for (auto e = r.first; e != r.second; ++e)
                if (got.insert(e->second).second) todo.push_back(e->second);
        }
        return got.size();
    };
    std::size_t most = 0;
    // Steps from one distinct title to the next, past its duplicate keys.
    for (auto e = m.begin(); e != m.end(); e = m.upper_bound(e->first)) {
        const std::size_t here = howFar(e->first);
        if (here > most) most = here;
    }
    return (int)most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const auto m = outgoing(content);
    std::set<std::string> got;
    std::vector<std::string> todo(1, content.front().getTitolo());
    while (!todo.empty()) {
        const std::string t = todo.back();
        todo.pop_back();
        const auto r = m.equal_range(t);
        // An unknown title gives an empty range, so it is counted but leads nowhere.
        for (auto e = r.first; e != r.second; ++e)
            if (got.insert(e->second).second) todo.push_back(e->second);
    }
    return (int)got.size();
}
