/*
 * Works on vector copies of content with standard algorithms and plain loops. The author query
 * counts matches for every album and then sums the winner's prices; the price query sorts by
 * exchange and reads the middle. The two link queries pass their copy to metrise, which rescans
 * the whole list for each title it takes off its stack. An empty list falls through to the else
 * branch and gives -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <vector>
#include <string>

using namespace std;

// metodo1: the author with most albums, sum of their prices
int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        auto lista = vector<Album>(content.begin(), content.end());
        auto kalyteros = string("");
        auto megisto = -1;
        for (auto i = 0; i < (int)lista.size(); i++) {
            const auto syggrafeas = lista[i].getAutore();
            auto metritis = (int)count_if(lista.begin(), lista.end(),
                                          [&](const Album& a) { return a.getAutore() == syggrafeas; });
            // True only for a strictly larger count, so the first author in the list keeps a tie.
            // Starting megisto at -1 lets the first album set the name.
            if (!(metritis <= megisto)) {
                megisto = metritis;
                kalyteros = syggrafeas;
            }
        }
        auto athroisma = 0;
        for_each(lista.begin(), lista.end(), [&](const Album& a) {
            if (a.getAutore() == kalyteros) athroisma += a.getPrezzo();
        });
        return athroisma;
    } else {
        return -1;
    }
}

// metodo2: price in the middle after sorting
int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        auto times = vector<int>();
        transform(content.begin(), content.end(), back_inserter(times),
                  [](const Album& a) { return a.getPrezzo(); });
        auto plithos = (int)times.size();
        // After pass i, times[i] holds the smallest of the remaining prices. For 30, 10, 20 the
        // first pass gives 10, 30, 20 and the second 10, 20, 30, so index 3 / 2 = 1 returns 20.
        for (auto i = 0; i < plithos - 1; i++) {
            for (auto j = i + 1; j < plithos; j++) {
                if (times[j] < times[i]) {
                    auto prosorino = times[i];
                    times[i] = times[j];
                    times[j] = prosorino;
                }
            }
        }
        return times[plithos / 2];
    } else {
        return -1;
    }
}

// how many titles we reach following the links
static int metrise(vector<Album>& lista, string arxi) {
    auto episkeptomena = vector<string>();
    auto oura = vector<string>();
    oura.push_back(arxi);
    while (oura.size() > 0) {
        // Copied before pop_back, which destroys the element.
        auto titlos = oura[oura.size() - 1];
        oura.pop_back();
        for (auto i = 0; i < (int)lista.size(); i++) {
            if (lista[i].getTitolo() == titlos) {
                auto epomenos = lista[i].getCollegamentoA();
                // A link is recorded and stacked only the first time it turns up, which ends
                // cycles. The start is not recorded in advance, so it counts only when something
                // links to it.
                if (find(episkeptomena.begin(), episkeptomena.end(), epomenos) == episkeptomena.end()) {
                    episkeptomena.push_back(epomenos);
                    oura.push_back(epomenos);
                }
            }
        }
    }
    return episkeptomena.size();
}

// metodo3: best start
int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        auto lista = vector<Album>(content.begin(), content.end());
        auto megisto = -1;
        for (auto i = 0; i < (int)lista.size(); i++) {
            // Albums sharing a title repeat the same walk and get the same count, which leaves the
            // maximum unchanged.
            megisto = max(megisto, metrise(lista, lista[i].getTitolo()));
        }
        return megisto;
    } else {
        return -1;
    }
}

// metodo4: start from the first one
int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        auto lista = vector<Album>(content.begin(), content.end());
        return metrise(lista, lista[0].getTitolo());
    } else {
        return -1;
    }
}
