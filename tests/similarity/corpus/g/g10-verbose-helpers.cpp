#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Funzioni di supporto. Preferisco tante funzioni piccole e chiare.
// ---------------------------------------------------------------------------

// Restituisce vero se l'archivio non contiene album.
static bool archivioVuoto(const std::list<Album>& elencoAlbum) {
    return elencoAlbum.size() == 0;
}

// Conta quanti album dell'elenco sono stati scritti dall'autore indicato.
static int contaAlbumDiAutore(const std::list<Album>& elencoAlbum, const std::string& autoreCercato) {
    int numeroAlbum = 0;
    for (const Album& albumCorrente : elencoAlbum) {
        if (albumCorrente.getAutore() == autoreCercato) {
            numeroAlbum = numeroAlbum + 1;
        }
    }
    return numeroAlbum;
}

// Somma i prezzi di tutti gli album dell'autore indicato.
static int sommaPrezziDiAutore(const std::list<Album>& elencoAlbum, const std::string& autoreCercato) {
    int sommaPrezzi = 0;
    for (const Album& albumCorrente : elencoAlbum) {
        if (albumCorrente.getAutore() == autoreCercato) {
            sommaPrezzi = sommaPrezzi + albumCorrente.getPrezzo();
        }
    }
    return sommaPrezzi;
}

// Inserisce un valore in un vettore gia ordinato, mantenendolo ordinato.
static void inserisciOrdinato(std::vector<int>& vettoreOrdinato, int valoreNuovo) {
    vettoreOrdinato.push_back(valoreNuovo);
    int posizione = static_cast<int>(vettoreOrdinato.size()) - 1;
    while (posizione > 0 && vettoreOrdinato[posizione - 1] > valoreNuovo) {
        vettoreOrdinato[posizione] = vettoreOrdinato[posizione - 1];
        posizione = posizione - 1;
    }
    vettoreOrdinato[posizione] = valoreNuovo;
}

// Restituisce vero se il titolo e' gia stato raggiunto.
static bool giaRaggiunto(const std::vector<std::string>& titoliRaggiunti, const std::string& titolo) {
    for (const std::string& titoloRaggiunto : titoliRaggiunti) {
        if (titoloRaggiunto == titolo) {
            return true;
        }
    }
    return false;
}

// Visita ricorsiva: segue i collegamenti di tutti gli album con il titolo dato.
static void visitaCollegamenti(const std::list<Album>& elencoAlbum, const std::string& titoloDiPartenza,
                               std::vector<std::string>& titoliRaggiunti) {
    for (const Album& albumCorrente : elencoAlbum) {
        if (albumCorrente.getTitolo() != titoloDiPartenza) {
            continue;
        }
        const std::string titoloCollegato = albumCorrente.getCollegamentoA();
        if (!giaRaggiunto(titoliRaggiunti, titoloCollegato)) {
            titoliRaggiunti.push_back(titoloCollegato);
            visitaCollegamenti(elencoAlbum, titoloCollegato, titoliRaggiunti);
        }
    }
}

// Conta i titoli raggiungibili con uno o piu collegamenti dal titolo dato.
static int contaTitoliRaggiungibili(const std::list<Album>& elencoAlbum, const std::string& titoloDiPartenza) {
    std::vector<std::string> titoliRaggiunti;
    visitaCollegamenti(elencoAlbum, titoloDiPartenza, titoliRaggiunti);
    return static_cast<int>(titoliRaggiunti.size());
}

// ---------------------------------------------------------------------------
// I quattro metodi richiesti.
// ---------------------------------------------------------------------------

int ArchivioMusicale::metodo1() {
    if (archivioVuoto(content)) {
        return -1;
    }
    std::string autoreConPiuAlbum = content.front().getAutore();
    int massimoNumeroDiAlbum = contaAlbumDiAutore(content, autoreConPiuAlbum);
    for (const Album& albumCorrente : content) {
        const int numeroAlbumAutore = contaAlbumDiAutore(content, albumCorrente.getAutore());
        // solo se strettamente maggiore: a parita resta l'autore venuto prima
        if (numeroAlbumAutore > massimoNumeroDiAlbum) {
            massimoNumeroDiAlbum = numeroAlbumAutore;
            autoreConPiuAlbum = albumCorrente.getAutore();
        }
    }
    return sommaPrezziDiAutore(content, autoreConPiuAlbum);
}

int ArchivioMusicale::metodo2() {
    if (archivioVuoto(content)) {
        return -1;
    }
    std::vector<int> prezziOrdinati;
    for (const Album& albumCorrente : content) {
        inserisciOrdinato(prezziOrdinati, albumCorrente.getPrezzo());
    }
    const int posizioneCentrale = static_cast<int>(prezziOrdinati.size()) / 2;
    return prezziOrdinati[posizioneCentrale];
}

int ArchivioMusicale::metodo3() {
    if (archivioVuoto(content)) {
        return -1;
    }
    int massimoRaggiungibili = 0;
    for (const Album& albumCorrente : content) {
        const int raggiungibili = contaTitoliRaggiungibili(content, albumCorrente.getTitolo());
        if (raggiungibili > massimoRaggiungibili) {
            massimoRaggiungibili = raggiungibili;
        }
    }
    return massimoRaggiungibili;
}

int ArchivioMusicale::metodo4() {
    if (archivioVuoto(content)) {
        return -1;
    }
    const std::string titoloPrimoAlbum = content.front().getTitolo();
    return contaTitoliRaggiungibili(content, titoloPrimoAlbum);
}
