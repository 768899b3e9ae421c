/*
 * Answers four queries on the list `content`: the price total of the author with the most albums,
 * the upper median price, and two counts of titles reachable over album links. Each query copies
 * the fields it needs into arrays that share one index, works on those and frees them before
 * returning. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>

/* plain arrays, new[]/delete[], strcmp on c_str() */

typedef std::string str_t;
typedef std::list<Album>::iterator alb_it;
typedef const char* cstr;

static int int_order(const void* p, const void* q) {
    int u = *(const int*)p;
    int w = *(const int*)q;
    // Comparing instead of subtracting keeps the sign right where u - w would overflow.
    return (u > w) - (u < w);
}

int ArchivioMusicale::metodo1() {
    int cnt = (int)content.size();
    if (cnt == 0) return -1;
    str_t* who = new str_t[cnt];
    int* cost = new int[cnt];
    int x = 0;
    for (alb_it p = content.begin(); p != content.end(); ++p, ++x) {
        who[x] = p->getAutore();
        cost[x] = p->getPrezzo();
    }
    int top = -1, topN = 0;
    for (int a = 0; a < cnt; a++) {
        int m = 0;
        for (int b = 0; b < cnt; b++)
            if (strcmp(who[a].c_str(), who[b].c_str()) == 0 && who[a].size() == who[b].size()) m++;
        // Strict > keeps the earliest author on a tie: for A, B, B, A both count 2 and A wins.
        if (m > topN) {
            topN = m;
            top = a;
        }
    }
    int sum = 0;
    for (int a = 0; a < cnt; a++)
        if (who[a] == who[top]) sum += cost[a];
    delete[] who;
    delete[] cost;
    return sum;
}

int ArchivioMusicale::metodo2() {
    int cnt = (int)content.size();
    if (cnt == 0) return -1;
    int* arr = new int[cnt];
    int x = 0;
    for (alb_it p = content.begin(); p != content.end(); ++p) arr[x++] = p->getPrezzo();
    qsort(arr, cnt, sizeof(int), int_order);
    // Index cnt / 2 is the upper middle for even sizes: 10, 20, 30, 40 gives 30.
    int res = arr[cnt / 2];
    delete[] arr;
    return res;
}

/* titles and links copied out once; the visit works on index arrays */
static int reach_count(str_t* ttl, str_t* dst, int cnt, cstr from) {
    // Holds borrowed pointers into dst, so the caller must keep that array alive and unchanged.
    // Only distinct link targets enter, hence at most cnt of them.
    char** done = new char*[cnt + 1];
    int ndone = 0;
    cstr* stk = new cstr[cnt + 2];
    int top = 0;
    stk[top++] = from;
    while (top > 0) {
        cstr cur = stk[--top];
        for (int a = 0; a < cnt; a++) {
            if (strcmp(ttl[a].c_str(), cur) != 0) continue;
            cstr d = dst[a].c_str();
            int hit = 0;
            for (int s = 0; s < ndone; s++)
                if (strcmp(done[s], d) == 0) {
                    hit = 1;
                    break;
                }
            // The start is not marked beforehand, so it counts only if a link leads back to it:
            // A->B, B->A gives 2 from A.
            if (!hit) {
                done[ndone++] = (char*)d;
                stk[top++] = d;
            }
        }
    }
    delete[] done;
    delete[] stk;
    return ndone;
}

static void fill(std::list<Album>& lst, str_t* ttl, str_t* dst) {
    int x = 0;
    for (alb_it p = lst.begin(); p != lst.end(); ++p, ++x) {
        ttl[x] = p->getTitolo();
        dst[x] = p->getCollegamentoA();
    }
}

int ArchivioMusicale::metodo3() {
    int cnt = (int)content.size();
    if (cnt == 0) return -1;
    str_t* ttl = new str_t[cnt];
    str_t* dst = new str_t[cnt];
    fill(content, ttl, dst);
    int top = -1;
    for (int a = 0; a < cnt; a++) {
        int r = reach_count(ttl, dst, cnt, ttl[a].c_str());
        if (r > top) top = r;
    }
    delete[] ttl;
    delete[] dst;
    return top;
}

int ArchivioMusicale::metodo4() {
    int cnt = (int)content.size();
    if (cnt == 0) return -1;
    str_t* ttl = new str_t[cnt];
    str_t* dst = new str_t[cnt];
    fill(content, ttl, dst);
    int r = reach_count(ttl, dst, cnt, ttl[0].c_str());
    delete[] ttl;
    delete[] dst;
    return r;
}
