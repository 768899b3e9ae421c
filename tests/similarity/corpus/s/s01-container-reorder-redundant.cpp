/*
 * Solves the four queries by plain repeated scans of the album list, with deques as working
 * storage and no index. The best author is found by recounting for each album, the middle price by
 * a gnome sort, and the link counts by alcanzables, which rescans the list for every title it
 * visits. Each query returns -1 on an empty list.
 */
#include "ArchivioMusicale.h"

#include <cassert>
#include <deque>
#include <string>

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
    // Each album adds at most one, so the count cannot exceed the list size.
    assert(cuenta <= (int)lista.size());
    return cuenta;
}

static bool yaVisto(const std::deque<std::string>& vistos, const std::string& titulo) {
    std::size_t i = 0;
    while (i < vistos.size()) {
        if (vistos[i] == titulo) {
            return true;
        }
        i = i + 1;
    }
    return false;
}

// Ordenacion del gnomo: avanza si el par esta en orden, si no intercambia y retrocede.
static void ordenaGnomo(std::deque<int>& precios) {
    // For 3, 1, 2: 3 and 1 swap and i falls to 0, then climbs to 2, where 3 and 2 swap, giving 1,
    // 2, 3. At i == 0 the first branch is taken, so i never drops below zero.
    std::size_t i = 0;
    while (i < precios.size()) {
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

// Recorre los enlaces desde titulo; la lista de pendientes se consume por el final.
static int alcanzables(std::list<Album>& lista, const std::string& titulo) {
    std::deque<std::string> pendientes;
    std::deque<std::string> vistos;
    pendientes.push_back(titulo);
    while (!pendientes.empty()) {
        std::string actual = pendientes.back();
        pendientes.pop_back();
        std::list<Album>::iterator pos = lista.begin();
        while (pos != lista.end()) {
            if (pos->getTitolo() == actual) {
                std::string destino = pos->getCollegamentoA();
                if (!yaVisto(vistos, destino)) {
                    pendientes.push_back(destino);
                    vistos.push_back(destino);
                }
            }
            ++pos;
        }
    }
    // Every entry in vistos is the link of some album and none repeats, so their number stays
    // within the list size.
    if (vistos.size() > lista.size()) {
        return (int)lista.size();
    }
    return (int)vistos.size();
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return alcanzables(content, content.front().getTitolo());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    int mejorCuenta = 0;
    std::string mejorAutor = "";
    std::list<Album>::iterator pos = content.begin();
    while (pos != content.end()) {
        std::string autor = pos->getAutore();
        int cuenta = cuentaDiscos(content, autor);
        // An author's later albums give the same count again and change nothing, and an equal
        // count from another author leaves the earlier one in place.
        if (cuenta > mejorCuenta) {
            mejorAutor = autor;
            mejorCuenta = cuenta;
        }
        ++pos;
    }
    int suma = 0;
    int sumados = 0;
    pos = content.begin();
    while (pos != content.end()) {
        if (pos->getAutore() == mejorAutor) {
            suma = suma + pos->getPrezzo();
            sumados = sumados + 1;
        }
        ++pos;
    }
    // Both passes apply the same author test to an unchanged list, so the two counts must agree.
    assert(sumados == mejorCuenta);
    return suma;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    int maximo = 0;
    std::list<Album>::iterator pos = content.begin();
    while (pos != content.end()) {
        int n = alcanzables(content, pos->getTitolo());
        if (n > maximo) {
            maximo = n;
        }
        ++pos;
    }
    return maximo;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::deque<int> precios;
    std::list<Album>::iterator pos = content.begin();
    while (pos != content.end()) {
        precios.push_back(pos->getPrezzo());
        ++pos;
    }
    ordenaGnomo(precios);
    if (precios.empty()) {
        return -1;
    }
    // Index size / 2 is the upper middle for an even count: 4 prices give the third smallest.
    return precios[precios.size() / 2];
}
