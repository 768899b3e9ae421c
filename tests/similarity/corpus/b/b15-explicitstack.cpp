#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef std::list<Album>::const_iterator Pos;

// quanti album di "autore" ci sono da "da" alla fine
static int quanti(Pos da, Pos fine, const std::string& autore) {
    if (da == fine) return 0;
    return (da->getAutore() == autore ? 1 : 0) + quanti(std::next(da), fine, autore);
}

static int somma(Pos da, Pos fine, const std::string& autore) {
    if (da == fine) return 0;
    return (da->getAutore() == autore ? da->getPrezzo() : 0) + somma(std::next(da), fine, autore);
}

// l'album che decide l'autore con piu album; a parita resta quello trovato prima
static Pos capo(Pos da, Pos inizio, Pos fine, Pos finora, int maxFinora) {
    if (da == fine) return finora;
    const int n = quanti(inizio, fine, da->getAutore());
    if (n > maxFinora) return capo(std::next(da), inizio, fine, da, n);
    return capo(std::next(da), inizio, fine, finora, maxFinora);
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Pos c = capo(content.begin(), content.begin(), content.end(), content.begin(), 0);
    return somma(content.begin(), content.end(), c->getAutore());
}

static void raccogli(Pos da, Pos fine, std::vector<int>& prezzi) {
    if (da == fine) return;
    prezzi.push_back(da->getPrezzo());
    raccogli(std::next(da), fine, prezzi);
}

// porta v[i] indietro finche' non e' al suo posto
static void inserisci(std::vector<int>& v, std::size_t i) {
    if (i == 0 || v[i - 1] <= v[i]) return;
    std::swap(v[i - 1], v[i]);
    inserisci(v, i - 1);
}

// insertion sort ricorsivo dei primi n elementi
static void ordina(std::vector<int>& v, std::size_t n) {
    if (n <= 1) return;
    ordina(v, n - 1);
    inserisci(v, n - 1);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prezzi;
    raccogli(content.begin(), content.end(), prezzi);
    ordina(prezzi, prezzi.size());
    return prezzi[prezzi.size() / 2];
}

// segue i link degli album chiamati "titolo": la scansione della lista e' un
// ciclo, e al posto della chiamata ricorsiva il titolo nuovo va su una pila
static void esplora(const std::list<Album>& l, const std::string& titolo, std::set<std::string>& visti) {
    std::vector<std::string> pila;
    pila.push_back(titolo);
    while (!pila.empty()) {
        const std::string t = pila.back();
        pila.pop_back();
        for (Pos da = l.begin(); da != l.end(); ++da) {
            if (da->getTitolo() == t) {
                const std::string dest = da->getCollegamentoA();
                if (visti.insert(dest).second) pila.push_back(dest);
            }
        }
    }
}

static int raggiunti(const std::list<Album>& l, const std::string& titolo) {
    std::set<std::string> visti;
    esplora(l, titolo, visti);
    return static_cast<int>(visti.size());
}

static int massimo(const std::list<Album>& l, Pos da) {
    if (da == l.end()) return -1;
    return std::max(raggiunti(l, da->getTitolo()), massimo(l, std::next(da)));
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return massimo(content, content.begin());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return raggiunti(content, content.front().getTitolo());
}
