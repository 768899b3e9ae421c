/*
 * Answers the four queries on content by hand-managed arrays and sorting, with -1 for an empty
 * list. metodo1 sorts copies of the albums so that an author's albums stand side by side, then
 * measures the runs. For links, fill copies titles and links into two parallel arrays, and visit
 * walks them with its own stack. The callers own those arrays and free them after the last visit.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

/* metodo1: group the albums by author, keeping list order inside a group */

struct Slot {
    Album a;
    int idx;
};

static bool groupOrder(const Slot& l, const Slot& r) {
    // std::sort may reorder equal elements, so idx decides inside an author and the first entry of
    // a run is that author's earliest album.
    if (l.a.getAutore() == r.a.getAutore())
        return l.idx < r.idx;
    return l.a.getAutore() < r.a.getAutore();
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::vector<Slot> g;
    int idx = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        g.push_back(Slot{*it, idx++});
    std::sort(g.begin(), g.end(), groupOrder);

    int topSize = 0, topIdx = 0, topMoney = 0;
    std::vector<Slot>::iterator from = g.begin();
    while (from != g.end()) {
        std::vector<Slot>::iterator to = from;
        int money = 0;
        for (; to != g.end() && to->a.getAutore() == from->a.getAutore(); ++to)
            money += to->a.getPrezzo();
        int size = int(to - from);
        // Runs come in author order, so a tie is settled by the smaller list index. The first run
        // always wins against size 0, which makes the zero start of topIdx harmless.
        if (size > topSize || (size == topSize && from->idx < topIdx)) {
            topSize = size;
            topIdx = from->idx;
            topMoney = money;
        }
        from = to;
    }
    return topMoney;
}

/* metodo2: plain arrays and insertion sort */
int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n == 0)
        return -1;
    int* p = new int[n];
    int k = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        p[k++] = it->getPrezzo();
    for (int i = 1; i < n; i++) {
        int x = p[i];
        int j = i - 1;
        // p[0..i) is already sorted; larger values shift right to make room for x. With 3, 1, 2: i
        // = 1 gives 1, 3, 2 and i = 2 gives 1, 2, 3. The j >= 0 test must come first to keep p[j]
        // in range.
        while (j >= 0 && p[j] > x) {
            p[j + 1] = p[j];
            j--;
        }
        p[j + 1] = x;
    }
    int r = p[n / 2];
    delete[] p;
    return r;
}

/* position of s in arr[0..len), -1 if missing */
static int position(const std::string* arr, int len, const char* s) {
    for (int i = 0; i < len; i++)
        if (strcmp(arr[i].c_str(), s) == 0)
            return i;
    return -1;
}

/* tit[i] -> lnk[i] for the n albums; at most n different links can be
   reached, and the stack holds each of them once plus the start */
static int visit(const std::string* tit, const std::string* lnk, int n, const char* start) {
    std::string* got = new std::string[n];
    std::string* stk = new std::string[n + 1];
    int ngot = 0, nstk = 0;
    stk[nstk++] = start;
    while (nstk > 0) {
        std::string t = stk[--nstk];
        for (int i = 0; i < n; i++) {
            if (strcmp(tit[i].c_str(), t.c_str()) != 0)
                continue;
            // This check keeps got within n entries: only distinct values of lnk are added, and
            // there are at most n.
            if (position(got, ngot, lnk[i].c_str()) < 0) {
                got[ngot++] = lnk[i];
                stk[nstk++] = lnk[i];
            }
        }
    }
    delete[] got;
    delete[] stk;
    return ngot;
}

// Both arrays must have room for c.size() strings. The same index i ties a title to its link.
static void fill(std::list<Album>& c, std::string* tit, std::string* lnk) {
    int i = 0;
    for (std::list<Album>::iterator it = c.begin(); it != c.end(); ++it, ++i) {
        tit[i] = it->getTitolo();
        lnk[i] = it->getCollegamentoA();
    }
}

int ArchivioMusicale::metodo3() {
    int n = (int)content.size();
    if (n == 0)
        return -1;
    std::string* tit = new std::string[n];
    std::string* lnk = new std::string[n];
    fill(content, tit, lnk);
    int best = 0;
    for (int i = 0; i < n; i++) {
        int v = visit(tit, lnk, n, tit[i].c_str());
        if (v > best)
            best = v;
    }
    delete[] tit;
    delete[] lnk;
    return best;
}

int ArchivioMusicale::metodo4() {
    int n = (int)content.size();
    if (n == 0)
        return -1;
    std::string* tit = new std::string[n];
    std::string* lnk = new std::string[n];
    fill(content, tit, lnk);
    // n is at least 1 here, and tit[0] is the first album's title because fill keeps list order.
    int v = visit(tit, lnk, n, tit[0].c_str());
    delete[] tit;
    delete[] lnk;
    return v;
}
