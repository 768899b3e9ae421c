#include "ArchivioMusicale.h"

#include <string>
#include <vector>

typedef std::list<Album> ListeAlbums;
typedef std::vector<std::string> ListeTitres;

// ---------------------------------------------------------------------------
// Petites fonctions utilitaires (une seule tache chacune)
// ---------------------------------------------------------------------------

// Indique si l'archive contient au moins un album.
static bool archiveContientDesAlbums(const ListeAlbums& lesAlbums) {
    return lesAlbums.size() != 0;
}

// Additionne les prix de tous les albums de l'auteur donne.
static int additionnerPrixDeLAuteur(const ListeAlbums& lesAlbums, const std::string& auteurCherche) {
    auto sommeDesPrix = 0;
    auto courant = lesAlbums.begin();
    while (courant != lesAlbums.end()) {
        if (courant->getAutore() != auteurCherche) {
            ++courant;
            continue;
        }
        sommeDesPrix = sommeDesPrix + courant->getPrezzo();
        ++courant;
    }
    return sommeDesPrix;
}

// Compte combien d'albums de l'archive ont ete ecrits par l'auteur donne.
static int compterAlbumsDeLAuteur(const ListeAlbums& lesAlbums, const std::string& auteurCherche) {
    auto nombreAlbums = 0;
    auto courant = lesAlbums.begin();
    while (courant != lesAlbums.end()) {
        if (courant->getAutore() != auteurCherche) {
            ++courant;
            continue;
        }
        nombreAlbums = nombreAlbums + 1;
        ++courant;
    }
    return nombreAlbums;
}

// Indique si un titre figure deja parmi les titres visites.
static bool titreDejaVisite(const ListeTitres& titresVisites, const std::string& titre) {
    for (auto indice = 0u; indice < titresVisites.size(); indice++) {
        if (titresVisites[indice] == titre) {
            return true;
        }
    }
    return false;
}

// Insere un prix dans un tableau deja trie, a sa bonne place (tri par insertion).
static void insererPrixALaBonnePlace(std::vector<int>& prixTries, int nouveauPrix) {
    prixTries.push_back(nouveauPrix);
    auto position = (int)prixTries.size() - 1;
    while (position > 0 && prixTries[position - 1] > nouveauPrix) {
        prixTries[position] = prixTries[position - 1];
        position = position - 1;
    }
    prixTries[position] = nouveauPrix;
}

// Parcours en profondeur (recursif) a partir d'un titre : chaque lien nouveau
// est note comme visite, puis on continue depuis ce lien.
static void parcourirDepuisLeTitre(const ListeAlbums& lesAlbums, const std::string& titreDeDepart,
                                   ListeTitres& titresVisites) {
    auto courant = lesAlbums.begin();
    while (courant != lesAlbums.end()) {
        if (courant->getTitolo() == titreDeDepart) {
            auto titreDuLien = courant->getCollegamentoA();
            if (titreDejaVisite(titresVisites, titreDuLien)) {
                // deja vu : rien a faire
            } else {
                titresVisites.push_back(titreDuLien);
                parcourirDepuisLeTitre(lesAlbums, titreDuLien, titresVisites);
            }
        }
        ++courant;
    }
}

// Nombre de titres atteignables en suivant un lien ou plus.
static int nombreDeTitresAtteignables(const ListeAlbums& lesAlbums, const std::string& titreDeDepart) {
    ListeTitres titresVisites;
    parcourirDepuisLeTitre(lesAlbums, titreDeDepart, titresVisites);
    return (int)titresVisites.size();
}

// ---------------------------------------------------------------------------
// Les quatre methodes demandees
// ---------------------------------------------------------------------------

int ArchivioMusicale::metodo4() {
    if (archiveContientDesAlbums(content)) {
        auto titreDuPremierAlbum = content.front().getTitolo();
        return nombreDeTitresAtteignables(content, titreDuPremierAlbum);
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (archiveContientDesAlbums(content)) {
        auto meilleurNombre = -1;
        auto courant = content.begin();
        while (courant != content.end()) {
            auto nombreDeCeTitre = nombreDeTitresAtteignables(content, courant->getTitolo());
            if (nombreDeCeTitre <= meilleurNombre) {
                ++courant;
                continue;
            }
            meilleurNombre = nombreDeCeTitre;
            ++courant;
        }
        return meilleurNombre;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (archiveContientDesAlbums(content)) {
        std::vector<int> prixTries;
        for (auto courant = content.begin(); courant != content.end(); ++courant) {
            insererPrixALaBonnePlace(prixTries, courant->getPrezzo());
        }
        auto positionDuMilieu = (int)prixTries.size() / 2;
        return prixTries[positionDuMilieu];
    }
    return -1;
}

int ArchivioMusicale::metodo1() {
    if (archiveContientDesAlbums(content)) {
        std::string auteurLePlusPresent = "";
        auto nombreMaximumAlbums = -1;
        auto courant = content.begin();
        while (courant != content.end()) {
            auto nombreAlbumsDeCetAuteur = compterAlbumsDeLAuteur(content, courant->getAutore());
            // inegalite stricte : en cas d'egalite on garde l'auteur rencontre en premier
            if (nombreAlbumsDeCetAuteur > nombreMaximumAlbums) {
                nombreMaximumAlbums = nombreAlbumsDeCetAuteur;
                auteurLePlusPresent = courant->getAutore();
            }
            ++courant;
        }
        return additionnerPrixDeLAuteur(content, auteurLePlusPresent);
    }
    return -1;
}
