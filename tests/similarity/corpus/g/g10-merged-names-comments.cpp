/*
 * Answers the same four questions with plain scans over the list and no index: best author's
 * total, middle price, widest link reach and reach of the first album. The helpers above the
 * methods do the scanning: one counts and sums for an author, one keeps a vector sorted, one
 * follows links recursively. Results come back through a pointer or a vector passed in, so the
 * caller sets up that storage.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// ===== utilita' =====

// Numero di album di un autore e, in *totale, la somma dei loro prezzi.
static int statisticheAutore(const std::list<Album>& raccolta, const std::string& nomeAutore, int* totale) {
    int quantiAlbum = 0;
    int totalePrezzi = 0;
    for (const Album& elemento : raccolta) {
        if (elemento.getAutore() == nomeAutore) {
            quantiAlbum = quantiAlbum + 1;
            totalePrezzi = totalePrezzi + elemento.getPrezzo();
        }
    }
    // A null totale is accepted and simply leaves the sum unreported.
    if (totale != nullptr) {
        *totale = totalePrezzi;
    }
    return quantiAlbum;
}

// Insertion sort su un vettore che cresce di un elemento alla volta.
static void aggiungiInOrdine(std::vector<int>& valori, int nuovo) {
    // The push only makes room; the value is written again at its final place. Adding 20 to 10, 30
    // gives 10, 30, 20, then 30 moves right and 20 lands at index 1.
    valori.push_back(nuovo);
    int indice = static_cast<int>(valori.size()) - 1;
    // The index test comes first so that position -1 is never read.
    while (indice > 0 && valori[indice - 1] > nuovo) {
        valori[indice] = valori[indice - 1];
        indice = indice - 1;
    }
    valori[indice] = nuovo;
}

// Ricorsione sui titoli: per ogni album col titolo dato, se il suo
// collegamento non e' ancora stato trovato lo aggiungo e riparto da li'.
static void seguiCollegamenti(const std::list<Album>& raccolta, const std::string& titoloAttuale,
                              std::vector<std::string>& titoliTrovati) {
    for (const Album& elemento : raccolta) {
        if (elemento.getTitolo() != titoloAttuale) {
            continue;
        }
        // A local copy, so the reference handed to the recursive call does not point into
        // titoliTrovati, whose elements may move as it grows.
        const std::string destinazione = elemento.getCollegamentoA();
        bool nuovo = true;
        for (const std::string& trovato : titoliTrovati) {
            if (trovato == destinazione) {
                nuovo = false;
                break;
            }
        }
        if (nuovo) {
            // Must come before the recursive call: with A linked to B and B to A, the title
            // already stored is what stops the descent.
            titoliTrovati.push_back(destinazione);
            seguiCollegamenti(raccolta, destinazione, titoliTrovati);
        }
    }
}

// ===== metodi =====

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    std::string autoreVincente = content.front().getAutore();
    int sommaVincente = 0;
    // The first author seeds the record, so the sum is right even if nobody beats it.
    int recordAlbum = statisticheAutore(content, autoreVincente, &sommaVincente);
    for (const Album& elemento : content) {
        int sommaCorrente = 0;
        const int albumCorrenti = statisticheAutore(content, elemento.getAutore(), &sommaCorrente);
        // a parita' vince chi e' comparso prima, quindi solo ">"
        if (albumCorrenti > recordAlbum) {
            recordAlbum = albumCorrenti;
            autoreVincente = elemento.getAutore();
            sommaVincente = sommaCorrente;
        }
    }
    return sommaVincente;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    // Sorted after each insertion, so no final sort is needed.
    std::vector<int> listaPrezzi;
    for (const Album& elemento : content) {
        aggiungiInOrdine(listaPrezzi, elemento.getPrezzo());
    }
    // Rounds down: three prices give index 1, four give index 2, the higher middle one.
    const int meta = static_cast<int>(listaPrezzi.size()) / 2;
    return listaPrezzi[meta];
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    int massimo = 0;
    for (const Album& elemento : content) {
        // A fresh vector for each start, otherwise titles found from earlier albums would be left
        // out of the search and added to the count.
        std::vector<std::string> titoliTrovati;
        seguiCollegamenti(content, elemento.getTitolo(), titoliTrovati);
        const int quanti = static_cast<int>(titoliTrovati.size());
        if (quanti > massimo) {
            massimo = quanti;
        }
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    std::vector<std::string> titoliTrovati;
    seguiCollegamenti(content, content.front().getTitolo(), titoliTrovati);
    return static_cast<int>(titoliTrovati.size());
}
