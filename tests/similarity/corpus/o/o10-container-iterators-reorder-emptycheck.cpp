/*
 * Computes the album figures with plain vectors and linear searches, without any index by title or
 * author. alcanzables walks the links depth first, with `pendientes` as its stack and `visitados`
 * as both the duplicate check and the result. metodo4 calls it for the first title and metodo3 for
 * each album's title, keeping the maximum. metodo1 gathers one Autor per name and metodo2 sorts
 * the prices to take the middle one. An empty list gives -1 in each of them.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

// Datos de un autor: cuantos discos tiene y cuanto suman sus precios.
struct Autor {
    std::string nombre;
    int discos;
    int suma;
};

// Cuenta los titulos distintos alcanzables desde `inicio` siguiendo enlaces.
static int alcanzables(const std::list<Album>& discos, const std::string& inicio) {
    std::vector<std::string> pendientes;
    std::vector<std::string> visitados;
    pendientes.push_back(inicio);
    while (!pendientes.empty()) {
        // Copied before pop_back, which destroys the element; the lambda below keeps a reference
        // to this copy.
        std::string actual = pendientes.back();
        pendientes.pop_back();
        auto mismoTitulo = [&actual](const Album& d) { return d.getTitolo() == actual; };
        auto it = std::find_if(discos.begin(), discos.end(), mismoTitulo);
        while (it != discos.end()) {
            std::string destino = it->getCollegamentoA();
            auto ya = std::find_if(visitados.begin(), visitados.end(),
                                   [&destino](const std::string& v) { return v == destino; });
            // A title is stacked only when first seen, so a cycle ends. `inicio` isn't put in
            // visitados beforehand and counts only if a link names it: A->B, B->A gives 2 from A,
            // while A->B alone gives 1.
            if (ya == visitados.end()) {
                pendientes.push_back(destino);
                visitados.push_back(destino);
            }
            // Resumes one past the last match, because other albums may have the same title and a
            // different link.
            it = std::find_if(++it, discos.end(), mismoTitulo);
        }
    }
    return visitados.size();
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::vector<Autor> autores;
        for (std::list<Album>::iterator d = content.begin(); d != content.end(); ++d) {
            std::string nombre = d->getAutore();
            auto pos = std::find_if(autores.begin(), autores.end(),
                                    [&nombre](const Autor& a) { return a.nombre == nombre; });
            if (pos == autores.end()) {
                // Fields are filled in declaration order; swapping discos and suma in the struct
                // would still compile but mix counts with prices.
                autores.push_back(Autor{nombre, 1, d->getPrezzo()});
            } else {
                pos->suma += d->getPrezzo();
                pos->discos++;
            }
        }
        // los autores estan en orden de aparicion: en empate gana el primero
        Autor ganador = autores.front();
        for (std::vector<Autor>::iterator a = autores.begin(); a != autores.end(); ++a)
            if (a->discos > ganador.discos) ganador = *a;
        return ganador.suma;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> precios;
        for (std::list<Album>::iterator d = content.begin(); d != content.end(); ++d)
            precios.push_back(d->getPrezzo());
        std::sort(precios.begin(), precios.end());
        // Integer division picks the upper middle for an even count: 4 prices give index 2, and 5
        // also give 2.
        int pasos = precios.size() / 2;
        auto medio = precios.begin();
        while (pasos > 0) {
            ++medio;
            pasos--;
        }
        return *medio;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        return alcanzables(content, content.front().getTitolo());
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        int maximo = -1;
        for (std::list<Album>::iterator d = content.begin(); d != content.end(); ++d) {
            // Albums sharing a title repeat the same walk, which costs time but can't change the
            // maximum.
            int cantidad = alcanzables(content, d->getTitolo());
            if (cantidad > maximo) maximo = cantidad;
        }
        return maximo;
    } else {
        return -1;
    }
}
