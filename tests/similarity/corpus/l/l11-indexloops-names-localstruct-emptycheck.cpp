/*
 * Answers the four archive queries with plain vectors and nested scans, falling through to -1 when
 * the list is empty. Author and price columns are filled side by side, so one index links them.
 * The middle price is found by counting how often each price occurs. For the link queries, a small
 * graph built from the list holds titles and links, and its walk is run from every album or from
 * the first alone.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    struct Colonne {
        vector<string> chi;
        vector<int> costo;
    };
    if (!content.empty()) {
        Colonne c;
        for (list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
            c.chi.push_back(it->getAutore());
            c.costo.push_back(it->getPrezzo());
        }
        // volte[i] becomes the number of albums by the author at position i, counting the album
        // itself, so repeated authors carry equal values.
        vector<int> volte(c.chi.size(), 0);
        for (vector<string>::iterator a = c.chi.begin(); a != c.chi.end(); ++a)
            for (vector<string>::iterator b = c.chi.begin(); b != c.chi.end(); ++b)
                if (*a == *b)
                    volte[a - c.chi.begin()]++;
        vector<string>::iterator capo = c.chi.begin();
        // Starting from the second name and moving only on a strictly larger count leaves capo on
        // the first album of the earliest leading author.
        for (vector<string>::iterator a = c.chi.begin() + 1; a != c.chi.end(); ++a)
            if (volte[a - c.chi.begin()] > volte[capo - c.chi.begin()])
                capo = a;
        int somma = 0;
        // p advances in step with a, so that *p is the price of the album whose author is *a.
        vector<int>::iterator p = c.costo.begin();
        for (vector<string>::iterator a = c.chi.begin(); a != c.chi.end(); ++a, ++p)
            if (*a == *capo)
                somma += *p;
        return somma;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        vector<int> costi;
        for (list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
            costi.push_back(it->getPrezzo());
        // Both bounds start from a real price, which keeps them right for negative values too. The
        // table below has one slot per price between them, so its size follows the price spread
        // and not the number of albums.
        int basso = costi.front(), alto = costi.front();
        for (vector<int>::iterator p = costi.begin(); p != costi.end(); ++p) {
            if (*p < basso)
                basso = *p;
            if (*p > alto)
                alto = *p;
        }
        // quante volte compare ciascun prezzo, da basso ad alto
        vector<int> frequenze(alto - basso + 1, 0);
        for (vector<int>::iterator p = costi.begin(); p != costi.end(); ++p)
            frequenze[*p - basso]++;
        int resto = costi.size() / 2;
        for (vector<int>::iterator f = frequenze.begin(); f != frequenze.end(); ++f) {
            // resto is the sorted index still to be passed. For 3, 5, 5, 9 it starts at 2; the
            // slot of 3 lowers it to 1, the empty slot of 4 leaves it, and in the slot of 5 1 < 2
            // holds, so offset 2 plus 3 returns 5.
            if (resto < *f)
                return (f - frequenze.begin()) + basso;
            resto -= *f;
        }
    }
    return -1;
}

namespace {
// Position i of nomi and of verso describes the same album, so the two must grow together; indices
// handed between the methods are these positions.
struct Grafo {
    vector<string> nomi, verso;

    explicit Grafo(const list<Album>& c) {
        for (list<Album>::const_iterator it = c.begin(); it != c.end(); ++it) {
            nomi.push_back(it->getTitolo());
            verso.push_back(it->getCollegamentoA());
        }
    }

    vector<int> conNome(const string& n) const {
        vector<int> r;
        for (vector<string>::const_iterator it = nomi.begin(); it != nomi.end(); ++it)
            if (*it == n)
                r.push_back(it - nomi.begin());
        return r;
    }

    // Counts the distinct links reached from the title at position da, which must be a valid
    // index. The stack holds album positions while presi holds titles, so the starting title
    // counts only if linked to.
    int quanti(int da) const {
        vector<string> presi;
        vector<int> pila = conNome(nomi[da]);
        while (!pila.empty()) {
            int i = pila.back();
            pila.pop_back();
            bool gia = false;
            for (vector<string>::const_iterator q = presi.begin(); q != presi.end(); ++q)
                if (*q == verso[i])
                    gia = true;
            if (gia)
                continue;
            // Recording the link before pushing its albums means each title is expanded once, even
            // on a cycle.
            presi.push_back(verso[i]);
            vector<int> dopo = conNome(verso[i]);
            for (vector<int>::iterator d = dopo.begin(); d != dopo.end(); ++d)
                pila.push_back(*d);
        }
        return presi.size();
    }
};
} // namespace

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        Grafo g(content);
        int top = -1;
        for (vector<string>::iterator it = g.nomi.begin(); it != g.nomi.end(); ++it) {
            int r = g.quanti(it - g.nomi.begin());
            if (r > top)
                top = r;
        }
        return top;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty())
        return Grafo(content).quanti(0);
    return -1;
}
