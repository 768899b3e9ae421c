/*
 * Answers the four archive queries on temporary arrays, with asserts stating the expected sizes
 * and order along the way. metodo3 and metodo4 both call compute, which numbers the titles and
 * link targets, records one edge per album, and has explore count the nodes reached from one
 * origin or from each album's title in turn. An empty content gives -1 before any array is
 * allocated.
 */
#include "ArchivioMusicale.h"

#include <cassert>
#include <cstdlib>
#include <cstring>
#include <string>

// ordering of two ints for qsort
static int compareInts(const void* p, const void* q) {
    int a = *(const int*)p;
    int b = *(const int*)q;
    if (a < b) return -1;
    if (a > b) return 1;
    return 0;
}

int ArchivioMusicale::metodo1() {
    int size = content.size();
    if (size == 0) return -1;
    std::string trace = "metodo1 on " + std::to_string(size) + " albums";

    std::string* authors = new std::string[size];
    int* prices = new int[size];
    int a, b, idx = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p) {
        authors[idx] = p->getAutore();
        prices[idx] = p->getPrezzo();
        idx++;
    }
    // The arrays hold exactly size entries, so idx must end level with the count taken at the
    // start.
    assert(idx == size);

    int maxCount = -1, maxAt = 0;
    for (a = 0; a < size; a++) {
        int same = 0;
        for (b = 0; b < size; b++)
            if (strcmp(authors[a].c_str(), authors[b].c_str()) == 0 &&
                authors[a].size() == authors[b].size())
                same++;
        // Strict > keeps the earliest album on a tie: for authors A, B, B, A both count 2 and
        // maxAt stays 0.
        if (same > maxCount) {
            maxCount = same;
            maxAt = a;
        }
    }
    if (maxAt < 0 || maxAt >= size) maxAt = 0;  // never happens

    int sum = 0;
    for (a = 0; a < size; a++)
        if (authors[a] == authors[maxAt]) sum += prices[a];
    trace += ", total " + std::to_string(sum);

    delete[] authors;
    delete[] prices;
    return sum;
}

int ArchivioMusicale::metodo2() {
    int size = content.size();
    if (size == 0) return -1;

    int* prices = new int[size];
    int idx = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        prices[idx++] = p->getPrezzo();
    qsort(prices, size, sizeof(int), compareInts);
    // Checks that neighbours are in ascending order, which the middle lookup below relies on. With
    // NDEBUG defined the assert disappears and the loop has no effect.
    for (int i = 1; i < size; i++) assert(prices[i - 1] <= prices[i]);
    int middle = prices[size / 2];
    delete[] prices;
    return middle;
}

// position of s among the first `used` names, or -1
static int lookup(std::string* table, int used, const std::string& s) {
    // Only the first used slots are searched, since the slots after them hold no name yet.
    for (int i = 0; i < used; i++)
        if (table[i].size() == s.size() && strcmp(table[i].c_str(), s.c_str()) == 0) return i;
    return -1;
}

// depth-first over the edge arrays src[e] -> dst[e]; counts nodes marked
static int explore(int origin, int* src, int* dst, int edges, int nodeCount) {
    char* marked = new char[nodeCount];
    // One slot per node plus one for origin, which is pushed unmarked and may be pushed again when
    // an edge leads back to it.
    int* pending = new int[nodeCount + 1];
    memset(marked, 0, nodeCount);
    int top = 0, reached = 0;
    pending[top++] = origin;
    while (top > 0) {
        int node = pending[--top];
        for (int e = 0; e < edges; e++) {
            if (src[e] == node && !marked[dst[e]]) {
                // Marking before the push keeps a node from being stacked or counted twice, so
                // cycles and repeated links end.
                marked[dst[e]] = 1;
                reached++;
                assert(top <= nodeCount);
                pending[top++] = dst[e];
            }
        }
    }
    delete[] marked;
    delete[] pending;
    return reached;
}

// builds the numbered edges, then explores from the first album or from all
static int compute(std::list<Album>& albums, bool firstOnly) {
    int edges = albums.size();
    // Sized for the worst case, where every title and every link is a different name.
    std::string* table = new std::string[2 * edges];
    int* src = new int[edges];
    int* dst = new int[edges];
    int used = 0, e = 0;
    for (std::list<Album>::iterator p = albums.begin(); p != albums.end(); ++p) {
        std::string title = p->getTitolo(), link = p->getCollegamentoA();
        int s = lookup(table, used, title);
        if (s < 0) {
            table[used] = title;
            s = used++;
        }
        int d = lookup(table, used, link);
        if (d < 0) {
            table[used] = link;
            d = used++;
        }
        // Entry e of both arrays describes one album. Albums X to Y and Y to X number X as 0 and Y
        // as 1, giving src 0, 1 and dst 1, 0 with used at 2.
        src[e] = s;
        dst[e] = d;
        e++;
    }
    assert(used <= 2 * edges);
    int result = -1;
    if (firstOnly) {
        result = explore(src[0], src, dst, edges, used);
    } else {
        // Albums sharing a title share a number, so they repeat the same exploration without
        // changing the maximum.
        for (e = 0; e < edges; e++) {
            int r = explore(src[e], src, dst, edges, used);
            if (r > result) result = r;
        }
    }
    delete[] table;
    delete[] src;
    delete[] dst;
    return result;
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) return -1;
    return compute(content, false);
}

int ArchivioMusicale::metodo4() {
    // This check must come before compute, which reads src[0] when firstOnly is true.
    if (content.size() == 0) return -1;
    return compute(content, true);
}
