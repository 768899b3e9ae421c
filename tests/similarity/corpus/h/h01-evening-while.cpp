#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// Test 1: somma dei prezzi dell'autore che ha piu' album.
// In caso di parita' vince l'autore il cui primo album viene prima.
int ArchivioMusicale::metodo1()
{
    // se l'archivio e' vuoto la consegna dice di restituire -1
    if (content.empty())
    {
        return -1;
    }

    string autoreConPiuAlbum = "";
    int numeroMassimoDiAlbum = 0;

    // scorro tutti gli album con un iteratore e un ciclo while
    list<Album>::iterator iteratoreEsterno = content.begin();
    while (iteratoreEsterno != content.end())
    {
        string autoreCorrente = iteratoreEsterno->getAutore();

        // conto quanti album ha l'autore corrente (scorrendo di nuovo tutta la lista)
        int contatoreAlbumAutore = 0;
        list<Album>::iterator iteratoreInterno = content.begin();
        while (iteratoreInterno != content.end())
        {
            if (iteratoreInterno->getAutore() == autoreCorrente)
            {
                contatoreAlbumAutore = contatoreAlbumAutore + 1;
            }
            iteratoreInterno++;
        }

        // uso il maggiore stretto cosi' a parita' resta il primo trovato
        if (contatoreAlbumAutore > numeroMassimoDiAlbum)
        {
            numeroMassimoDiAlbum = contatoreAlbumAutore;
            autoreConPiuAlbum = autoreCorrente;
        }
        iteratoreEsterno++;
    }

    // adesso sommo i prezzi di tutti gli album dell'autore vincitore
    int sommaDeiPrezzi = 0;
    list<Album>::iterator iteratoreSomma = content.begin();
    while (iteratoreSomma != content.end())
    {
        if (iteratoreSomma->getAutore() == autoreConPiuAlbum)
        {
            sommaDeiPrezzi = sommaDeiPrezzi + iteratoreSomma->getPrezzo();
        }
        iteratoreSomma++;
    }
    return sommaDeiPrezzi;
}

// Test 2: prezzo in posizione n/2 dopo aver ordinato i prezzi.
// Non devo toccare la lista, quindi copio i prezzi in un vettore.
int ArchivioMusicale::metodo2()
{
    if (content.empty())
    {
        return -1;
    }

    // copio i prezzi nel vettore
    vector<int> prezziCopiati;
    list<Album>::iterator iteratoreAlbum = content.begin();
    while (iteratoreAlbum != content.end())
    {
        prezziCopiati.push_back(iteratoreAlbum->getPrezzo());
        iteratoreAlbum++;
    }

    // ordinamento a bolle (bubble sort) come visto a lezione:
    // ad ogni passata il piu' grande "sale" in fondo
    int quantiPrezzi = prezziCopiati.size();
    bool hoFattoScambi = true;
    int passata = 0;
    while (hoFattoScambi)
    {
        hoFattoScambi = false;
        int posizione = 0;
        while (posizione < quantiPrezzi - 1 - passata)
        {
            if (prezziCopiati[posizione] > prezziCopiati[posizione + 1])
            {
                // scambio i due elementi vicini
                int appoggio = prezziCopiati[posizione];
                prezziCopiati[posizione] = prezziCopiati[posizione + 1];
                prezziCopiati[posizione + 1] = appoggio;
                hoFattoScambi = true;
            }
            posizione++;
        }
        passata++;
    }

    // la posizione richiesta e' la meta' (divisione intera)
    int posizioneDiMezzo = quantiPrezzi / 2;
    return prezziCopiati[posizioneDiMezzo];
}

// Funzione di aiuto: dice se una parola e' gia' dentro il vettore.
static bool giaPresente(const vector<string>& elenco, const string& parola)
{
    unsigned int indice = 0;
    while (indice < elenco.size())
    {
        if (elenco[indice] == parola)
        {
            return true;
        }
        indice++;
    }
    return false;
}

// Funzione di aiuto: conta i titoli raggiungibili partendo da titoloDiPartenza
// seguendo uno o piu' collegamenti. La partenza NON viene messa subito tra i
// visitati: conta solo se ci si torna sopra con un collegamento.
static int contaRaggiungibili(list<Album>& archivio, const string& titoloDiPartenza)
{
    vector<string> titoliVisitati;   // i titoli gia' raggiunti
    vector<string> titoliDaEsplorare; // la mia "pila" di lavoro
    titoliDaEsplorare.push_back(titoloDiPartenza);

    while (!titoliDaEsplorare.empty())
    {
        // prendo l'ultimo titolo inserito
        string titoloInEsame = titoliDaEsplorare.back();
        titoliDaEsplorare.pop_back();

        // cerco tutti gli album con quel titolo (possono essere piu' di uno!)
        list<Album>::iterator iteratoreCerca = archivio.begin();
        while (iteratoreCerca != archivio.end())
        {
            if (iteratoreCerca->getTitolo() == titoloInEsame)
            {
                string destinazione = iteratoreCerca->getCollegamentoA();
                if (!giaPresente(titoliVisitati, destinazione))
                {
                    titoliVisitati.push_back(destinazione);
                    titoliDaEsplorare.push_back(destinazione);
                }
            }
            iteratoreCerca++;
        }
    }
    return titoliVisitati.size();
}

// Test 3: il massimo dei raggiungibili partendo dal titolo di ogni album.
int ArchivioMusicale::metodo3()
{
    if (content.empty())
    {
        return -1;
    }
    int massimoTrovato = -1;
    list<Album>::iterator iteratoreAlbum = content.begin();
    while (iteratoreAlbum != content.end())
    {
        int quantiRaggiunti = contaRaggiungibili(content, iteratoreAlbum->getTitolo());
        if (quantiRaggiunti > massimoTrovato)
        {
            massimoTrovato = quantiRaggiunti;
        }
        iteratoreAlbum++;
    }
    return massimoTrovato;
}

// Test 4: come il 3 ma solo partendo dal primo album.
int ArchivioMusicale::metodo4()
{
    if (content.empty())
    {
        return -1;
    }
    string titoloDelPrimo = content.front().getTitolo();
    return contaRaggiungibili(content, titoloDelPrimo);
}
