/*
 * Answers four queries over the album list, each giving -1 when it is empty. The first two work on
 * copied authors and on counted prices. The last two turn the list into a map from title to
 * outgoing links, then visit it breadth first from one title or from every title. The map is
 * rebuilt on each call, so nothing has to be kept in step with the list.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace std;

// metodo1: scorro gli autori nell'ordine della loro prima comparsa e tengo
// quello con piu' album (a pari merito resta quello venuto prima)
int ArchivioMusicale::metodo1()
{
    if (content.size() == 0) {
        return -1;
    }
    vector<string> tuttiAutori;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        tuttiAutori.push_back(it->getAutore());
    }
    vector<string> giaVisti;
    string scelto;
    long massimo = 0;
    for (size_t i = 0; i < tuttiAutori.size(); ++i) {
        if (find(giaVisti.begin(), giaVisti.end(), tuttiAutori[i]) != giaVisti.end()) {
            continue;
        }
        giaVisti.push_back(tuttiAutori[i]);
        // The count covers the whole copy, so an author's first appearance already gives the final
        // number and repeats can be skipped.
        long quante = count(tuttiAutori.begin(), tuttiAutori.end(), tuttiAutori[i]);
        if (quante > massimo) {
            massimo = quante;
            scelto = tuttiAutori[i];
        }
    }
    int somma = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        if (it->getAutore() == scelto) {
            somma += it->getPrezzo();
        }
    }
    return somma;
}

// metodo2: istogramma dei prezzi (una mappa e' gia' ordinata per chiave),
// poi cammino finche' i prezzi contati superano n/2
int ArchivioMusicale::metodo2()
{
    if (content.size() == 0) {
        return -1;
    }
    map<int, int> quantiPerPrezzo;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        quantiPerPrezzo[it->getPrezzo()]++;
    }
    int posizione = content.size() / 2;
    int contati = 0;
    for (map<int, int>::iterator it = quantiPerPrezzo.begin(); it != quantiPerPrezzo.end(); ++it) {
        contati += it->second;
        // Strict > finds the price at zero-based index n/2: for 10, 10, 20, 30 posizione is 2,
        // contati goes 2 then 3, and 20 is returned.
        if (contati > posizione) {
            return it->first;
        }
    }
    return -1;
}

typedef unordered_map<string, vector<string>> MappaLink;

static MappaLink leggiLink(list<Album>& albums)
{
    MappaLink uscite;
    for (list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
        // Albums with the same title append to one entry, so a visit follows the links of all of
        // them.
        uscite[it->getTitolo()].push_back(it->getCollegamentoA());
    }
    return uscite;
}

// visita in ampiezza; l'inizio conta solo se ci si torna
static int quantiRaggiungo(const MappaLink& uscite, const string& inizio)
{
    unordered_set<string> presi;
    deque<string> daFare;
    daFare.push_back(inizio);
    while (!daFare.empty()) {
        string titolo = daFare.front();
        daFare.pop_front();
        MappaLink::const_iterator trovato = uscite.find(titolo);
        if (trovato != uscite.end()) {
            for (vector<string>::const_iterator d = trovato->second.begin(); d != trovato->second.end(); ++d) {
                // Only the first insertion of a title queues it, which ends cycles: with A to B
                // and B to A, starting at A collects B, then A, and gives 2. A target that no
                // album has as title still counts, but leads nowhere.
                if (presi.insert(*d).second) {
                    daFare.push_back(*d);
                }
            }
        }
    }
    return (int)presi.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0) {
        return -1;
    }
    MappaLink uscite = leggiLink(content);
    int meglio = -1;
    // le chiavi sono proprio i titoli degli album
    for (MappaLink::iterator k = uscite.begin(); k != uscite.end(); ++k) {
        int r = quantiRaggiungo(uscite, k->first);
        if (r > meglio) {
            meglio = r;
        }
    }
    return meglio;
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0) {
        return -1;
    }
    MappaLink uscite = leggiLink(content);
    return quantiRaggiungo(uscite, content.front().getTitolo());
}
