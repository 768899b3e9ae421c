#include "ArchivioMusicale.h"
#include <string>
#include <vector>
using namespace std;

// Test 1: somma dei prezzi dell'autore che ha piu' album.
// In caso di parita' vince l'autore il cui primo album viene prima.
int ArchivioMusicale::metodo1() {
    // se l'archivio e' vuoto la consegna dice di restituire -1
    if (content.empty()) return -1;

    string topAutore = "";
    int topConteggio = 0;

    // scorro tutti gli album con un iteratore e un ciclo while
    list<Album>::iterator i = content.begin();
    while (i != content.end()) {
        string aut = i->getAutore();
        // conto quanti album ha l'autore corrente (scorrendo di nuovo tutta la lista)
        int c = 0;
        list<Album>::iterator j = content.begin();
        while (j != content.end()) {
            if (j->getAutore() == aut) c = c + 1;
            j++;
        }
        // uso il maggiore stretto cosi' a parita' resta il primo trovato
        if (c > topConteggio) {
            topConteggio = c;
            topAutore = aut;
        }
        i++;
    }

    // adesso sommo i prezzi di tutti gli album dell'autore vincitore
    int tot = 0;
    list<Album>::iterator k = content.begin();
    while (k != content.end()) {
        if (k->getAutore() == topAutore) tot = tot + k->getPrezzo();
        k++;
    }
    return tot;
}

// Test 2: prezzo in posizione n/2 dopo aver ordinato i prezzi.
// Non devo toccare la lista, quindi copio i prezzi in un vettore.
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    // copio i prezzi nel vettore
    vector<int> pr;
    list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        pr.push_back(it->getPrezzo());
        it++;
    }

    // ordinamento a bolle (bubble sort) come visto a lezione:
    // ad ogni passata il piu' grande "sale" in fondo
    int n = pr.size();
    bool scambiato = true;
    int giro = 0;
    while (scambiato) {
        scambiato = false;
        int p = 0;
        while (p < n - 1 - giro) {
            if (pr[p] > pr[p + 1]) {
                // scambio i due elementi vicini
                int tmp = pr[p];
                pr[p] = pr[p + 1];
                pr[p + 1] = tmp;
                scambiato = true;
            }
            p++;
        }
        giro++;
    }

    // la posizione richiesta e' la meta' (divisione intera)
    int meta = n / 2;
    return pr[meta];
}

// Funzione di aiuto: dice se una parola e' gia' dentro il vettore.
static bool contiene(const vector<string>& v, const string& s) {
    unsigned int x = 0;
    while (x < v.size()) {
        if (v[x] == s) return true;
        x++;
    }
    return false;
}

// Funzione di aiuto: conta i titoli raggiungibili partendo da inizio
// seguendo uno o piu' collegamenti. La partenza NON viene messa subito tra i
// visitati: conta solo se ci si torna sopra con un collegamento.
static int raggiungibili(list<Album>& arch, const string& inizio) {
    vector<string> visti;  // i titoli gia' raggiunti
    vector<string> pila;   // la mia "pila" di lavoro
    pila.push_back(inizio);
    while (!pila.empty()) {
        // prendo l'ultimo titolo inserito
        string t = pila.back();
        pila.pop_back();
        // cerco tutti gli album con quel titolo (possono essere piu' di uno!)
        list<Album>::iterator q = arch.begin();
        while (q != arch.end()) {
            if (q->getTitolo() == t) {
                string dest = q->getCollegamentoA();
                if (!contiene(visti, dest)) {
                    visti.push_back(dest);
                    pila.push_back(dest);
                }
            }
            q++;
        }
    }
    return visti.size();
}

// Test 3: il massimo dei raggiungibili partendo dal titolo di ogni album.
int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int mx = -1;
    list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        int r = raggiungibili(content, it->getTitolo());
        if (r > mx) mx = r;
        it++;
    }
    return mx;
}

// Test 4: come il 3 ma solo partendo dal primo album.
int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    string primo = content.front().getTitolo();
    return raggiungibili(content, primo);
}
