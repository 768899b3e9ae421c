/*
 * Works out the top author's price total, the median price and the link reach with recursive
 * helpers, checking intermediate results with assert. The list helpers advance one album per call,
 * so their recursion is as deep as the list is long. esplora fills a map passed by reference,
 * which presi then counts; metodo3 repeats this for each album with a new map, metodo4 only for
 * the first. An empty list returns -1 before any helper runs.
 */
#include "ArchivioMusicale.h"
#include <cassert>
#include <map>
#include <string>
#include <vector>

using namespace std;

typedef list<Album>::const_iterator Iter;

/* numero di album scritti da chi, contati da p in avanti */
static int albumDi(Iter p, Iter stop, const string& chi) {
    // End of the recursion: an empty range adds nothing to the sum.
    if (p == stop) return 0;
    return (p->getAutore() == chi ? 1 : 0) + albumDi(next(p), stop, chi);
}

/* somma dei prezzi degli album di chi */
static int prezzoDi(Iter p, Iter stop, const string& chi) {
    if (p == stop) return 0;
    return (p->getAutore() == chi ? p->getPrezzo() : 0) + prezzoDi(next(p), stop, chi);
}

static void primoAutore(Iter p, Iter base, Iter stop, string& campione, int& record) {
    if (p == stop) return;
    int quante = albumDi(base, stop, p->getAutore());
    // The range base..stop contains p itself, so its author is found at least once.
    assert(quante >= 1);
    if (quante > record) {   // solo se strettamente meglio: a pari merito vince il primo
        record = quante;
        campione = p->getAutore();
    }
    primoAutore(next(p), base, stop, campione, record);
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    string campione;
    int record = -1;
    primoAutore(content.begin(), content.begin(), content.end(), campione, record);
    // primoAutore has seen at least one album here, so the initial -1 must have been replaced.
    assert(record >= 1);
    return prezzoDi(content.begin(), content.end(), campione);
}

/* quicksort ricorsivo (Hoare, perno centrale) */
static void ordina(vector<int>& x, int sx, int dx) {
    // Also stops on sx > dx, which occurs when one side of a split is empty.
    if (sx >= dx) return;
    int centro = x[(sx + dx) / 2];
    int l = sx, r = dx;
    while (l <= r) {
        while (x[l] < centro) l++;
        while (x[r] > centro) r--;
        // The indexes may already have crossed after the scans; swapping then would undo the
        // partition.
        if (l <= r) {
            int tmp = x[l];
            x[l] = x[r];
            x[r] = tmp;
            l++;
            r--;
        }
    }
    // With 3, 1, 2 the pivot is 1: one swap gives 1, 3, 2 with r = 0 and l = 1, so the calls cover
    // 0..0 and 1..2.
    ordina(x, sx, r);
    ordina(x, l, dx);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> costi;
    for (Iter p = content.begin(); p != content.end(); ++p) costi.push_back(p->getPrezzo());
    ordina(costi, 0, (int)costi.size() - 1);
    // Ordered neighbours are enough to prove the whole vector sorted. Starting at 1 skips the
    // check for a single price.
    for (size_t k = 1; k < costi.size(); k++) assert(costi[k - 1] <= costi[k]);
    return costi[costi.size() / 2];
}

/* segna in "preso" ogni titolo raggiungibile da nome (non nome stesso, a meno di un ciclo) */
static void esplora(const list<Album>& lista, const string& nome, map<string, bool>& preso) {
    for (Iter p = lista.begin(); p != lista.end(); ++p) {
        if (p->getTitolo() != nome) continue;
        string verso = p->getCollegamentoA();
        if (preso[verso]) continue;
        // Marked before the recursive call, otherwise a cycle such as A->B, B->A would never end.
        preso[verso] = true;
        esplora(lista, verso, preso);
    }
}

static int presi(const map<string, bool>& preso) {
    int tot = 0;
    for (map<string, bool>::const_iterator q = preso.begin(); q != preso.end(); ++q)
        if (q->second) tot++;
    return tot;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int top = -1;
    string log;
    for (Iter p = content.begin(); p != content.end(); ++p) {
        map<string, bool> preso;
        esplora(content, p->getTitolo(), preso);
        int k = presi(preso);
        log += p->getTitolo() + ":" + to_string(k) + "\n";
        if (k > top) top = k;
    }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    map<string, bool> preso;
    esplora(content, content.front().getTitolo(), preso);
    int k = presi(preso);
    // The first album matches its own title, so at least its link is marked.
    assert(k >= 1);
    return k;
}
