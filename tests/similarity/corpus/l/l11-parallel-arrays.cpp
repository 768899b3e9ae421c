/*
 * Loads the album list into parallel arrays and answers four queries by index, or -1 when the list
 * is empty. Author totals come from comparing all pairs of names, and the middle price from a
 * counting sort. The link queries share a stack walk over album indices, started from every album
 * or from index 0.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// The archive as parallel arrays: entry i of every array belongs to the same album.
struct Tabelle {
    vector<string> titoli, autori, link;
    vector<int> prezzi;
};

// Pushes once to each array per album, which is what keeps the indices aligned, and preserves list
// order, so index 0 is the first album.
static Tabelle carica(const list<Album>& c) {
    Tabelle t;
    for (list<Album>::const_iterator it = c.begin(); it != c.end(); ++it) {
        t.titoli.push_back(it->getTitolo());
        t.autori.push_back(it->getAutore());
        t.link.push_back(it->getCollegamentoA());
        t.prezzi.push_back(it->getPrezzo());
    }
    return t;
}

// indici degli album che portano il titolo t
static vector<int> albumConTitolo(const Tabelle& t, const string& titolo) {
    vector<int> r;
    for (int i = 0; i < (int)t.titoli.size(); i++)
        if (t.titoli[i] == titolo)
            r.push_back(i);
    return r;
}

// Starts from all albums sharing the title at partenza, not just that one. The title itself goes
// into visti only if a link points to it.
static int raggiunti(const Tabelle& t, int partenza) {
    vector<string> visti;
    vector<int> pila = albumConTitolo(t, t.titoli[partenza]);
    while (!pila.empty()) {
        int i = pila.back();
        pila.pop_back();
        bool nuovo = true;
        for (int k = 0; k < (int)visti.size(); k++)
            if (visti[k] == t.link[i])
                nuovo = false;
        if (!nuovo)
            continue;
        // Done before the successors are stacked, so that a later album with the same link is
        // dropped and cycles end.
        visti.push_back(t.link[i]);
        vector<int> succ = albumConTitolo(t, t.link[i]);
        for (int k = 0; k < (int)succ.size(); k++)
            pila.push_back(succ[k]);
    }
    return visti.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    Tabelle t = carica(content);
    int n = t.autori.size();
    vector<int> quanti(n, 0);
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            if (t.autori[i] == t.autori[j])
                quanti[i]++;
    int migliore = 0;
    // A strict comparison leaves migliore on the earliest author when counts are equal.
    for (int i = 1; i < n; i++)
        if (quanti[i] > quanti[migliore])
            migliore = i;
    int tot = 0;
    for (int i = 0; i < n; i++)
        if (t.autori[i] == t.autori[migliore])
            tot += t.prezzi[i];
    return tot;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    Tabelle t = carica(content);
    int n = t.prezzi.size();
    int minimo = t.prezzi[0], massimo = t.prezzi[0];
    for (int i = 1; i < n; i++) {
        if (t.prezzi[i] < minimo)
            minimo = t.prezzi[i];
        if (t.prezzi[i] > massimo)
            massimo = t.prezzi[i];
    }
    // counting sort: conteggi[v - minimo] = quante volte compare il prezzo v
    vector<int> conteggi(massimo - minimo + 1, 0);
    for (int i = 0; i < n; i++)
        conteggi[t.prezzi[i] - minimo]++;
    int posizione = n / 2;
    for (int v = 0; v < (int)conteggi.size(); v++) {
        // An empty slot can never match, because posizione stays at 0 or above. Prices 2, 2, 4, 7,
        // 7 start with posizione 2: the slot of 2 brings it to 0, the slot of 3 is empty, and the
        // slot of 4 has 0 < 1, so 4 is returned.
        if (posizione < conteggi[v])
            return v + minimo;
        posizione -= conteggi[v];
    }
    // Not reached: the counts add up to n and n / 2 is less than n, so the loop returns first.
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    Tabelle t = carica(content);
    int massimo = -1;
    for (int i = 0; i < (int)t.titoli.size(); i++) {
        int r = raggiunti(t, i);
        if (r > massimo)
            massimo = r;
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return raggiunti(carica(content), 0);
}
