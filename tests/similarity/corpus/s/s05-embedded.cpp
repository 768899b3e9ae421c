/*
 * Copies the album list into fixed static arrays and runs the four queries on those rows with
 * plain loops. snapshot must come first in a query, because reach and the counting loops read the
 * shared arrays and g_n instead of the list. Rows past g_n may still hold strings from an earlier,
 * longer copy, so loops stop at g_n. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <cstring>
#include <string>

#define MAX_ALB 512

/* Flat copy of the archive: the queries index it, never the list. */
static std::string g_title[MAX_ALB];
static std::string g_link[MAX_ALB];
static std::string g_author[MAX_ALB];
static int g_price[MAX_ALB];
static int g_n;

// Stops at MAX_ALB rows, so albums beyond the first 512 take no part in any query and the
// same-sized local arrays below cannot be overrun.
static void snapshot(std::list<Album>& src) {
    g_n = 0;
    for (std::list<Album>::iterator p = src.begin(); p != src.end() && g_n < MAX_ALB; ++p) {
        g_title[g_n] = p->getTitolo();
        g_link[g_n] = p->getCollegamentoA();
        g_author[g_n] = p->getAutore();
        g_price[g_n] = p->getPrezzo();
        g_n++;
    }
}

int ArchivioMusicale::metodo1() {
    int cnt[MAX_ALB];
    int i, j, best, sum;

    if (content.empty()) return -1;
    snapshot(content);
    memset(cnt, 0, sizeof(cnt));
    for (i = 0; i < g_n; i++) {
        for (j = 0; j < g_n; j++) {
            if (strcmp(g_author[i].c_str(), g_author[j].c_str()) == 0) cnt[i]++;
        }
    }
    best = 0;
    for (i = 1; i < g_n; i++) {
        if (cnt[i] > cnt[best]) best = i;
    }
    sum = 0;
    for (i = 0; i < g_n; i++) {
        if (strcmp(g_author[i].c_str(), g_author[best].c_str()) == 0) sum += g_price[i];
    }
    return sum;
}

int ArchivioMusicale::metodo2() {
    int p[MAX_ALB];
    int i, j, k, tmp;

    if (content.empty()) return -1;
    snapshot(content);
    for (i = 0; i < g_n; i++) p[i] = g_price[i];
    /* insertion sort */
    for (i = 1; i < g_n; i++) {
        tmp = p[i];
        k = i;
        // Prices 5, 3, 4: 3 shifts 5 and lands at index 0, then 4 shifts 5 and lands at 1, giving
        // 3, 4, 5; p[3 / 2] is 4.
        for (j = i - 1; j >= 0 && p[j] > tmp; j--) {
            p[j + 1] = p[j];
            k = j;
        }
        p[k] = tmp;
    }
    return p[g_n / 2];
}

/* Distinct titles reached from the title of album start. */
static int reach(int start) {
    unsigned char mark[MAX_ALB]; /* mark[i]: g_link[i] already counted */
    // One slot for the start and at most one for each row, since a marked row is skipped and
    // cannot push again.
    int queue[MAX_ALB + 1];
    int head, tail, i, j, total, dup;
    const char* cur;

    memset(mark, 0, sizeof(mark));
    total = 0;
    head = 0;
    tail = 0;
    queue[tail++] = start;
    while (head < tail) {
        cur = g_title[queue[head++]].c_str();
        for (i = 0; i < g_n; i++) {
            if (strcmp(g_title[i].c_str(), cur) != 0 || mark[i]) continue;
            /* all albums with the same link share one mark */
            dup = 0;
            for (j = 0; j < g_n; j++) {
                if (mark[j] && strcmp(g_link[j].c_str(), g_link[i].c_str()) == 0) dup = 1;
            }
            mark[i] = 1;
            if (dup) continue;
            total++;
            /* expand the linked title through any album bearing it */
            for (j = 0; j < g_n; j++) {
                if (strcmp(g_title[j].c_str(), g_link[i].c_str()) == 0) {
                    queue[tail++] = j;
                    // One row is enough, because the outer loop compares titles and so picks up
                    // all rows bearing that title.
                    break;
                }
            }
        }
    }
    return total;
}

int ArchivioMusicale::metodo3() {
    int i, r, best;

    if (content.empty()) return -1;
    snapshot(content);
    best = 0;
    for (i = 0; i < g_n; i++) {
        r = reach(i);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    snapshot(content);
    return reach(0);
}
