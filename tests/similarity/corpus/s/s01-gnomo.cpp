/*
 * Answers the archive's four queries using only vectors and direct walks over the list.
 * cuentaDiscos supports the author query, ordenaGnomo the price query, and alcanzables with
 * yaVisto the two link queries. Nothing is kept between calls, so a query sees the current list,
 * and an empty one gives -1.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// Cuenta cuantos discos tiene un autor en la lista.
static int cuentaDiscos(std::list<Album>& lista, const std::string& autor) {
    int cuenta = 0;
    std::list<Album>::iterator pos = lista.begin();
    while (pos != lista.end()) {
        if (pos->getAutore() == autor) {
            cuenta = cuenta + 1;
        }
        ++pos;
    }
    return cuenta;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::string mejorAutor = "";
    // Starting from 0 means the first album's author is taken at once, since the count there is at
    // least 1. Later authors need a strictly larger count, so ties go to the earliest.
    int mejorCuenta = 0;
    std::list<Album>::iterator pos = content.begin();
    while (pos != content.end()) {
        std::string autor = pos->getAutore();
        int cuenta = cuentaDiscos(content, autor);
        if (cuenta > mejorCuenta) {
            mejorCuenta = cuenta;
            mejorAutor = autor;
        }
        ++pos;
    }
    // The prices are summed in a second pass, once the winning author is settled.
    int suma = 0;
    pos = content.begin();
    while (pos != content.end()) {
        if (pos->getAutore() == mejorAutor) {
            suma = suma + pos->getPrezzo();
        }
        ++pos;
    }
    return suma;
}

// Ordenacion del gnomo: avanza si el par esta en orden, si no intercambia y retrocede.
static void ordenaGnomo(std::vector<int>& precios) {
    std::size_t i = 0;
    while (i < precios.size()) {
        // Everything before i is already in order. The i == 0 test comes first so that precios[i -
        // 1] is not read before the start, and it also turns the walk forward again after stepping
        // back.
        if (i == 0 || precios[i - 1] <= precios[i]) {
            i = i + 1;
        } else {
            int temporal = precios[i];
            precios[i] = precios[i - 1];
            precios[i - 1] = temporal;
            i = i - 1;
        }
    }
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> precios;
    std::list<Album>::iterator pos = content.begin();
    while (pos != content.end()) {
        precios.push_back(pos->getPrezzo());
        ++pos;
    }
    ordenaGnomo(precios);
    // For three prices this is index 1, the true middle; for four it is index 2, the upper of the
    // middle pair.
    return precios[precios.size() / 2];
}

static bool yaVisto(const std::vector<std::string>& vistos, const std::string& titulo) {
    std::size_t i = 0;
    while (i < vistos.size()) {
        if (vistos[i] == titulo) {
            return true;
        }
        i = i + 1;
    }
    return false;
}

// Recorre los enlaces desde titulo; la lista de pendientes se consume por el final.
static int alcanzables(std::list<Album>& lista, const std::string& titulo) {
    std::vector<std::string> vistos;
    std::vector<std::string> pendientes;
    pendientes.push_back(titulo);
    while (!pendientes.empty()) {
        // A copy is needed because the element is removed on the next line.
        std::string actual = pendientes.back();
        pendientes.pop_back();
        std::list<Album>::iterator pos = lista.begin();
        while (pos != lista.end()) {
            if (pos->getTitolo() == actual) {
                std::string destino = pos->getCollegamentoA();
                // Checking before adding makes each title pending once at most as a target, so the
                // loop ends even when links form a ring.
                if (!yaVisto(vistos, destino)) {
                    vistos.push_back(destino);
                    pendientes.push_back(destino);
                }
            }
            ++pos;
        }
    }
    return (int)vistos.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    int maximo = 0;
    std::list<Album>::iterator pos = content.begin();
    while (pos != content.end()) {
        // Albums with equal titles repeat the same walk, which costs time but cannot alter the
        // maximum.
        int n = alcanzables(content, pos->getTitolo());
        if (n > maximo) {
            maximo = n;
        }
        ++pos;
    }
    return maximo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return alcanzables(content, content.front().getTitolo());
}
