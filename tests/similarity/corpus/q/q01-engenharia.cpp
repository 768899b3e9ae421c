/*
 * Works out four figures over the album list: the summed price of the author with the most albums,
 * the middle price, and how many titles links can lead to, at best from any album and from the
 * first one. Each method returns -1 on an empty list. The author count and the link walk rescan
 * the whole list every time, with no index kept between calls.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// Contagem de quantos albuns tem o autor informado
static int contaAlbunsDoAutor(std::list<Album>& lista, const std::string& autor) {
    int quantos = 0;
    std::list<Album>::iterator p = lista.begin();
    while (p != lista.end()) {
        if (p->getAutore() == autor) {
            quantos = quantos + 1;
        }
        p++;
    }
    return quantos;
}

static bool jaEsta(const std::vector<std::string>& v, const std::string& s) {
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
    std::vector<std::string> aAbrir;   // titulos que ainda falta abrir
    std::vector<std::string> abertos;  // titulos ja alcancados
    aAbrir.push_back(partida);
    while (aAbrir.size() > 0) {
        std::string atual = aAbrir[aAbrir.size() - 1];
        aAbrir.pop_back();
        std::list<Album>::iterator p = lista.begin();
        while (p != lista.end()) {
            // No break on a match: when several albums share a title, the links of all of them are
            // followed.
            if (p->getTitolo() == atual) {
                std::string destino = p->getCollegamentoA();
                // Marking on push lets a title enter the list once, which ends cycles. The start
                // is not marked, so it counts only if a link leads back: A to B and B to A gives 2
                // from A, A to B alone gives 1.
                if (!jaEsta(abertos, destino)) {
                    abertos.push_back(destino);
                    aAbrir.push_back(destino);
                }
            }
            p++;
        }
    }
    return (int)abertos.size();
}

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    std::string autorVencedor = "";
    int maiorContagem = -1;
    std::list<Album>::iterator p = content.begin();
    while (p != content.end()) {
        int c = contaAlbunsDoAutor(content, p->getAutore());
        // Every count is at least 1, so the first album replaces -1; the strict comparison leaves
        // a tie with the author met first.
        if (c > maiorContagem) {
            maiorContagem = c;
            autorVencedor = p->getAutore();
        }
        p++;
    }
    int soma = 0;
    p = content.begin();
    while (p != content.end()) {
        if (p->getAutore() == autorVencedor) {
            soma = soma + p->getPrezzo();
        }
        p++;
    }
    return soma;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    // copia dos precos num vetor, a lista original fica intacta
    std::vector<int> precos;
    std::list<Album>::iterator p = content.begin();
    while (p != content.end()) {
        precos.push_back(p->getPrezzo());
        p++;
    }
    int n = (int)precos.size();
    // ordenacao de Shell, com o intervalo dividido por dois a cada passo
    int intervalo = n / 2;
    // The last round has interval 1, a plain insertion sort, and that one guarantees full order.
    while (intervalo > 0) {
        int i = intervalo;
        while (i < n) {
            int temp = precos[i];
            int j = i;
            while (j >= intervalo && precos[j - intervalo] > temp) {
                precos[j] = precos[j - intervalo];
                j = j - intervalo;
            }
            precos[j] = temp;
            i = i + 1;
        }
        intervalo = intervalo / 2;
    }
    // Upper middle for an even count: 10, 20, 30, 40 gives index 2, so 30.
    return precos[n / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    int melhor = -1;
    std::list<Album>::iterator p = content.begin();
    while (p != content.end()) {
        int r = alcance(content, p->getTitolo());
        if (r > melhor) {
            melhor = r;
        }
        p++;
    }
    return melhor;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    return alcance(content, content.front().getTitolo());
}
