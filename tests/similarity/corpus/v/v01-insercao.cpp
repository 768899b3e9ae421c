/*
 * Works on a vector copy of the album list and derives from it an author's price total, a median
 * price and the number of titles reachable through links. Each query makes its own copy and tests
 * that copy for emptiness, returning -1, before using any index. The two reach queries share one
 * breadth-first search and differ in their starts: one takes the maximum over the albums, the
 * other uses the first album.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// Copia os albuns para um vetor para poder usar indices.
static std::vector<Album> paraVetor(std::list<Album>& lista) {
    std::vector<Album> v;
    for (std::list<Album>::iterator i = lista.begin(); i != lista.end(); i++) {
        v.push_back(*i);
    }
    return v;
}

// Conta os titulos alcancados a partir de "inicio" seguindo as ligacoes.
static int alcancados(std::vector<Album>& v, std::string inicio) {
    std::vector<std::string> vistos;
    std::vector<std::string> fila;
    fila.push_back(inicio);
    // The size is read again on each pass because the body appends to fila; the loop ends when k
    // catches up. Entries are not removed, k simply moves past them.
    for (int k = 0; k < (int)fila.size(); k++) {
        // Taken as a copy because push_back below may reallocate fila and would leave a reference
        // dangling.
        std::string atual = fila[k];
        for (int i = 0; i < (int)v.size(); i++) {
            if (v[i].getTitolo() == atual) {
                std::string destino = v[i].getCollegamentoA();
                bool jaVisto = false;
                for (int j = 0; j < (int)vistos.size(); j++) {
                    if (vistos[j] == destino) {
                        jaVisto = true;
                    }
                }
                if (!jaVisto) {
                    // The start is put in fila but not in vistos, so it counts only if a link
                    // leads to it. A to B, B to C and C to A give 3 from A; without the last link
                    // the result is 2.
                    vistos.push_back(destino);
                    fila.push_back(destino);
                }
            }
        }
    }
    return (int)vistos.size();
}

int ArchivioMusicale::metodo1() {
    std::vector<Album> v = paraVetor(content);
    if (v.size() == 0) {
        return -1;
    }
    std::string autor = "";
    // Starting below any possible count makes the first album set autor, since an album matches at
    // least itself. Later albums need a strictly higher count, so ties keep the earlier author.
    int maior = -1;
    for (int i = 0; i < (int)v.size(); i++) {
        int quantos = 0;
        for (int j = 0; j < (int)v.size(); j++) {
            if (v[j].getAutore() == v[i].getAutore()) {
                quantos++;
            }
        }
        if (quantos > maior) {
            maior = quantos;
            autor = v[i].getAutore();
        }
    }
    int soma = 0;
    for (int i = 0; i < (int)v.size(); i++) {
        if (v[i].getAutore() == autor) {
            soma = soma + v[i].getPrezzo();
        }
    }
    return soma;
}

int ArchivioMusicale::metodo2() {
    std::vector<Album> v = paraVetor(content);
    if (v.size() == 0) {
        return -1;
    }
    std::vector<int> precos;
    for (int i = 0; i < (int)v.size(); i++) {
        precos.push_back(v[i].getPrezzo());
    }
    // ordenacao por insercao: desloca os maiores para a direita
    for (int i = 1; i < (int)precos.size(); i++) {
        int chave = precos[i];
        int j = i - 1;
        // The bound on j is tested before the element is read. For 30, 10, 20 the key 10 shifts 30
        // and lands at index 0, then 20 shifts 30 and lands at index 1, giving 10 20 30 and the
        // result 20.
        while (j >= 0 && precos[j] > chave) {
            precos[j + 1] = precos[j];
            j--;
        }
        precos[j + 1] = chave;
    }
    return precos[precos.size() / 2];
}

int ArchivioMusicale::metodo3() {
    std::vector<Album> v = paraVetor(content);
    if (v.size() == 0) {
        return -1;
    }
    int melhor = -1;
    for (int i = 0; i < (int)v.size(); i++) {
        int n = alcancados(v, v[i].getTitolo());
        if (n > melhor) {
            melhor = n;
        }
    }
    return melhor;
}

int ArchivioMusicale::metodo4() {
    std::vector<Album> v = paraVetor(content);
    if (v.size() == 0) {
        return -1;
    }
    return alcancados(v, v[0].getTitolo());
}
