/*
 * Unpacks the album list into four vectors that stay aligned by position, then computes each
 * answer from them with small helpers that write to reference parameters. statAutore supplies
 * count and spending for one author at a time, ordinaVettore sorts the prices, and chiusura finds
 * how many titles can be reached from one title by repeated passes. metodo1 and metodo3 call their
 * helper once per album and keep the best result, so repeated authors or titles are simply
 * evaluated again. An empty list gives -1.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

using namespace std;

// copia i dati degli album nei quattro vettori
static void estraiDati(list<Album> &lista, vector<string> &titoli, vector<string> &autori,
                       vector<int> &prezzi, vector<string> &link) {
    for (size_t n = 0; n < lista.size(); n++) {
        list<Album>::iterator p = lista.begin();
        // A list iterator cannot jump by an offset, so advance steps n nodes from the front for
        // each album.
        advance(p, n);
        titoli.push_back(p->getTitolo());
        autori.push_back(p->getAutore());
        prezzi.push_back(p->getPrezzo());
        link.push_back(p->getCollegamentoA());
    }
}

// esito vero se la chiave e' presente
static void presente(const vector<string> &elenco, const string &chiave, bool &esito) {
    vector<string>::const_iterator q = elenco.begin();
    esito = false;
    while (q != elenco.end() && !esito) {
        if (*q == chiave) esito = true;
        else ++q;
    }
}

// numero di album e spesa totale di un autore
static void statAutore(const vector<string> &autori, const vector<int> &prezzi,
                       const string &nome, int &num, int &spesa) {
    // Moves in step with the author iterator, which is valid only because both vectors have one
    // entry per album.
    vector<int>::const_iterator pr = prezzi.begin();
    num = 0;
    spesa = 0;
    for (vector<string>::const_iterator au = autori.begin(); au != autori.end(); ++au, ++pr) {
        if (*au == nome) {
            num = num + 1;
            spesa = spesa + *pr;
        }
    }
}

// ordinamento per inserimento
static void ordinaVettore(vector<int> &a) {
    unsigned int p, q;
    int valore;
    for (p = 1; p < a.size(); p++) {
        valore = a[p];
        q = p;
        // Stops at the first value not greater than valore, so equal prices are not moved past
        // each other.
        while (q > 0 && a[q - 1] > valore) {
            a[q] = a[q - 1];
            q = q - 1;
        }
        a[q] = valore;
    }
}

// chiusura: si aggiungono titoli finche' l'insieme non cresce piu'
static void chiusura(const vector<string> &titoli, const vector<string> &link,
                     const string &origine, int &numero) {
    // Holds distinct titles only, as each push is preceded by a search; its size is therefore the
    // answer.
    vector<string> visti;
    bool esito, cresciuto;

    for (vector<string>::const_iterator t = titoli.begin(), l = link.begin(); t != titoli.end(); ++t, ++l)
        if (*t == origine) {
            presente(visti, *l, esito);
            if (!esito) visti.push_back(*l);
        }

    do {
        cresciuto = false;
        // visti may reallocate during this loop, but the iterators walk titoli and link, so they
        // stay valid.
        for (vector<string>::const_iterator t = titoli.begin(), l = link.begin(); t != titoli.end(); ++t, ++l) {
            presente(visti, *t, esito);
            if (esito) {
                presente(visti, *l, esito);
                if (!esito) {
                    // With A->B and B->A and origin A, visti starts as B; the first pass adds A
                    // here, the second adds nothing, and numero is 2.
                    visti.push_back(*l);
                    cresciuto = true;
                }
            }
        }
    } while (cresciuto);

    numero = visti.size();
}

int ArchivioMusicale::metodo1() {
    vector<string> titoli, autori, link;
    vector<int> prezzi;
    vector<string>::iterator it;
    int num, spesa, record, risposta;

    if (content.empty()) return -1;
    estraiDati(content, titoli, autori, prezzi, link);

    record = 0;
    risposta = 0;
    it = autori.begin();
    do {
        statAutore(autori, prezzi, *it, num, spesa);
        // Strictly greater, so on equal counts the author found first in the list keeps the lead.
        if (num > record) {
            record = num;
            risposta = spesa;
        }
        ++it;
    } while (it != autori.end());
    return risposta;
}

int ArchivioMusicale::metodo2() {
    vector<string> titoli, autori, link;
    vector<int> prezzi;

    if (content.empty()) return -1;
    estraiDati(content, titoli, autori, prezzi, link);
    ordinaVettore(prezzi);
    return prezzi[prezzi.size() / 2];
}

int ArchivioMusicale::metodo3() {
    vector<string> titoli, autori, link;
    vector<int> prezzi;
    vector<string>::iterator it;
    int numero, top;

    if (content.empty()) return -1;
    estraiDati(content, titoli, autori, prezzi, link);

    top = -1;
    it = titoli.begin();
    // Safe to enter without a test because the early return leaves at least one title.
    do {
        chiusura(titoli, link, *it, numero);
        if (numero > top) top = numero;
        ++it;
    } while (it != titoli.end());
    return top;
}

int ArchivioMusicale::metodo4() {
    vector<string> titoli, autori, link;
    vector<int> prezzi;
    int numero;

    if (content.empty()) return -1;
    estraiDati(content, titoli, autori, prezzi, link);
    chiusura(titoli, link, titoli[0], numero);
    return numero;
}
