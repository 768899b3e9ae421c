/*
 * Computes four figures from `content`, keeping its working data in deques and returning -1 when
 * there are no albums. The author query lists artists without duplicates, compares their counts
 * from nbAlbums and totals the prices of the winner. The link queries call accessibles, once per
 * album for the maximum or once for the first album.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <string>

using namespace std;

// combien d'albums a cet artiste
static int nbAlbums(list<Album>& disques, const string& artiste) {
    int nb = 0;
    for (list<Album>::iterator d = disques.begin(); d != disques.end(); ++d)
        if (d->getAutore() == artiste)
            ++nb;
    return nb;
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    deque<string> artistes; // sans doublons, ordre de la liste
    for (list<Album>::iterator d = content.begin(); d != content.end(); ++d)
        if (find(artistes.begin(), artistes.end(), d->getAutore()) == artistes.end())
            artistes.push_back(d->getAutore());

    string premier = artistes.front();
    // Starting from a real count means `premier` names an existing artist even if the loop changes
    // nothing.
    int maxi = nbAlbums(content, premier);
    for (deque<string>::iterator a = artistes.begin(); a != artistes.end(); ++a) {
        int k = nbAlbums(content, *a);
        // Artists are in list order, so strict > gives a tie to the one seen first.
        if (k > maxi) {
            maxi = k;
            premier = *a;
        }
    }
    int total = 0;
    for (list<Album>::iterator d = content.begin(); d != content.end(); ++d)
        if (d->getAutore() == premier)
            total += d->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    deque<int> tarifs;
    for (list<Album>::iterator d = content.begin(); d != content.end(); ++d)
        tarifs.push_back(d->getPrezzo());
    sort(tarifs.begin(), tarifs.end());
    deque<int>::iterator centre = tarifs.begin();
    // deque iterators are random access, so this is one jump: tarifs 3, 8, 8, 20, 25 land on index
    // 2, which is 8.
    advance(centre, tarifs.size() / 2);
    return *centre;
}

// titres accessibles a partir de `origine` (la deque sert de pile)
static int accessibles(list<Album>& disques, const string& origine) {
    deque<string> vus;
    deque<string> pile;
    pile.push_front(origine);
    while (!pile.empty()) {
        string courant = pile.front();
        pile.pop_front();
        for (list<Album>::iterator d = disques.begin(); d != disques.end(); ++d) {
            if (d->getTitolo() == courant) {
                string cible = d->getCollegamentoA();
                // Linear search in `vus` stops a title being followed again after a link has
                // reached it. For A->B, B->C, C->B the walk from A records B and C, finds B
                // already there and ends with 2.
                if (find(vus.begin(), vus.end(), cible) == vus.end()) {
                    vus.push_back(cible);
                    pile.push_front(cible);
                }
            }
        }
    }
    return (int)vus.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    int maxi = -1;
    for (list<Album>::iterator d = content.begin(); d != content.end(); ++d) {
        // Albums sharing a title repeat the same walk, which costs time but cannot change the
        // maximum.
        int k = accessibles(content, d->getTitolo());
        if (k > maxi)
            maxi = k;
    }
    return maxi;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return accessibles(content, content.front().getTitolo());
}
