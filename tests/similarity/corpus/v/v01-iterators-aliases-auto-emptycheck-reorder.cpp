/*
 * Copies the albums into a vector and answers four queries from it: an author's price total, a
 * median price, the reach of links from the first album and the largest reach from any album. The
 * two reach queries go through alcancados, which takes the vector by reference, so the copy is
 * made once per query even when many starts are tried. Each query does its work in the non-empty
 * branch and returns -1 in the other.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

typedef std::vector<Album> Albuns;
typedef std::vector<std::string> Textos;
using Precos = std::vector<int>;

static Albuns paraVetor(std::list<Album>& lista) {
    Albuns v;
    for (auto i = lista.begin(); i != lista.end(); i++) {
        v.push_back(*i);
    }
    return v;
}

static int alcancados(Albuns& v, std::string inicio) {
    Textos fila;
    Textos vistos;
    fila.push_back(inicio);
    // An index is used here while the inner loops use iterators: the body appends to fila, and a
    // reallocation would invalidate an iterator into it, whereas k stays valid.
    for (auto k = 0u; k < fila.size(); k++) {
        auto atual = fila[k];
        for (auto a = v.begin(); a != v.end(); ++a) {
            if (a->getTitolo() == atual) {
                auto destino = a->getCollegamentoA();
                auto jaVisto = false;
                for (auto j = vistos.begin(); j != vistos.end(); ++j) {
                    // Comparing against vistos keeps each target name in fila at most once beyond
                    // the start, so the outer loop ends even when links form a circle.
                    if (*j == destino) {
                        jaVisto = true;
                    }
                }
                if (!jaVisto) {
                    vistos.push_back(destino);
                    fila.push_back(destino);
                }
            }
        }
    }
    // Names without an album are included. With the single link A to B and no album B, the answer
    // from A is 1.
    return (int)vistos.size();
}

int ArchivioMusicale::metodo2() {
    auto v = paraVetor(content);
    if (v.size() != 0) {
        Precos precos;
        for (auto a = v.begin(); a != v.end(); ++a) {
            precos.push_back(a->getPrezzo());
        }
        for (auto i = 1u; i < precos.size(); i++) {
            auto chave = precos[i];
            // j is signed so that it can reach -1 when the key is smaller than everything before
            // it; the key then goes to index 0.
            int j = (int)i - 1;
            while (j >= 0 && precos[j] > chave) {
                precos[j + 1] = precos[j];
                j--;
            }
            precos[j + 1] = chave;
        }
        // Integer division selects the upper middle: two prices 10 and 20 give index 1, so 20.
        return precos[precos.size() / 2];
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo1() {
    auto v = paraVetor(content);
    if (v.size() != 0) {
        int maior = -1;
        std::string autor = "";
        for (auto a = v.begin(); a != v.end(); ++a) {
            auto quantos = 0;
            for (auto b = v.begin(); b != v.end(); ++b) {
                if (b->getAutore() == a->getAutore()) {
                    quantos++;
                }
            }
            // Because the comparison is strict, another album by the current leader or by an
            // equally frequent author changes nothing. For B, A, A, B the first album sets the
            // count to 2 and B remains.
            if (quantos > maior) {
                maior = quantos;
                autor = a->getAutore();
            }
        }
        auto soma = 0;
        for (auto a = v.begin(); a != v.end(); ++a) {
            if (a->getAutore() == autor) {
                soma = soma + a->getPrezzo();
            }
        }
        return soma;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    auto v = paraVetor(content);
    if (v.size() != 0) {
        return alcancados(v, v.front().getTitolo());
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo3() {
    auto v = paraVetor(content);
    if (v.size() != 0) {
        auto melhor = -1;
        for (auto a = v.begin(); a != v.end(); ++a) {
            // Each call builds its own fila and vistos, so starts are measured independently and
            // albums sharing a title give the same number.
            auto n = alcancados(v, a->getTitolo());
            if (n > melhor) {
                melhor = n;
            }
        }
        return melhor;
    } else {
        return -1;
    }
}
