/*
 * Computes four album queries over malloc'd C copies of the album fields. The two link queries go
 * through one shared helper that loads the records, runs a stack search from one or all titles and
 * frees the records at a single exit. The author query follows the same load, scan and free path,
 * while the price query sorts a plain int array. Results start from or fall back to -1 for an
 * empty list.
 */
#include "ArchivioMusicale.h"

#include <stdlib.h>
#include <string.h>

/* album fields copied into C buffers, one record per album */
typedef struct {
    char *title;
    char *author;
    char *link;
    int price;
} rec_t;

static char *dup_str(const std::string &s)
{
    size_t len = s.size();
    char *buf = (char *)malloc(len + 1);
    // Aborting here means callers can use the returned buffer without checking it.
    if (buf == NULL)
        abort();
    strncpy(buf, s.c_str(), len);
    buf[len] = '\0';
    return buf;
}

static rec_t *load_records(std::list<Album> &albums, int *count)
{
    int n = (int)albums.size();
    // Asks for at least one record, so that an empty list does not lead to malloc(0), whose result
    // may be NULL and would trigger the abort below.
    rec_t *recs = (rec_t *)malloc(sizeof(rec_t) * (n > 0 ? n : 1));
    int i = 0;
    if (recs == NULL)
        abort();
    for (std::list<Album>::iterator p = albums.begin(); p != albums.end(); ++p, ++i) {
        recs[i].title = dup_str(p->getTitolo());
        recs[i].author = dup_str(p->getAutore());
        recs[i].link = dup_str(p->getCollegamentoA());
        recs[i].price = p->getPrezzo();
    }
    *count = n;
    return recs;
}

static void free_records(rec_t *recs, int n)
{
    int i;
    for (i = 0; i < n; i++) {
        free(recs[i].title);
        free(recs[i].author);
        free(recs[i].link);
    }
    free(recs);
}

// Explicit comparisons avoid the overflow that x - y could give for distant values.
static int cmp_int(const void *a, const void *b)
{
    int x = *(const int *)a;
    int y = *(const int *)b;
    if (x < y)
        return -1;
    else if (x > y)
        return 1;
    return 0;
}

static int in_list(char **list, int n, const char *s)
{
    int i;
    for (i = 0; i < n; i++)
        if (strcmp(list[i], s) == 0)
            return 1;
    return 0;
}

// Each distinct link enters seen once and is pushed once, so with the start the stack never needs
// more than n+1 slots. The start itself counts only if a link leads back: A->A gives 1.
static int reach_count(rec_t *recs, int n, const char *start)
{
    char **seen = (char **)malloc(sizeof(char *) * (n + 1));
    char **stack = (char **)malloc(sizeof(char *) * (n + 2));
    int nseen = 0, top = 0, i;
    stack[top++] = (char *)start;
    while (top > 0) {
        char *cur = stack[--top];
        for (i = 0; i < n; i++) {
            if (strcmp(recs[i].title, cur) == 0) {
                if (in_list(seen, nseen, recs[i].link)) {
                    continue;
                } else {
                    // Both arrays hold pointers into recs, which must therefore outlive the
                    // search.
                    seen[nseen++] = recs[i].link;
                    stack[top++] = recs[i].link;
                }
            }
        }
    }
    free(seen);
    free(stack);
    return nseen;
}

/* queries 3 and 4 share everything: only_first picks which one */
static int reach_query(std::list<Album> &albums, int only_first)
{
    int n, i, best = -1;
    rec_t *r = load_records(albums, &n);
    if (n != 0) {
        if (only_first) {
            // r[0] exists because n is not 0; it is the first album in list order.
            best = reach_count(r, n, r[0].title);
        } else {
            for (i = 0; i < n; i++) {
                int c = reach_count(r, n, r[i].title);
                if (c > best)
                    best = c;
            }
        }
    }
    // Runs for the empty list too, because load_records has allocated an array even then.
    free_records(r, n);
    return best;
}

int ArchivioMusicale::metodo1()
{
    int n, i, j, best = -1, total = 0, found = 0;
    const char *leader = NULL;
    rec_t *r = load_records(content, &n);
    if (n != 0) {
        for (i = 0; i < n; i++) {
            int c = 0;
            for (j = 0; j < n; j++)
                if (strcmp(r[i].author, r[j].author) == 0)
                    c++;
            // An equal count does not replace the leader, so the earliest author in the list wins
            // a tie.
            if (c <= best)
                continue;
            best = c;
            leader = r[i].author;
        }
        for (i = 0; i < n; i++) {
            if (strcmp(r[i].author, leader) != 0)
                continue;
            total += r[i].price;
            found++;
        }
        // found and best both count the records whose author equals leader, so they agree after
        // the two loops.
        if (found != best)
            total = -1;
    } else {
        total = -1;
    }
    free_records(r, n);
    return total;
}

int ArchivioMusicale::metodo2()
{
    int n = (int)content.size(), i = 0, res = -1;
    int *prices;
    if (n > 0) {
        prices = (int *)malloc(sizeof(int) * n);
        if (prices == NULL)
            abort();
        for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
            prices[i++] = p->getPrezzo();
        qsort(prices, n, sizeof(int), cmp_int);
        // Integer division picks the upper middle: 5 prices give index 2, 6 give index 3.
        res = prices[n / 2];
        free(prices);
    }
    return res;
}

int ArchivioMusicale::metodo3()
{
    return reach_query(content, 0);
}

int ArchivioMusicale::metodo4()
{
    return reach_query(content, 1);
}
