#include "ArchivioMusicale.h"

#include <cassert>
#include <string>
#include <vector>

// Hilfsfunktion: prueft, ob ein Titel schon in der Liste steht
static bool enthaelt(const std::vector<std::string>& liste, const std::string& titel) {
    for (std::vector<std::string>::const_iterator it = liste.begin(); it != liste.end(); ++it) {
        if (*it == titel) {
            return true;
        }
    }
    return false;
}

// Zaehlt alle Titel, die vom Starttitel aus ueber einen oder mehrere Links erreichbar sind.
// Es wird so lange ueber alle Alben gelaufen, bis sich nichts mehr aendert.
static int anzahlErreichbar(const std::list<Album>& alben, const std::string& start) {
    std::vector<std::string> erreicht;

    // Schritt 1: direkte Nachfolger vom Start
    for (std::list<Album>::const_iterator it = alben.begin(); it != alben.end(); ++it) {
        if (it->getTitolo() == start && !enthaelt(erreicht, it->getCollegamentoA())) {
            erreicht.push_back(it->getCollegamentoA());
        }
    }

    // Schritt 2: wiederholen, bis kein neuer Titel mehr dazukommt
    bool geaendert = true;
    int durchlaeufe = 0;
    while (geaendert) {
        geaendert = false;
        durchlaeufe++;
        for (std::list<Album>::const_iterator it = alben.begin(); it != alben.end(); ++it) {
            std::string ziel = it->getCollegamentoA();
            if (!enthaelt(erreicht, it->getTitolo()) || enthaelt(erreicht, ziel)) {
                continue;
            } else {
                erreicht.push_back(ziel);
                geaendert = true;
            }
        }
    }
    // mehr Durchlaeufe als Alben + 1 kann es nicht geben
    assert(durchlaeufe <= (int)alben.size() + 1);
    return (int)erreicht.size();
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::string besterAutor = "";
        int hoechsteAnzahl = 0;
        for (std::list<Album>::const_iterator i = content.begin(); i != content.end(); ++i) {
            int anzahl = 0;
            for (std::list<Album>::const_iterator j = content.begin(); j != content.end(); ++j) {
                if (j->getAutore() == i->getAutore()) {
                    anzahl++;
                }
            }
            // nur bei echt groesserer Anzahl wechseln, sonst bleibt der fruehere Autor
            if (anzahl <= hoechsteAnzahl) {
                continue;
            }
            hoechsteAnzahl = anzahl;
            besterAutor = i->getAutore();
        }
        assert(hoechsteAnzahl >= 1);

        int summe = 0;
        for (std::list<Album>::const_iterator i = content.begin(); i != content.end(); ++i) {
            if (i->getAutore() == besterAutor) {
                summe = summe + i->getPrezzo();
            }
        }
        return summe;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> preise;
        for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
            preise.push_back(it->getPrezzo());
        }
        const size_t anzahlPreise = preise.size();

        // die n/2 kleinsten Preise nacheinander aus der Kopie entfernen
        size_t mitte = preise.size() / 2;
        size_t pos = 0;
        for (size_t runde = 0; runde <= mitte; runde++) {
            // Position des Minimums direkt hier gesucht
            pos = 0;
            for (std::vector<int>::size_type i = 1; i < preise.size(); i++) {
                if (preise[i] < preise[pos]) {
                    pos = i;
                }
            }
            if (runde < mitte) {
                preise.erase(preise.begin() + (long)pos);
            }
        }
        assert(preise.size() == anzahlPreise - mitte);
        // der kleinste uebrige Preis steht an Position n/2
        return preise[pos];
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        int maximum = -1;
        for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
            int anzahl = anzahlErreichbar(content, it->getTitolo());
            if (anzahl > maximum) {
                maximum = anzahl;
            }
        }
        return maximum;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        return anzahlErreichbar(content, content.begin()->getTitolo());
    } else {
        return -1;
    }
}
