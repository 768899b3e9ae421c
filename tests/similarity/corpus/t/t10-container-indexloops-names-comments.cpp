/*
 * Runs the four queries on content using index loops over vectors filled from the list, with -1
 * for an empty list. The price queries copy authors and prices into arrays indexed by album
 * position. The link queries let carica split the albums into titles and links, then raggiunti
 * walks those pairs and counts the distinct links reached.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    int n = (int)content.size();
    if (n == 0)
        return -1;
    vector<string> chi(n);
    vector<int> costo(n);
    vector<int> volte(n);
    int k = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it, ++k) {
        chi[k] = it->getAutore();
        costo[k] = it->getPrezzo();
    }
    // volte[i]: albums by the same author as album i
    for (int i = 0; i < n; i++) {
        volte[i] = 0;
        for (int j = 0; j < n; j++)
            if (chi[j] == chi[i])
                volte[i]++;
    }
    // A later album replaces pos only with a strictly larger count, so counts 2, 1, 2 leave pos at
    // 0.
    int pos = 0;
    for (int i = 1; i < n; i++)
        if (volte[i] > volte[pos])
            pos = i;
    int tot = 0;
    for (int i = 0; i < n; i++)
        if (chi[i] == chi[pos])
            tot += costo[i];
    return tot;
}

int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n == 0)
        return -1;
    vector<int> a(n);
    int k = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        a[k++] = it->getPrezzo();
    // partial selection sort: positions after the middle are never looked at
    for (int i = 0; i <= n / 2; i++) {
        int m = i;
        for (int r = i + 1; r < n; r++)
            if (a[r] < a[m])
                m = r;
        int t = a[i];
        a[i] = a[m];
        a[m] = t;
    }
    // For n = 5 the passes i = 0, 1, 2 have put the three smallest prices in place, and index 2 is
    // the median.
    return a[n / 2];
}

// how many distinct titles are reached starting at `inizio`
static int raggiunti(const vector<string>& tit, const vector<string>& lnk, const string& inizio) {
    int n = (int)tit.size();
    // n slots are enough because each entry is a distinct value from the n links.
    vector<string> fatti(n);
    // One slot more than fatti: every new link is pushed once, plus the start title.
    vector<string> pila(n + 1);
    int nf = 0, ns = 0;
    pila[ns++] = inizio;
    while (ns > 0) {
        string c = pila[--ns];
        for (int i = 0; i < n; i++) {
            if (tit[i] != c)
                continue;
            bool presente = false;
            for (int s = 0; s < nf; s++)
                if (fatti[s] == lnk[i])
                    presente = true;
            if (!presente) {
                // Storing the link in fatti at the moment it is pushed keeps both arrays within
                // their fixed sizes and ends cycles.
                fatti[nf++] = lnk[i];
                pila[ns++] = lnk[i];
            }
        }
    }
    return nf;
}

// Appends one entry to each vector per album, so index i matches in both as long as they arrive
// with equal length; the callers pass them empty.
static void carica(list<Album>& c, vector<string>& tit, vector<string>& lnk) {
    for (list<Album>::iterator it = c.begin(); it != c.end(); ++it) {
        tit.push_back(it->getTitolo());
        lnk.push_back(it->getCollegamentoA());
    }
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    vector<string> tit, lnk;
    carica(content, tit, lnk);
    int best = -1;
    for (int i = 0; i < (int)tit.size(); i++) {
        int k = raggiunti(tit, lnk, tit[i]);
        if (k > best)
            best = k;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    vector<string> tit, lnk;
    carica(content, tit, lnk);
    // tit[0] exists because the empty list has already returned.
    return raggiunti(tit, lnk, tit[0]);
}
