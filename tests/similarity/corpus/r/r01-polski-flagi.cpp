#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

// Zadanie 1: suma cen albumow autora, ktory ma najwiecej albumow.
// Przy remisie wygrywa autor, ktorego pierwszy album jest wczesniej.
int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> autorzy;
    std::vector<int> ceny;
    for (const Album& a : content) {
        autorzy.push_back(a.getAutore());
        ceny.push_back(a.getPrezzo());
    }
    unsigned najlepszy = 0;
    int najwiecejAlbumow = 0;
    for (unsigned i = 0; i < autorzy.size(); i++) {
        int ile = 0;
        for (unsigned j = 0; j < autorzy.size(); j++) {
            if (autorzy[j] == autorzy[i]) ile++;
        }
        if (ile > najwiecejAlbumow) {
            najwiecejAlbumow = ile;
            najlepszy = i;
        }
    }
    int suma = 0;
    for (unsigned j = 0; j < autorzy.size(); j++) {
        if (autorzy[j] == autorzy[najlepszy]) suma += ceny[j];
    }
    return suma;
}

// Zadanie 2: cena na pozycji n/2 po posortowaniu (kopia, oryginal bez zmian).
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> kopiaCen;
    for (const Album& a : content) kopiaCen.push_back(a.getPrezzo());
    std::sort(kopiaCen.begin(), kopiaCen.end());
    unsigned srodek = kopiaCen.size() / 2;
    return kopiaCen[srodek];
}

// Pomocnicza: ile roznych tytulow osiagamy z tytulu "start" po jednym lub wiecej skokach.
// Flagi sa po pozycjach albumow: flaga[i] == 1 gdy album i jest osiagniety
// (czyli jego tytul jest osiagniety). Powtarzamy az przejscie nic nie zmieni.
static int policzOsiagalne(const std::vector<std::string>& tytuly,
                           const std::vector<std::string>& linki, const std::string& start) {
    unsigned n = tytuly.size();
    std::vector<int> flaga(n, 0);
    std::vector<std::string> osiagnieteLinki;
    // pierwszy skok: linki albumow o tytule start
    for (unsigned i = 0; i < n; i++) {
        if (tytuly[i] == start) {
            for (unsigned j = 0; j < n; j++) {
                if (tytuly[j] == linki[i]) flaga[j] = 1;
            }
        }
    }
    bool zmiana = true;
    while (zmiana) {
        zmiana = false;
        for (unsigned i = 0; i < n; i++) {
            if (flaga[i] == 1) {
                for (unsigned j = 0; j < n; j++) {
                    if (flaga[j] == 0 && tytuly[j] == linki[i]) {
                        flaga[j] = 1;
                        zmiana = true;
                    }
                }
            }
        }
    }
    // zbieramy rozne tytuly-cele: linki ze startu i z kazdego osiagnietego albumu
    for (unsigned i = 0; i < n; i++) {
        if (flaga[i] == 1 || tytuly[i] == start) {
            bool juzJest = false;
            for (unsigned k = 0; k < osiagnieteLinki.size(); k++) {
                if (osiagnieteLinki[k] == linki[i]) juzJest = true;
            }
            if (!juzJest) osiagnieteLinki.push_back(linki[i]);
        }
    }
    return osiagnieteLinki.size();
}

// Zadanie 3: najwiekszy wynik po wszystkich tytulach.
int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> tytuly, linki;
    for (const Album& a : content) {
        tytuly.push_back(a.getTitolo());
        linki.push_back(a.getCollegamentoA());
    }
    int maks = 0;
    for (unsigned i = 0; i < tytuly.size(); i++) {
        int wynik = policzOsiagalne(tytuly, linki, tytuly[i]);
        if (wynik > maks) maks = wynik;
    }
    return maks;
}

// Zadanie 4: to samo od tytulu pierwszego albumu.
int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<std::string> tytuly, linki;
    for (const Album& a : content) {
        tytuly.push_back(a.getTitolo());
        linki.push_back(a.getCollegamentoA());
    }
    return policzOsiagalne(tytuly, linki, tytuly[0]);
}
