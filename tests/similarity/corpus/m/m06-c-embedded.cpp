/*
 * Answers four album queries in C style, on malloc'd copies of the strings compared with strcmp.
 * Three of them load the list into a record array, compute with nested linear scans and release
 * the array before returning; the price query needs just an int array. Each returns -1 for an
 * empty list. The link queries run a stack search from a title and count the distinct links found.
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

// strncpy writes no terminator when it copies exactly len characters, hence the explicit one. The
// caller owns the buffer.
static char *dup_str(const std::string &s)
{
    size_t len = s.size();
    char *buf = (char *)malloc(len + 1);
    strncpy(buf, s.c_str(), len);
    buf[len] = '\0';
    return buf;
}

// The caller must pass the result and the count to free_records, even when the count is 0, since
// one record's space is allocated then.
static rec_t *load_records(std::list<Album> &albums, int *count)
{
    int n = (int)albums.size();
    rec_t *recs = (rec_t *)malloc(sizeof(rec_t) * (n > 0 ? n : 1));
    int i = 0;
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

// Comparing instead of subtracting avoids overflow for prices far apart, such as a large positive
// and a large negative one.
static int cmp_int(const void *a, const void *b)
{
    int x = *(const int *)a;
    int y = *(const int *)b;
    return (x > y) - (x < y);
}

/* returns 1 if s is among the first n entries of list */
static int in_list(char **list, int n, const char *s)
{
    int i;
    for (i = 0; i < n; i++)
        if (strcmp(list[i], s) == 0)
            return 1;
    return 0;
}

// The start is pushed but not entered in seen, so it counts only if some link leads back to it.
static int reach_count(rec_t *recs, int n, const char *start)
{
    /* each title enters seen[] at most once, the stack holds at most n+1 */
    char **seen = (char **)malloc(sizeof(char *) * (n + 1));
    char **stack = (char **)malloc(sizeof(char *) * (n + 2));
    int nseen = 0, top = 0, i;
    stack[top++] = (char *)start;
    while (top > 0) {
        char *cur = stack[--top];
        // The scan does not stop at the first match, because several records may carry the same
        // title and all their links count.
        for (i = 0; i < n; i++) {
            if (strcmp(recs[i].title, cur) != 0)
                continue;
            if (!in_list(seen, nseen, recs[i].link)) {
                // seen and stack borrow the strings owned by recs, so only the two arrays are
                // freed at the end.
                seen[nseen++] = recs[i].link;
                stack[top++] = recs[i].link;
            }
        }
    }
    free(seen);
    free(stack);
    return nseen;
}

int ArchivioMusicale::metodo1()
{
    int n, i, j, best = -1, total = 0;
    const char *leader = NULL;
    rec_t *r = load_records(content, &n);
    if (n == 0) {
        free_records(r, n);
        return -1;
    }
    for (i = 0; i < n; i++) {
        int c = 0;
        for (j = 0; j < n; j++)
            if (strcmp(r[i].author, r[j].author) == 0)
                c++;
        // The strict test keeps the earliest author on a tie.
        if (c > best) {
            best = c;
            // leader points into r, so the records must stay allocated until the summing loop is
            // done.
            leader = r[i].author;
        }
    }
    for (i = 0; i < n; i++)
        if (strcmp(r[i].author, leader) == 0)
            total += r[i].price;
    free_records(r, n);
    return total;
}

int ArchivioMusicale::metodo2()
{
    int n = (int)content.size(), i = 0, res;
    int *prices;
    if (n == 0)
        return -1;
    prices = (int *)malloc(sizeof(int) * n);
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        prices[i++] = p->getPrezzo();
    qsort(prices, n, sizeof(int), cmp_int);
    // With 4 sorted prices this is index 2, the upper middle one.
    res = prices[n / 2];
    free(prices);
    return res;
}

int ArchivioMusicale::metodo3()
{
    int n, i, best = -1;
    rec_t *r = load_records(content, &n);
    if (n == 0) {
        free_records(r, n);
        return -1;
    }
    for (i = 0; i < n; i++) {
        int c = reach_count(r, n, r[i].title);
        if (c > best)
            best = c;
    }
    free_records(r, n);
    return best;
}

int ArchivioMusicale::metodo4()
{
    int n, res;
    rec_t *r = load_records(content, &n);
    if (n == 0) {
        free_records(r, n);
        return -1;
    }
    res = reach_count(r, n, r[0].title);
    free_records(r, n);
    return res;
}
