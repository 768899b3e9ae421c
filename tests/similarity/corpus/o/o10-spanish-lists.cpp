/*
 * Derives the author, price and link figures using std::list for all working storage. alcanzables
 * expands titles from a stack and returns how many distinct ones the links led to. metodo3 asks it
 * for every album's title and keeps the highest answer, whereas metodo4 asks only for the first.
 * metodo1 accumulates one Autor per name, and metodo2 takes the middle of the sorted prices.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>

// Datos de un autor: cuantos discos tiene y cuanto suman sus precios.
struct Autor {
    std::string nombre;
    int discos;
    int suma;
};

// Cuenta los titulos distintos alcanzables desde `inicio` siguiendo enlaces.
static int alcanzables(const std::list<Album>& discos, const std::string& inicio) {
    std::list<std::string> visitados;
    std::list<std::string> pendientes;
    pendientes.push_back(inicio);
    while (!pendientes.empty()) {
        std::string actual = pendientes.back();
        pendientes.pop_back();
        // Captures `actual` by reference, so the lambda must not outlive this pass of the loop.
        auto mismoTitulo = [&actual](const Album& d) { return d.getTitolo() == actual; };
        auto it = std::find_if(discos.begin(), discos.end(), mismoTitulo);
        while (it != discos.end()) {
            std::string destino = it->getCollegamentoA();
            auto ya = std::find_if(visitados.begin(), visitados.end(),
                                   [&destino](const std::string& v) { return v == destino; });
            // visitados holds link targets only. From A with A->B and B->C the result is 2; adding
            // C->A makes it 3, as A is then a target too.
            if (ya == visitados.end()) {
                visitados.push_back(destino);
                pendientes.push_back(destino);
            }
            // Advancing first is what lets the search move on; starting at `it` again would find
            // the same album forever.
            it = std::find_if(++it, discos.end(), mismoTitulo);
        }
    }
    return visitados.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::list<Autor> autores;
    for (const Album& d : content) {
        std::string nombre = d.getAutore();
        auto pos = std::find_if(autores.begin(), autores.end(),
                                [&nombre](const Autor& a) { return a.nombre == nombre; });
        if (pos == autores.end()) {
            // The initialisers follow the field order of Autor, so that order can't be changed on
            // its own.
            autores.push_back(Autor{nombre, 1, d.getPrezzo()});
        } else {
            pos->discos++;
            pos->suma += d.getPrezzo();
        }
    }
    // los autores estan en orden de aparicion: en empate gana el primero
    Autor ganador = autores.front();
    for (const Autor& a : autores)
        if (a.discos > ganador.discos) ganador = a;
    return ganador.suma;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<int> precios;
    for (const Album& d : content) precios.push_back(d.getPrezzo());
    // Uses the member sort because std::sort needs random access iterators, which a list lacks.
    precios.sort();
    auto medio = precios.begin();
    // Half the size rounded down is at most size - 1 for a non-empty list, so medio stays before
    // end(); a single price takes no steps.
    int pasos = precios.size() / 2;
    while (pasos > 0) {
        ++medio;
        pasos--;
    }
    return *medio;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int maximo = -1;
    for (const Album& d : content) {
        int cantidad = alcanzables(content, d.getTitolo());
        if (cantidad > maximo) maximo = cantidad;
    }
    return maximo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return alcanzables(content, content.front().getTitolo());
}
