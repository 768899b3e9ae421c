/*
 * Loads the album list into one static table and answers from it with plain loops. Each method
 * refills the table through riempi before reading and treats a count of 0 as an empty list,
 * returning -1. The link methods go through conta_da, which keeps its own static stack and list of
 * seen titles. Some extra checks return -1 for states that the loops above them already rule out.
 */
#include "ArchivioMusicale.h"

#include <cstring>
#include <string>

// Albums beyond this number are not loaded and so do not take part in any result.
#define MAXN 1000

/* everything we need from the list, as flat arrays */
struct Tabella {
    std::string titolo[MAXN];
    std::string link[MAXN];
    std::string autore[MAXN];
    int prezzo[MAXN];
    int quanti;
};

// Static storage keeps these large arrays off the call stack.
static Tabella T;

static int riempi(std::list<Album>& l) {
    int k = 0;
    for (std::list<Album>::iterator p = l.begin(); p != l.end() && k < MAXN; ++p) {
        T.titolo[k] = p->getTitolo();
        T.link[k] = p->getCollegamentoA();
        T.autore[k] = p->getAutore();
        T.prezzo[k] = p->getPrezzo();
        k++;
    }
    T.quanti = k;
    return k;
}

/* visit from s with a stack of titles; counts distinct links met */
static int conta_da(int k, const char* s) {
    struct Visita {
        std::string visto[MAXN];
        // Room for the start title plus one target per album, the most that can ever be pushed.
        std::string stack[MAXN + 1];
        int nvisti;
        int sp;
    };
    static Visita V;
    int a, b, trovato, giri = 0;

    // V survives between calls, so both counters must go back to 0 or the previous walk's titles
    // would count as seen.
    V.nvisti = 0;
    V.sp = 0;
    V.stack[V.sp++] = s;
    while (V.sp > 0) {
        std::string cur = V.stack[--V.sp];
        giri++;
        for (a = 0; a < k; a++) {
            if (strcmp(T.titolo[a].c_str(), cur.c_str()) != 0) continue;
            trovato = 0;
            for (b = 0; b < V.nvisti; b++) {
                if (strcmp(V.visto[b].c_str(), T.link[a].c_str()) == 0) {
                    trovato = 1;
                    break;
                }
            }
            if (!trovato) {
                V.visto[V.nvisti++] = T.link[a];
                V.stack[V.sp++] = T.link[a];
            }
        }
    }
    // giri counts popped titles: the start plus each distinct target once. With k albums there are
    // at most k targets, hence at most k + 1 rounds.
    if (giri > k + 1) return -1; /* cannot happen */
    return V.nvisti;
}

int ArchivioMusicale::metodo1() {
    int k = riempi(content);
    int a, b, cnt, best = 0, ibest = 0, tot = 0;

    if (k > 0) {
        for (a = 0; a < k; a++) {
            cnt = 0;
            for (b = 0; b < k; b++)
                if (strcmp(T.autore[a].c_str(), T.autore[b].c_str()) == 0) cnt++;
            if (cnt > best) {
                best = cnt;
                ibest = a;
            }
        }
        // Row a is also compared with itself, so best is at least 1 once k > 0.
        if (best < 1) return -1;
        for (b = 0; b < k; b++)
            if (strcmp(T.autore[ibest].c_str(), T.autore[b].c_str()) == 0) tot += T.prezzo[b];
        return tot;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    int k = riempi(content);
    int w[MAXN];
    int a, b, t, cambiato;

    if (k > 0) {
        for (a = 0; a < k; a++) w[a] = T.prezzo[a];
        /* ordino: bubble sort con uscita anticipata */
        for (a = 0; a < k - 1; a++) {
            cambiato = 0;
            // The last a slots already hold their final values, so each pass can stop earlier.
            for (b = 0; b < k - 1 - a; b++) {
                if (w[b] > w[b + 1]) {
                    t = w[b];
                    w[b] = w[b + 1];
                    w[b + 1] = t;
                    cambiato = 1;
                }
            }
            if (!cambiato) break;
        }
        // Checks neighbouring pairs only, which is enough to show the whole array is ascending.
        for (a = 1; a < k; a++)
            if (w[a - 1] > w[a]) return -1; /* not sorted: cannot happen */
        // Seven prices give w[3], the exact middle; eight give w[4], the upper one.
        return w[k / 2];
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    int k = riempi(content);
    int a, r, mx = -1;

    if (k > 0) {
        for (a = 0; a < k; a++) {
            // Rows with the same title repeat the same walk, which cannot alter the maximum.
            r = conta_da(k, T.titolo[a].c_str());
            if (r > mx) mx = r;
        }
        return mx;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    int k = riempi(content);
    if (k > 0) return conta_da(k, T.titolo[0].c_str());
    return -1;
}
