/*
 * Computes four figures from the album list, after copying the needed fields into deques so they
 * can be read by index. metodo1 picks the author with the most albums and sums that author's
 * prices, and metodo2 sorts the prices and takes the middle one. metodo3 and metodo4 pass parallel
 * deques of titles and links to raggiungibili, which runs a breadth-first visit over numbered
 * names. An empty list yields -1 in all four.
 */
#include "ArchivioMusicale.h"
#include <deque>
#include <string>

using namespace std;

/* conta i titoli raggiungibili partendo da inizio */
static int raggiungibili(deque<string> &tit, deque<string> &col, string inizio);

int ArchivioMusicale::metodo1() {
    if (content.size() == 0)
        return -1;

    deque<string> autori;
    deque<int> prezzi;
    list<Album>::iterator p;
    for (p = content.begin(); p != content.end(); p++) {
        autori.push_back(p->getAutore());
        prezzi.push_back(p->getPrezzo());
    }

    int n = autori.size();
    int i, j;
    int max = 0;
    int imax = 0;
    for (i = 0; i < n; i++) {
        /* se l'autore e' gia' comparso prima l'ho gia' contato */
        int visto = 0;
        for (j = 0; j < i; j++) {
            if (autori[j] == autori[i]) {
                visto = 1;
                break;
            }
        }
        if (visto == 1)
            continue;

        int cont = 0;
        // Starting at i is enough, because an author with an earlier album was skipped above.
        for (j = i; j < n; j++) {
            if (autori[j] == autori[i])
                cont++;
        }
        // Only a larger count replaces the leader, so ties stay with the author whose first album
        // comes earlier.
        if (cont > max) {
            max = cont;
            imax = i;
        }
    }

    int somma = 0;
    for (i = 0; i < n; i++) {
        if (autori[i] == autori[imax])
            somma = somma + prezzi[i];
    }
    return somma;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0)
        return -1;

    deque<int> v;
    list<Album>::iterator p;
    for (p = content.begin(); p != content.end(); p++)
        v.push_back(p->getPrezzo());

    int n = v.size();
    int i, j, tmp;
    /* insertion sort */
    for (i = 1; i < n; i++) {
        j = i;
        // The j > 0 test must come first, since it stops v[j - 1] from being read before the
        // front.
        while (j > 0 && v[j - 1] > v[j]) {
            tmp = v[j];
            v[j] = v[j - 1];
            v[j - 1] = tmp;
            j--;
        }
    }
    // With an even count this is the upper of the two middle prices: 7, 3, 5, 1 sorts to 1, 3, 5,
    // 7 and index 2 gives 5.
    return v[n / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0)
        return -1;

    deque<string> tit, col;
    list<Album>::iterator p;
    for (p = content.begin(); p != content.end(); p++) {
        tit.push_back(p->getTitolo());
        col.push_back(p->getCollegamentoA());
    }

    int n = tit.size();
    int i, r;
    int max = -1;
    for (i = 0; i < n; i++) {
        r = raggiungibili(tit, col, tit[i]);
        if (r > max)
            max = r;
    }
    return max;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0)
        return -1;

    deque<string> tit, col;
    list<Album>::iterator p;
    for (p = content.begin(); p != content.end(); p++) {
        tit.push_back(p->getTitolo());
        col.push_back(p->getCollegamentoA());
    }
    return raggiungibili(tit, col, tit[0]);
}

static int raggiungibili(deque<string> &tit, deque<string> &col, string inizio) {
    int n = tit.size();
    int i, k;

    /* numero ogni nome (titoli e collegamenti) */
    deque<string> nomi;
    // Album i becomes the edge da[i] to a[i]. Titles A, B with links B, C number the names A=0,
    // B=1, C=2, giving da = 0, 1 and a = 1, 2; from A the count is 2, although no album is titled
    // C.
    deque<int> da(n), a(n);
    for (i = 0; i < n; i++) {
        for (k = 0; k < (int)nomi.size(); k++)
            if (nomi[k] == tit[i])
                break;
        if (k == (int)nomi.size())
            nomi.push_back(tit[i]);
        da[i] = k;
        for (k = 0; k < (int)nomi.size(); k++)
            if (nomi[k] == col[i])
                break;
        if (k == (int)nomi.size())
            nomi.push_back(col[i]);
        a[i] = k;
    }
    for (k = 0; k < (int)nomi.size(); k++)
        if (nomi[k] == inizio)
            break;
    int s = k; /* inizio e' sempre un titolo quindi c'e' */

    int m = nomi.size();
    deque<int> vis(m, 0);
    // Room for the start plus each name once: vis lets a name be queued a single time, but the
    // start is queued without being marked and may come back through a link.
    deque<int> coda(m + 1);
    int testa = 0, fondo = 0;
    coda[fondo++] = s;
    int cont = 0;
    while (testa < fondo) {
        int x = coda[testa++];
        for (i = 0; i < n; i++) {
            if (da[i] == x && vis[a[i]] == 0) {
                vis[a[i]] = 1;
                coda[fondo++] = a[i];
                cont++;
            }
        }
    }
    return cont;
}
