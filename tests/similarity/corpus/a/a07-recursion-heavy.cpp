/*
 * Answers queries over the albums in content by recursion, giving -1 when the list is empty. For
 * the link queries, chiusura starts with an empty set and passata fills it, sweeping the list
 * again until a sweep adds nothing; metodo4 does this from the first album's title, while metodo3
 * keeps the largest result over the distinct titles. For prices and authors, inserisci grows a
 * sorted vector album by album, and prossimo uses up a scratch copy, one author per call.
 */
#include "ArchivioMusicale.h"
#include <set>
#include <vector>
#include <string>
#include <algorithm>

// ----- Query 3 e 4 -----
// chiusura: un titolo e' raggiunto se e' il collegamento di un album il cui
// titolo e' quello di partenza o e' gia' raggiunto; ripeto finche' cresce
static void passata(const std::list<Album> &lista, const std::string &da, std::set<std::string> &presi) {
    auto cresciuto = false;
    for (auto it = lista.begin(); it != lista.end(); ++it) {
        auto t = it->getTitolo();
        if (t != da && presi.count(t) == 0) continue;
        if (presi.insert(it->getCollegamentoA()).second) cresciuto = true;
    }
    // A link may open an album the sweep has already passed: with B->C listed before A->B and
    // start A, the first sweep adds B, the second C, the third nothing.
    if (cresciuto) passata(lista, da, presi);
}

static std::set<std::string> chiusura(const std::list<Album> &lista, const std::string &da) {
    std::set<std::string> presi;
    passata(lista, da, presi);
    return presi;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return (int)chiusura(content, content.front().getTitolo()).size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::set<std::string> partenze;
    for (auto it = content.begin(); it != content.end(); ++it) partenze.insert(it->getTitolo());
    std::size_t mx = 0;
    for (auto p = partenze.begin(); p != partenze.end(); ++p) mx = std::max(mx, chiusura(content, *p).size());
    return (int)mx;
}

// ----- Query 2 -----
static void inserisci(std::list<Album>::const_iterator it, std::list<Album>::const_iterator fine, std::vector<int> &ord) {
    if (it == fine) return;
    auto x = it->getPrezzo();
    ord.insert(std::upper_bound(ord.begin(), ord.end(), x), x);
    inserisci(++it, fine, ord);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> ord;
    inserisci(content.begin(), content.end(), ord);
    // With an even count this is the upper of the two middle prices: 10, 20, 30, 40 gives 30.
    return ord[ord.size() / 2];
}

// ----- Query 1 -----
// tolgo dalla copia tutti gli album dell'autore in testa e li conto
static void prossimo(std::list<Album> &resto, int &maxNum, int &maxSomma) {
    if (resto.empty()) return;
    // Held by value, because the loop erases the album it was read from.
    const auto autore = resto.front().getAutore();
    auto num = 0, somma = 0;
    auto it = resto.begin();
    while (it != resto.end()) {
        if (it->getAutore() == autore) {
            somma += it->getPrezzo();
            num++;
            it = resto.erase(it);
        } else
            ++it;
    }
    // The strict comparison keeps the author met first on a tie.
    if (num > maxNum) {
        maxSomma = somma;
        maxNum = num;
    }
    prossimo(resto, maxNum, maxSomma);
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto resto = content;
    auto maxNum = 0, maxSomma = 0;
    prossimo(resto, maxNum, maxSomma);
    return maxSomma;
}
