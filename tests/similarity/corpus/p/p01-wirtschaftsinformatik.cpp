#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// Hilfsfunktion: prueft, ob ein Titel schon in der Liste steht
static bool enthaelt(const std::vector<std::string>& liste, const std::string& titel) {
    for (size_t i = 0; i < liste.size(); i++) {
        if (liste[i] == titel) {
            return true;
        }
    }
    return false;
}

// Hilfsfunktion: Position des kleinsten Wertes im Vektor
static size_t positionDesMinimums(const std::vector<int>& werte) {
    size_t pos = 0;
    for (size_t i = 1; i < werte.size(); i++) {
        if (werte[i] < werte[pos]) {
            pos = i;
        }
    }
    return pos;
}

// Zaehlt alle Titel, die vom Starttitel aus ueber einen oder mehrere Links erreichbar sind.
// Es wird so lange ueber alle Alben gelaufen, bis sich nichts mehr aendert.
static int anzahlErreichbar(const std::vector<Album>& alben, const std::string& start) {
    std::vector<std::string> erreicht;

    // Schritt 1: direkte Nachfolger vom Start
    for (size_t i = 0; i < alben.size(); i++) {
        if (alben[i].getTitolo() == start && !enthaelt(erreicht, alben[i].getCollegamentoA())) {
            erreicht.push_back(alben[i].getCollegamentoA());
        }
    }

    // Schritt 2: wiederholen, bis kein neuer Titel mehr dazukommt
    bool geaendert = true;
    while (geaendert) {
        geaendert = false;
        for (size_t i = 0; i < alben.size(); i++) {
            std::string ziel = alben[i].getCollegamentoA();
            if (enthaelt(erreicht, alben[i].getTitolo()) && !enthaelt(erreicht, ziel)) {
                erreicht.push_back(ziel);
                geaendert = true;
            }
        }
    }
    return (int)erreicht.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::vector<Album> alben(content.begin(), content.end());

    std::string besterAutor = "";
    int hoechsteAnzahl = 0;
    for (size_t i = 0; i < alben.size(); i++) {
        int anzahl = 0;
        for (size_t j = 0; j < alben.size(); j++) {
            if (alben[j].getAutore() == alben[i].getAutore()) {
                anzahl++;
            }
        }
        // nur bei echt groesserer Anzahl wechseln, sonst bleibt der fruehere Autor
        if (anzahl > hoechsteAnzahl) {
            hoechsteAnzahl = anzahl;
            besterAutor = alben[i].getAutore();
        }
    }

    int summe = 0;
    for (size_t i = 0; i < alben.size(); i++) {
        if (alben[i].getAutore() == besterAutor) {
            summe = summe + alben[i].getPrezzo();
        }
    }
    return summe;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<Album> alben(content.begin(), content.end());
    std::vector<int> preise;
    for (size_t i = 0; i < alben.size(); i++) {
        preise.push_back(alben[i].getPrezzo());
    }

    // die n/2 kleinsten Preise nacheinander aus der Kopie entfernen
    size_t mitte = preise.size() / 2;
    for (size_t runde = 0; runde < mitte; runde++) {
        size_t pos = positionDesMinimums(preise);
        preise.erase(preise.begin() + pos);
    }
    // der kleinste uebrige Preis steht an Position n/2
    return preise[positionDesMinimums(preise)];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    std::vector<Album> alben(content.begin(), content.end());
    int maximum = -1;
    for (size_t i = 0; i < alben.size(); i++) {
        int anzahl = anzahlErreichbar(alben, alben[i].getTitolo());
        if (anzahl > maximum) {
            maximum = anzahl;
        }
    }
    return maximum;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    std::vector<Album> alben(content.begin(), content.end());
    return anzahlErreichbar(alben, alben[0].getTitolo());
}
