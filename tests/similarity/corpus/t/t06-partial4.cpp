/*
 * Computes four figures from `content`, with -1 for an empty list. The first three copy the fields
 * into malloc'd C arrays and work with strcmp and qsort, freeing the arrays before returning. The
 * third runs walkC from each title and keeps the largest count, while the fourth does a similar
 * walk over a map of links by title.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <stack>
#include <string>
#include <vector>

/* ---- query 1 ---- */
int ArchivioMusicale::metodo1() {
    int n = (int)content.size();
    if (n == 0)
        return -1;
    // Owns the text that `name` points into. It has its full size from the start and its strings
    // are not changed once pointed to, so the c_str() pointers hold until the method ends.
    std::vector<std::string> keep(content.size());
    int* price = (int*)malloc(n * sizeof(int));
    const char** name = (const char**)malloc(n * sizeof(const char*));
    int i = 0, j;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p, ++i) {
        keep[i] = p->getAutore();
        name[i] = keep[i].c_str();
        price[i] = p->getPrezzo();
    }
    int top = 0, topN = 0;
    for (i = 0; i < n; i++) {
        int c = 0;
        for (j = 0; j < n; j++)
            if (strcmp(name[i], name[j]) == 0)
                c++;
        // `top` is an album index, not a count. Strict > leaves it on the first album of the
        // earliest author among equals.
        if (c > topN) {
            topN = c;
            top = i;
        }
    }
    int s = 0;
    for (i = 0; i < n; i++)
        if (strcmp(name[i], name[top]) == 0)
            s += price[i];
    free(price);
    free(name);
    return s;
}

/* ---- query 2 ---- */
static int cmpInt(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    // Yields 1, 0 or -1 without subtracting the values themselves, which could overflow for prices
    // far apart.
    return (x > y) - (x < y);
}

int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n == 0)
        return -1;
    int* v = (int*)malloc(n * sizeof(int));
    int i = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        v[i++] = p->getPrezzo();
    qsort(v, n, sizeof(int), cmpInt);
    int r = v[n / 2];
    free(v);
    return r;
}

/* ---- query 3 ---- */
/* a link string is identified by the first album index that carries it */
static int firstWithLink(const char** lk, int upto, const char* s) {
    int j;
    for (j = 0; j < upto; j++)
        if (strcmp(lk[j], s) == 0)
            return j;
    return upto;
}

static int walkC(const char** ti, const char** lk, int n, const char* start) {
    // Indexed by the id from firstWithLink, so albums with equal link text share one flag.
    char* seen = (char*)calloc(n, 1);
    // n + 1 slots are enough: the start takes one, and each of at most n distinct links is pushed
    // once.
    const char** st = (const char**)malloc((n + 1) * sizeof(const char*));
    int sp = 0, found = 0, i;
    st[sp++] = start;
    while (sp > 0) {
        const char* t = st[--sp];
        for (i = 0; i < n; i++) {
            if (strcmp(ti[i], t) != 0)
                continue;
            // Searching up to and including i always finds a match, so id lies in 0..i. With links
            // B, C, B, album 2 gets id 0 and shares the flag set by album 0.
            int id = firstWithLink(lk, i + 1, lk[i]);
            if (!seen[id]) {
                seen[id] = 1;
                found++;
                st[sp++] = lk[i];
            }
        }
    }
    free(seen);
    free(st);
    return found;
}

int ArchivioMusicale::metodo3() {
    int n = (int)content.size();
    if (n == 0)
        return -1;
    // Both vectors must outlive the walks, since `ti` and `lk` hold pointers into their strings.
    std::vector<std::string> tKeep(n), lKeep(n);
    const char** ti = (const char**)malloc(n * sizeof(const char*));
    const char** lk = (const char**)malloc(n * sizeof(const char*));
    int i = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p, ++i) {
        tKeep[i] = p->getTitolo();
        lKeep[i] = p->getCollegamentoA();
        ti[i] = tKeep[i].c_str();
        lk[i] = lKeep[i].c_str();
    }
    int best = -1;
    for (i = 0; i < n; i++) {
        int r = walkC(ti, lk, n, ti[i]);
        if (r > best)
            best = r;
    }
    free(ti);
    free(lk);
    return best;
}

/* ---- query 4 ---- */
int ArchivioMusicale::metodo4()
{
    using Outgoing = std::map<std::string, std::vector<std::string>>;
    using Marks = std::map<std::string, int>;

    struct Routes
    {
        Outgoing out;

        int from(const std::string& origin) const
        {
            Marks done;
            std::stack<std::string> todo;
            todo.push(origin);
            while (!todo.empty())
            {
                std::string here = todo.top();
                todo.pop();
                Outgoing::const_iterator row = out.find(here);
                // A link target that is no album's title ends its path here, having been counted
                // already when it was marked.
                if (row == out.end()) continue;
                for (size_t e = 0; e < row->second.size(); e++)
                {
                    const std::string& there = row->second[e];
                    // Marking at push time bounds the work. `origin` is pushed unmarked, so it
                    // enters the count only when a link returns to it, and its links are then read
                    // again without adding anything.
                    if (done.count(there) != 0) continue;
                    done[there] = 1;
                    todo.push(there);
                }
            }
            return (int)done.size();
        }
    };

    if (content.empty()) return -1;
    Routes routes;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        routes.out[p->getTitolo()].push_back(p->getCollegamentoA());
    return routes.from(content.front().getTitolo());
}
