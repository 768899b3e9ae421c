/*
 * Answers four questions about `content` using just linked lists and linear searches, with -1 for
 * an empty list. The author query collects distinct authors, counts albums for each through
 * compteAlbums, then sums the winner's prices. The two link queries rely on atteignables, which
 * counts the titles that can be reached from a start title by following links.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <string>

using namespace std;

// Nombre d'albums de l'auteur donne.
static int compteAlbums(list<Album>& albums, const string& auteur) {
    int compte = 0;
    for (list<Album>::iterator it = albums.begin(); it != albums.end(); ++it)
        if (it->getAutore() == auteur)
            ++compte;
    return compte;
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    list<string> auteurs; // auteurs distincts, dans l'ordre d'apparition
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        if (find(auteurs.begin(), auteurs.end(), it->getAutore()) == auteurs.end())
            auteurs.push_back(it->getAutore());

    // front() needs at least one author, which the empty check above guarantees.
    string gagnant = auteurs.front();
    int record = compteAlbums(content, gagnant);
    for (list<string>::iterator a = auteurs.begin(); a != auteurs.end(); ++a) {
        int c = compteAlbums(content, *a);
        // The first author is counted again here but cannot beat its own record. Strict > leaves
        // ties with the author who appeared first.
        if (c > record) {
            record = c;
            gagnant = *a;
        }
    }
    int somme = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        if (it->getAutore() == gagnant)
            somme += it->getPrezzo();
    return somme;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    list<int> prix;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        prix.push_back(it->getPrezzo());
    // The member sort is needed because std::sort wants random access iterators, which a list
    // lacks.
    prix.sort();
    list<int>::iterator milieu = prix.begin();
    // Walks node by node to position size/2: prices 4, 7, 9, 15 move two steps and give 9.
    advance(milieu, prix.size() / 2);
    return *milieu;
}

// Parcours des titres atteignables depuis `depart`; la liste `aTraiter` sert de pile.
static int atteignables(list<Album>& albums, const string& depart) {
    list<string> visites;
    list<string> aTraiter;
    aTraiter.push_front(depart);
    while (!aTraiter.empty()) {
        string titre = aTraiter.front();
        aTraiter.pop_front();
        for (list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
            if (it->getTitolo() == titre) {
                string suivant = it->getCollegamentoA();
                // A title is recorded when it is pushed, not when it is popped, so two albums
                // linking to it queue it once. `depart` is not recorded, so it counts only if some
                // followed link names it.
                if (find(visites.begin(), visites.end(), suivant) == visites.end()) {
                    visites.push_back(suivant);
                    aTraiter.push_front(suivant);
                }
            }
        }
    }
    return (int)visites.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    int meilleur = -1;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        int n = atteignables(content, it->getTitolo());
        if (n > meilleur)
            meilleur = n;
    }
    return meilleur;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return atteignables(content, content.front().getTitolo());
}
