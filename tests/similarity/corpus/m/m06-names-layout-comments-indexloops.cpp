/*
 * Runs four queries on the album list with C arrays walked by pointer. Text fields are copied to
 * the heap first, and each query that does so drops the copies before it returns. The link queries
 * start from an entry's name, follow targets that match other names and count the distinct targets
 * found. An empty list gives -1.
 */
#include "ArchivioMusicale.h"
#include <stdlib.h>
#include <string.h>

typedef struct {
    char *name;
    char *artist;
    char *target;
    int cost;
} entry_t;

/* heap copy of a string, NUL-terminated */
static char *copy_text(const std::string &s) {
    size_t n = s.size();
    char *p = (char *)malloc(n + 1);
    strncpy(p, s.c_str(), n);
    p[n] = '\0';
    return p;
}

// w advances together with the list iterator, so entries keep list order and e[0] is the first
// album. The caller releases the array through drop_entries with the same count.
static entry_t *make_entries(std::list<Album> &src, int *out_n) {
    int n = (int)src.size();
    entry_t *e = (entry_t *)malloc(sizeof(entry_t) * (n > 0 ? n : 1));
    entry_t *w = e;
    for (std::list<Album>::iterator a = src.begin(); a != src.end(); ++a, ++w) {
        w->name = copy_text(a->getTitolo());
        w->artist = copy_text(a->getAutore());
        w->target = copy_text(a->getCollegamentoA());
        w->cost = a->getPrezzo();
    }
    *out_n = n;
    return e;
}

// Strings go first, because they can be reached only through the array freed last.
static void drop_entries(entry_t *e, int n) {
    entry_t *w;
    for (w = e; w < e + n; ++w) {
        free(w->name);
        free(w->artist);
        free(w->target);
    }
    free(e);
}

// Yields 1, 0 or -1 without subtracting the values, which could overflow.
static int by_value(const void *l, const void *r) {
    int a = *(const int *)l, b = *(const int *)r;
    return (a > b) - (a < b);
}

/* is s one of arr[0..k) ? */
static int contains(char **arr, int k, const char *s) {
    char **q;
    for (q = arr; q < arr + k; ++q)
        if (strcmp(*q, s) == 0) return 1;
    return 0;
}

/* titles reachable from origin, by one link or more */
static int count_reachable(entry_t *e, int n, const char *origin) {
    char **found = (char **)malloc(sizeof(char *) * (n + 1));
    char **todo = (char **)malloc(sizeof(char *) * (n + 2));
    int nfound = 0, sp = 0;
    entry_t *w;
    todo[sp++] = (char *)origin;
    while (sp > 0) {
        char *now = todo[--sp];
        for (w = e; w < e + n; ++w) {
            // Goes on after a match, since entries may share a name and each one's target counts.
            if (strcmp(w->name, now) != 0) continue;
            if (!contains(found, nfound, w->target)) {
                // Only the pointer is stored; the text stays owned by the entry. Recording the
                // target before it is expanded is what ends the search on cycles.
                found[nfound++] = w->target;
                todo[sp++] = w->target;
            }
        }
    }
    free(found);
    free(todo);
    return nfound;
}

/* 1: money of the artist with most entries */
int ArchivioMusicale::metodo1() {
    int n, most = -1, money = 0;
    entry_t *w, *v;
    const char *lead = NULL;
    entry_t *e = make_entries(content, &n);
    if (n == 0) { drop_entries(e, n); return -1; }
    for (w = e; w < e + n; ++w) {
        int c = 0;
        for (v = e; v < e + n; ++v)
            if (strcmp(w->artist, v->artist) == 0) c++;
        // A tie leaves lead unchanged, so the artist listed first wins. lead points into the
        // entries, which is why they are dropped after the sum.
        if (c > most) { most = c; lead = w->artist; }
    }
    for (w = e; w < e + n; ++w)
        if (strcmp(w->artist, lead) == 0) money += w->cost;
    drop_entries(e, n);
    return money;
}

/* 2: middle cost */
int ArchivioMusicale::metodo2() {
    int n = (int)content.size(), k = 0, mid;
    int *costs;
    if (n == 0) return -1;
    costs = (int *)malloc(sizeof(int) * n);
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) costs[k++] = a->getPrezzo();
    qsort(costs, n, sizeof(int), by_value);
    // Costs 2, 4, 6, 8 give index 2 and so 6, the upper middle.
    mid = costs[n / 2];
    free(costs);
    return mid;
}

/* 3: widest reach over all entries */
int ArchivioMusicale::metodo3() {
    int n, most = -1;
    entry_t *w;
    entry_t *e = make_entries(content, &n);
    if (n == 0) { drop_entries(e, n); return -1; }
    for (w = e; w < e + n; ++w) {
        // Names that repeat are tried again and give the same count, which leaves most as it is.
        int c = count_reachable(e, n, w->name);
        if (c > most) most = c;
    }
    drop_entries(e, n);
    return most;
}

/* 4: reach of the first entry */
int ArchivioMusicale::metodo4() {
    int n, r;
    entry_t *e = make_entries(content, &n);
    if (n == 0) { drop_entries(e, n); return -1; }
    r = count_reachable(e, n, e[0].name);
    drop_entries(e, n);
    return r;
}
