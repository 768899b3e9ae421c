#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Petites fonctions utilitaires (une seule tache chacune)
// ---------------------------------------------------------------------------

// Indique si l'archive ne contient aucun album.
static bool archiveEstVide(const std::list<Album>& lesAlbums) {
    return lesAlbums.size() == 0;
}

// Compte combien d'albums de l'archive ont ete ecrits par l'auteur donne.
static int compterAlbumsDeLAuteur(const std::list<Album>& lesAlbums, const std::string& auteurCherche) {
    int nombreAlbums = 0;
    std::list<Album>::const_iterator courant = lesAlbums.begin();
    while (courant != lesAlbums.end()) {
        if (courant->getAutore() == auteurCherche) {
            nombreAlbums = nombreAlbums + 1;
        }
        ++courant;
    }
    return nombreAlbums;
}

// Additionne les prix de tous les albums de l'auteur donne.
static int additionnerPrixDeLAuteur(const std::list<Album>& lesAlbums, const std::string& auteurCherche) {
    int sommeDesPrix = 0;
    std::list<Album>::const_iterator courant = lesAlbums.begin();
    while (courant != lesAlbums.end()) {
        if (courant->getAutore() == auteurCherche) {
            sommeDesPrix = sommeDesPrix + courant->getPrezzo();
        }
        ++courant;
    }
    return sommeDesPrix;
}

// Insere un prix dans un tableau deja trie, a sa bonne place (tri par insertion).
static void insererPrixALaBonnePlace(std::vector<int>& prixTries, int nouveauPrix) {
    prixTries.push_back(nouveauPrix);
    int position = (int)prixTries.size() - 1;
    while (position > 0 && prixTries[position - 1] > nouveauPrix) {
        prixTries[position] = prixTries[position - 1];
        position = position - 1;
    }
    prixTries[position] = nouveauPrix;
}

// Indique si un titre figure deja parmi les titres visites.
static bool titreDejaVisite(const std::vector<std::string>& titresVisites, const std::string& titre) {
    for (unsigned int indice = 0; indice < titresVisites.size(); indice++) {
        if (titresVisites[indice] == titre) {
            return true;
        }
    }
    return false;
}

// Parcours en profondeur (recursif) a partir d'un titre : chaque lien nouveau
// est note comme visite, puis on continue depuis ce lien.
static void parcourirDepuisLeTitre(const std::list<Album>& lesAlbums, const std::string& titreDeDepart,
                                   std::vector<std::string>& titresVisites) {
    std::list<Album>::const_iterator courant = lesAlbums.begin();
    while (courant != lesAlbums.end()) {
        if (courant->getTitolo() == titreDeDepart) {
            std::string titreDuLien = courant->getCollegamentoA();
            if (!titreDejaVisite(titresVisites, titreDuLien)) {
                titresVisites.push_back(titreDuLien);
                parcourirDepuisLeTitre(lesAlbums, titreDuLien, titresVisites);
            }
        }
        ++courant;
    }
}

// Nombre de titres atteignables en suivant un lien ou plus.
static int nombreDeTitresAtteignables(const std::list<Album>& lesAlbums, const std::string& titreDeDepart) {
    std::vector<std::string> titresVisites;
    parcourirDepuisLeTitre(lesAlbums, titreDeDepart, titresVisites);
    return (int)titresVisites.size();
}

// ---------------------------------------------------------------------------
// Les quatre methodes demandees
// ---------------------------------------------------------------------------

int ArchivioMusicale::metodo1() {
    if (archiveEstVide(content)) {
        return -1;
    }
    std::string auteurLePlusPresent = "";
    int nombreMaximumAlbums = -1;
    std::list<Album>::const_iterator courant = content.begin();
    while (courant != content.end()) {
        int nombreAlbumsDeCetAuteur = compterAlbumsDeLAuteur(content, courant->getAutore());
        // inegalite stricte : en cas d'egalite on garde l'auteur rencontre en premier
        if (nombreAlbumsDeCetAuteur > nombreMaximumAlbums) {
            nombreMaximumAlbums = nombreAlbumsDeCetAuteur;
            auteurLePlusPresent = courant->getAutore();
        }
        ++courant;
    }
    return additionnerPrixDeLAuteur(content, auteurLePlusPresent);
}

int ArchivioMusicale::metodo2() {
    if (archiveEstVide(content)) {
        return -1;
    }
    std::vector<int> prixTries;
    std::list<Album>::const_iterator courant = content.begin();
    while (courant != content.end()) {
        insererPrixALaBonnePlace(prixTries, courant->getPrezzo());
        ++courant;
    }
    int positionDuMilieu = (int)prixTries.size() / 2;
    return prixTries[positionDuMilieu];
}

int ArchivioMusicale::metodo3() {
    if (archiveEstVide(content)) {
        return -1;
    }
    int meilleurNombre = -1;
    std::list<Album>::const_iterator courant = content.begin();
    while (courant != content.end()) {
        int nombreDeCeTitre = nombreDeTitresAtteignables(content, courant->getTitolo());
        if (nombreDeCeTitre > meilleurNombre) {
            meilleurNombre = nombreDeCeTitre;
        }
        ++courant;
    }
    return meilleurNombre;
}

int ArchivioMusicale::metodo4() {
    if (archiveEstVide(content)) {
        return -1;
    }
    std::string titreDuPremierAlbum = content.front().getTitolo();
    return nombreDeTitresAtteignables(content, titreDuPremierAlbum);
}
