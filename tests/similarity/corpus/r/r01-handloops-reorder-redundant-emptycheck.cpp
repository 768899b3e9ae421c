/*
 * Copies album fields into parallel vectors, where one index refers to the same album, and
 * computes author revenue, the price at position n / 2 and reachable link counts with nested
 * loops. metodo3 and metodo4 hand the title and link vectors to policzOsiagalne, which flags
 * reached albums until a pass changes nothing and then counts distinct links. Emptiness is tested
 * on the copies, and the result is then -1.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// Zadanie 1: suma cen albumow autora, ktory ma najwiecej albumow.
int ArchivioMusicale::metodo1() {
    std::vector<int> ceny;
    std::vector<std::string> autorzy;
    for (const Album& a : content) {
        ceny.push_back(a.getPrezzo());
        autorzy.push_back(a.getAutore());
    }
    if (!autorzy.empty()) {
        int najwiecejAlbumow = 0;
        unsigned najlepszy = 0;
        for (unsigned i = 0; i < autorzy.size(); i++) {
            int ile = 0;
            for (unsigned j = 0; j < autorzy.size(); j++) {
                if (autorzy[j] == autorzy[i]) ile++;
            }
            // Only a higher count replaces the leader, so the first author wins a tie.
            if (ile > najwiecejAlbumow) {
                najlepszy = i;
                najwiecejAlbumow = ile;
            }
        }
        // `najlepszy` is an index taken from the loop above, so this condition does not hold for
        // the non-empty vector.
        if (najlepszy >= autorzy.size()) najlepszy = 0;
        int suma = 0;
        for (unsigned j = 0; j < autorzy.size(); j++) {
            if (autorzy[j] == autorzy[najlepszy]) suma += ceny[j];
        }
        return suma;
    }
    return -1;
}

// Zadanie 2: cena na pozycji n/2 po posortowaniu (sortowanie babelkowe).
int ArchivioMusicale::metodo2() {
    std::vector<int> kopiaCen;
    for (const Album& a : content) kopiaCen.push_back(a.getPrezzo());
    if (!kopiaCen.empty()) {
        for (unsigned i = 0; i + 1 < kopiaCen.size(); i++) {
            // After i rounds the last i prices are final. The outer condition keeps i below the
            // size, so the unsigned subtraction cannot wrap.
            for (unsigned j = 0; j + 1 < kopiaCen.size() - i; j++) {
                if (kopiaCen[j] > kopiaCen[j + 1]) {
                    int tmp = kopiaCen[j];
                    kopiaCen[j] = kopiaCen[j + 1];
                    kopiaCen[j + 1] = tmp;
                }
            }
        }
        unsigned srodek = kopiaCen.size() / 2;
        // Half of a non-zero size is below that size, so this leaves the index unchanged; four
        // prices give index 2.
        if (srodek >= kopiaCen.size()) srodek = kopiaCen.size() - 1;
        return kopiaCen[srodek];
    }
    return -1;
}

static int policzOsiagalne(const std::vector<std::string>& tytuly,
                           const std::vector<std::string>& linki, const std::string& start) {
    unsigned n = tytuly.size();
    std::vector<std::string> osiagnieteLinki;
    // flaga[j] is 1 once the title of album j has been reached by a link; albums sharing a title
    // are flagged together.
    std::vector<int> flaga(n, 0);
    for (unsigned i = 0; i < n; i++) {
        // Seeds the flags from the links of the start albums. The start albums themselves stay
        // unflagged unless a link reaches them.
        if (tytuly[i] == start) {
            for (unsigned j = 0; j < n; j++) {
                if (tytuly[j] == linki[i]) flaga[j] = 1;
            }
        }
    }
    int przejscia = 0;
    bool zmiana = true;
    while (zmiana) {
        zmiana = false;
        przejscia++;
        for (unsigned i = 0; i < n; i++) {
            if (flaga[i] == 1) {
                for (unsigned j = 0; j < n; j++) {
                    // Testing for 0 means zmiana reports new flags only; without it a cycle would
                    // keep the loop running.
                    if (flaga[j] == 0 && tytuly[j] == linki[i]) {
                        zmiana = true;
                        flaga[j] = 1;
                    }
                }
            }
        }
        // Each pass but the last flags at least one album, so there are at most n + 1 passes and
        // this limit is not reached.
        if (przejscia > static_cast<int>(n) + 1) break;
    }
    for (unsigned i = 0; i < n; i++) {
        // Counts links rather than flagged albums, so a link with no matching album is included.
        // With A to B and B to X, starting at A, B is flagged and the links B and X give 2.
        if (flaga[i] == 1 || tytuly[i] == start) {
            bool juzJest = false;
            for (unsigned k = 0; k < osiagnieteLinki.size(); k++) {
                if (osiagnieteLinki[k] == linki[i]) juzJest = true;
            }
            // The list holds distinct links, so two albums pointing to the same title add one.
            if (!juzJest) osiagnieteLinki.push_back(linki[i]);
        }
    }
    return osiagnieteLinki.size();
}

// Zadanie 4: od tytulu pierwszego albumu.
int ArchivioMusicale::metodo4() {
    std::vector<std::string> linki, tytuly;
    for (const Album& a : content) {
        linki.push_back(a.getCollegamentoA());
        tytuly.push_back(a.getTitolo());
    }
    // tytuly[0] is read only after the emptiness test; it is the title of the first album in list
    // order.
    if (!tytuly.empty()) return policzOsiagalne(tytuly, linki, tytuly[0]);
    return -1;
}

// Zadanie 3: najwiekszy wynik po wszystkich tytulach.
int ArchivioMusicale::metodo3() {
    std::vector<std::string> linki, tytuly;
    for (const Album& a : content) {
        linki.push_back(a.getCollegamentoA());
        tytuly.push_back(a.getTitolo());
    }
    if (!tytuly.empty()) {
        // Starting at 0 is enough, since the start album's own link makes each result at least 1.
        int maks = 0;
        for (unsigned i = 0; i < tytuly.size(); i++) {
            int wynik = policzOsiagalne(tytuly, linki, tytuly[i]);
            if (wynik > maks) maks = wynik;
        }
        return maks;
    }
    return -1;
}
