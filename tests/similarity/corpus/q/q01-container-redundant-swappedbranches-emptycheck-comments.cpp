/*
 * Answers the album questions with while loops over the list and deques as working storage. Author
 * income repeats a count for each album, the middle price comes from a gap-based insertion sort,
 * and link reach from a stack of titles to open plus a deque of those already found. In several
 * tests the work sits in the else branch and the first branch is empty. Asserts check the counts,
 * and an empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <cassert>
#include <deque>
#include <string>

// Contagem de quantos albuns tem o autor informado
static int contaAlbunsDoAutor(std::list<Album>& lista, const std::string& autor) {
    int quantos = 0;
    std::list<Album>::iterator p = lista.begin();
    while (p != lista.end()) {
        if (p->getAutore() != autor) {
        } else {
            quantos = quantos + 1;
        }
        p++;
    }
    assert(quantos >= 0);
    return quantos;
}

// Linear search, so `abertos` needs no order; targets stay in the order they were found.
static bool jaEsta(const std::deque<std::string>& v, const std::string& s) {
    int k = 0;
    while (k < (int)v.size()) {
        if (v[k] == s) {
            return true;
        }
        k = k + 1;
    }
    return false;
}

// Quantos titulos se alcancam a partir de "partida" seguindo os links
static int alcance(std::list<Album>& lista, const std::string& partida) {
    std::deque<std::string> aAbrir;
    std::deque<std::string> abertos;
    std::string registro;  // rastro para depurar
    aAbrir.push_back(partida);
    while (aAbrir.size() > 0) {
        // Copied before pop_back removes it. Taking from the back makes the walk depth first.
        std::string atual = aAbrir.back();
        aAbrir.pop_back();
        registro += atual + ";";
        std::list<Album>::iterator p = lista.begin();
        while (p != lista.end()) {
            if (p->getTitolo() == atual) {
                std::string destino = p->getCollegamentoA();
                if (jaEsta(abertos, destino)) {
                    // ja visto
                } else {
                    // Recorded and queued together, so each target is opened at most once and link
                    // cycles end. The start title is recorded only when a link leads to it.
                    abertos.push_back(destino);
                    aAbrir.push_back(destino);
                }
            }
            p++;
        }
    }
    // Each album contributes a single link, so there cannot be more distinct targets than albums.
    assert(abertos.size() <= lista.size());
    return (int)abertos.size();
}

int ArchivioMusicale::metodo1() {
    if (content.size() != 0) {
        std::string autorVencedor = "";
        int maiorContagem = -1;
        std::list<Album>::iterator p = content.begin();
        while (p != content.end()) {
            int c = contaAlbunsDoAutor(content, p->getAutore());
            // An equal count does not replace the winner, so the earliest author in the list is
            // kept.
            if (c <= maiorContagem) {
            } else {
                maiorContagem = c;
                autorVencedor = p->getAutore();
            }
            p++;
        }
        int soma = 0;
        int conferidos = 0;
        p = content.begin();
        while (p != content.end()) {
            if (p->getAutore() == autorVencedor) {
                soma = soma + p->getPrezzo();
                conferidos++;
            }
            p++;
        }
        // Both passes compare authors the same way over the same list, so the winner's albums must
        // number the same again.
        assert(conferidos == maiorContagem);
        return soma;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    if (content.size() != 0) {
        std::deque<int> precos;
        std::list<Album>::iterator p = content.begin();
        while (p != content.end()) {
            precos.push_back(p->getPrezzo());
            p++;
        }
        int n = (int)precos.size();
        // First gap of a Shell sort. For 9, 7, 5, 3, 1 the gap is 2: the loop moves 5 before 9,
        // then 3 before 7, then 1 past 9 and 5, giving 1, 3, 5, 7, 9.
        int intervalo = n / 2;
        while (intervalo > 0) {
            int i = intervalo;
            while (i < n) {
                int temp = precos[i];
                int j = i;
                // The bound is tested first, so j - intervalo is never negative when it is used as
                // an index.
                while (j >= intervalo && precos[j - intervalo] > temp) {
                    precos[j] = precos[j - intervalo];
                    j = j - intervalo;
                }
                precos[j] = temp;
                i = i + 1;
            }
            // Halving ends with gap 1, a plain insertion sort that leaves the prices fully
            // ordered. A single price starts at gap 0 and skips the loop.
            intervalo = intervalo / 2;
        }
        assert(n > 0);
        // Upper middle: of 6 sorted prices, the fourth.
        return precos[n / 2];
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo3() {
    if (content.size() != 0) {
        int melhor = -1;
        std::list<Album>::iterator p = content.begin();
        while (p != content.end()) {
            // `p` stays usable during the nested walk, because alcance only reads the list through
            // its own iterator.
            int r = alcance(content, p->getTitolo());
            if (r > melhor) {
                melhor = r;
            }
            p++;
        }
        return melhor;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    if (content.size() != 0) {
        // Starts from the first album in list order; at least its own link is counted.
        return alcance(content, content.front().getTitolo());
    } else {
        return -1;
    }
}
