/*
 * Works on a vector copy of the albums to find the leading author's total, a middle price and the
 * link counts. The two link queries run the same breadth-first search, one from every album and
 * one from the first, with a small lambda testing whether a title was already found. All state is
 * local to a call, and an empty list yields -1.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    vector<Album> v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    vector<string> nomi;
    vector<int> conta;
    vector<int> somme;
    for (vector<Album>::iterator it = v.begin(); it != v.end(); ++it) {
        int pos = -1;
        for (vector<string>::iterator jt = nomi.begin(); jt != nomi.end(); ++jt) {
            if (*jt == it->getAutore()) {
                // The iterator's distance from the start is the slot shared by nomi, conta and
                // somme.
                pos = jt - nomi.begin();
                break;
            }
        }
        if (pos == -1) {
            nomi.push_back(it->getAutore());
            conta.push_back(0);
            somme.push_back(0);
            pos = nomi.size() - 1;
        }
        conta[pos]++;
        somme[pos] += it->getPrezzo();
    }
    int imax = 0;
    for (int j = 1; j < (int)nomi.size(); j++) {
        // Starts from slot 0 and moves only for a larger count: counts 2, 3, 3 choose slot 1, the
        // earlier of the tied authors.
        if (conta[j] > conta[imax]) imax = j;
    }
    return somme[imax];
}

int ArchivioMusicale::metodo2() {
    vector<Album> v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    int n = v.size();
    vector<int> p;
    for (vector<Album>::iterator it = v.begin(); it != v.end(); ++it) p.push_back(it->getPrezzo());
    // selection of the n/2-th smallest: sort only the first n/2+1 places
    for (int i = 0; i <= n / 2; i++) {
        // Places before i are settled, so the smallest of the rest belongs at i. Sorting can stop
        // at n / 2 because later places cannot change p[n / 2].
        int m = i;
        for (int j = i + 1; j < n; j++)
            if (p[j] < p[m]) m = j;
        int t = p[i];
        p[i] = p[m];
        p[m] = t;
    }
    return p[n / 2];
}

int ArchivioMusicale::metodo3() {
    vector<Album> v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    int n = v.size();
    int massimo = -1;
    for (int s = 0; s < n; s++) {
        // Both vectors are new for each start, so titles found from one album do not hide those
        // found from another.
        vector<string> coda;
        vector<string> trovati;
        // Captures trovati by reference, so the test sees the titles added while the search runs;
        // a copy would stay empty and cycles would never end.
        auto presente = [&trovati](const string& l) {
            for (vector<string>::iterator k = trovati.begin(); k != trovati.end(); ++k)
                if (*k == l) return true;
            return false;
        };
        coda.push_back(v[s].getTitolo());
        int testa = 0;
        while (testa < (int)coda.size()) {
            // Copied out because adding to coda can move its strings.
            string cur = coda[testa];
            testa++;
            for (vector<Album>::iterator it = v.begin(); it != v.end(); ++it) {
                if (it->getTitolo() != cur) continue;
                string l = it->getCollegamentoA();
                // Two albums may link to the same title, or one may link back to an earlier one;
                // either way it is recorded and queued once.
                if (!presente(l)) {
                    trovati.push_back(l);
                    coda.push_back(l);
                }
            }
        }
        if ((int)trovati.size() > massimo) massimo = trovati.size();
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    vector<Album> v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    vector<string> coda;
    vector<string> trovati;
    auto presente = [&trovati](const string& l) {
        for (vector<string>::iterator k = trovati.begin(); k != trovati.end(); ++k)
            if (*k == l) return true;
        return false;
    };
    // Queued without being put in trovati, so the first title is left out of the result unless a
    // link reaches it.
    coda.push_back(v[0].getTitolo());
    int testa = 0;
    while (testa < (int)coda.size()) {
        string cur = coda[testa];
        testa++;
        // Scans all albums instead of stopping at a match, since several can carry the same title
        // with different links.
        for (vector<Album>::iterator it = v.begin(); it != v.end(); ++it) {
            if (it->getTitolo() != cur) continue;
            string l = it->getCollegamentoA();
            if (!presente(l)) {
                trovati.push_back(l);
                coda.push_back(l);
            }
        }
    }
    return trovati.size();
}
