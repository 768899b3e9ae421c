/*
 * Answers the queries with nested index loops over vectors copied from content. Authors are
 * counted by comparing every pair of albums, and prices are ordered by an exchange sort. For
 * links, metrise keeps a list of found titles and a stack of titles still to expand; metodo3 runs
 * it from every album and metodo4 from the first. An empty list returns -1 before any copy is
 * made.
 */
#include "ArchivioMusicale.h"
#include <vector>
#include <string>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    vector<Album> lista(content.begin(), content.end());
    int plithos = lista.size();
    string kalyteros = "";
    int megisto = -1;
    for (int i = 0; i < plithos; i++) {
        int metritis = 0;
        for (int j = 0; j < plithos; j++) {
            if (lista[j].getAutore() == lista[i].getAutore()) metritis++;
        }
        // An equal count does not replace the leader, so of two tied authors the one listed first
        // wins.
        if (metritis > megisto) {
            megisto = metritis;
            kalyteros = lista[i].getAutore();
        }
    }
    int athroisma = 0;
    for (int i = 0; i < plithos; i++) {
        if (lista[i].getAutore() == kalyteros) athroisma += lista[i].getPrezzo();
    }
    return athroisma;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> times;
    for (list<Album>::iterator it = content.begin(); it != content.end(); it++) times.push_back(it->getPrezzo());
    int plithos = times.size();
    for (int i = 0; i < plithos - 1; i++) {
        for (int j = i + 1; j < plithos; j++) {
            // Swapping whenever a later price is smaller leaves the minimum of the rest at i, so
            // the prefix up to i is final after each pass.
            if (times[j] < times[i]) {
                int prosorino = times[i];
                times[i] = times[j];
                times[j] = prosorino;
            }
        }
    }
    // For an even count this is the upper of the two middle prices: 10, 20, 30, 40 gives index 2,
    // which is 30.
    return times[plithos / 2];
}

static int metrise(vector<Album>& lista, string arxi) {
    vector<string> episkeptomena;
    vector<string> oura;
    oura.push_back(arxi);
    while (oura.size() > 0) {
        string titlos = oura[oura.size() - 1];
        oura.pop_back();
        for (int i = 0; i < (int)lista.size(); i++) {
            // Several albums may share a title, so the scan goes on to the end and follows the
            // links of all of them.
            if (lista[i].getTitolo() != titlos) continue;
            string epomenos = lista[i].getCollegamentoA();
            bool vrethike = false;
            for (int k = 0; k < (int)episkeptomena.size(); k++) {
                if (episkeptomena[k] == epomenos) vrethike = true;
            }
            // Both lists grow together, so a title is expanded at most once through a link and the
            // loop ends even when links form a circle.
            if (!vrethike) {
                episkeptomena.push_back(epomenos);
                oura.push_back(epomenos);
            }
        }
    }
    return episkeptomena.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    vector<Album> lista(content.begin(), content.end());
    int megisto = -1;
    for (int i = 0; i < (int)lista.size(); i++) {
        int timi = metrise(lista, lista[i].getTitolo());
        if (timi > megisto) megisto = timi;
    }
    return megisto;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    vector<Album> lista(content.begin(), content.end());
    return metrise(lista, lista[0].getTitolo());
}
