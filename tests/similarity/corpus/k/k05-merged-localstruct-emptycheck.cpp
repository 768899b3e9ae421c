/*
 * Computes author spending, the upper median price and link reach on C arrays copied from the
 * list. Two structs own most of the arrays: a local one holds authors and prices for metodo1, and
 * Graph holds titles, links and the work arrays for the reach methods. Their constructors allocate
 * and fill, and their destructors free when the block is left, so the results are returned
 * straight from inside it. An empty list skips the block and gives -1.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>

static int cmpInt(const void *a, const void *b) {
    int x = *(const int *)a;
    int y = *(const int *)b;
    // Gives 1, 0 or -1 without the overflow that x - y could cause: 7 against 3 is 1 - 0, 3
    // against 7 is 0 - 1.
    return (x > y) - (x < y);
}

int ArchivioMusicale::metodo1() {
    int n = (int)content.size();
    if (n != 0) {
        struct Column {
            char **authors;
            int *price;
            int n;
            // Both arrays are filled in list order, so authors[i] and price[i] belong to the same
            // album. count must equal the list size, because the loop runs over the list and the
            // destructor over n.
            Column(std::list<Album> &l, int count) : authors(new char *[count]), price(new int[count]), n(count) {
                int i = 0;
                for (std::list<Album>::iterator p = l.begin(); p != l.end(); p++, i++) {
                    // Held in a local so that the length and the characters come from the same
                    // string.
                    std::string a = p->getAutore();
                    authors[i] = new char[a.size() + 1];
                    strcpy(authors[i], a.c_str());
                    price[i] = p->getPrezzo();
                }
            }
            ~Column() {
                for (int i = 0; i < n; i++)
                    delete[] authors[i];
                delete[] authors;
                delete[] price;
            }
        } col(content, n);

        int best = 0, bestCnt = -1;
        for (int i = 0; i < n; i++) {
            int cnt = 0;
            for (int j = 0; j < n; j++)
                if (strcmp(col.authors[i], col.authors[j]) == 0)
                    cnt++;
            // Strict, so the first album of the earliest leading author keeps best on a tie.
            if (cnt > bestCnt) {
                bestCnt = cnt;
                best = i;
            }
        }
        int tot = 0;
        for (int i = 0; i < n; i++)
            if (strcmp(col.authors[i], col.authors[best]) == 0)
                tot += col.price[i];
        // tot is copied out as the return value before col is destroyed.
        return tot;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n != 0) {
        int *v = new int[n];
        int i = 0;
        for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++)
            v[i++] = p->getPrezzo();
        qsort(v, n, sizeof(int), cmpInt);
        // Prices 6, 1, 4 sort to 1, 4, 6, and 3 / 2 is 1, giving 4.
        int res = v[n / 2];
        delete[] v;
        return res;
    }
    return -1;
}

/* titles and links as C strings, plus the walk's own arrays, freed together */
struct Graph {
    char **tit;
    char **lnk;
    // Borrowed pointers to strings in lnk, which is why the destructor frees this array but not
    // its elements.
    const char **seen;
    // Holds pointers into tit or lnk. One slot more than the album count: the start plus at most
    // one push for each distinct link.
    const char **stack;
    int n;

    Graph(std::list<Album> &l, int count)
        : tit(new char *[count]), lnk(new char *[count]), seen(new const char *[count]),
          stack(new const char *[count + 1]), n(count) {
        int i = 0;
        for (std::list<Album>::iterator p = l.begin(); p != l.end(); p++, i++) {
            std::string t = p->getTitolo(), c = p->getCollegamentoA();
            tit[i] = new char[t.size() + 1];
            strcpy(tit[i], t.c_str());
            lnk[i] = new char[c.size() + 1];
            strcpy(lnk[i], c.c_str());
        }
    }
    ~Graph() {
        for (int i = 0; i < n; i++) {
            delete[] tit[i];
            delete[] lnk[i];
        }
        delete[] tit;
        delete[] lnk;
        delete[] seen;
        delete[] stack;
    }
};

int ArchivioMusicale::metodo3() {
    int n = (int)content.size();
    if (n != 0) {
        Graph g(content, n);
        int max = -1;
        for (int s = 0; s < n; s++) {
            // The work arrays are reused for each start; resetting the two counters is enough,
            // since older entries lie beyond them and are not read.
            int nseen = 0, top = 0;
            g.stack[top++] = g.tit[s];
            while (top > 0) {
                const char *cur = g.stack[--top];
                for (int i = 0; i < n; i++) {
                    if (strcmp(g.tit[i], cur) != 0)
                        continue;
                    int k;
                    // Linear search by text, not by pointer, because two albums may link to the
                    // same title through separate copies.
                    for (k = 0; k < nseen; k++)
                        if (strcmp(g.seen[k], g.lnk[i]) == 0)
                            break;
                    if (k == nseen) {
                        // Marked when pushed, not when popped, so a title cannot sit on the stack
                        // twice through links and the array bounds hold.
                        g.seen[nseen++] = g.lnk[i];
                        g.stack[top++] = g.lnk[i];
                    }
                }
            }
            if (nseen > max)
                max = nseen;
        }
        return max;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    int n = (int)content.size();
    if (n != 0) {
        Graph g(content, n);
        int nseen = 0, top = 0;
        // The start is not placed in seen. With A to B and B to A, the walk finds B, then A, and
        // returns 2.
        g.stack[top++] = g.tit[0];
        while (top > 0) {
            const char *cur = g.stack[--top];
            for (int i = 0; i < n; i++) {
                if (strcmp(g.tit[i], cur) != 0)
                    continue;
                int k;
                for (k = 0; k < nseen; k++)
                    if (strcmp(g.seen[k], g.lnk[i]) == 0)
                        break;
                // No match among the earlier targets, so this link is new; on a match k stops
                // short of nseen.
                if (k == nseen) {
                    g.seen[nseen++] = g.lnk[i];
                    g.stack[top++] = g.lnk[i];
                }
            }
        }
        return nseen;
    }
    return -1;
}
