#include "ArchivioMusicale.h"

#include <string>

// mi copio gli album in un array di struct cosi posso usare gli indici
struct Elemento {
    std::string titolo;
    std::string autore;
    int prezzo;
    std::string link;
};

// copia la lista nell'array v (v deve avere posto per tutti gli album)
void riempi(std::list<Album>& lista, Elemento* v) {
    int i = 0;
    std::list<Album>::iterator it = lista.begin();
    while (it != lista.end()) {
        v[i].titolo = it->getTitolo();
        v[i].autore = it->getAutore();
        v[i].prezzo = it->getPrezzo();
        v[i].link = it->getCollegamentoA();
        i++;
        it++;
    }
}

int ArchivioMusicale::metodo1() {
    int n = content.size();
    if (n > 0) {
        Elemento* v = new Elemento[n];
        riempi(content, v);

        int maxVolte = 0;
        std::string migliore = "";
        int i = 0;
        while (i < n) {
            // quante volte compare l'autore dell'album i
            int volte = 0;
            int j = 0;
            while (j < n) {
                if (v[j].autore == v[i].autore) {
                    volte = volte + 1;
                }
                j++;
            }
            // solo se e' strettamente maggiore, cosi a parita vince il primo
            if (volte > maxVolte) {
                maxVolte = volte;
                migliore = v[i].autore;
            }
            i++;
        }

        int totale = 0;
        i = 0;
        while (i < n) {
            if (v[i].autore == migliore) {
                totale = totale + v[i].prezzo;
            }
            i++;
        }
        delete[] v;
        return totale;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    int n = content.size();
    if (n > 0) {
        Elemento* v = new Elemento[n];
        riempi(content, v);
        int* prezzi = new int[n];
        int i = 0;
        while (i < n) {
            prezzi[i] = v[i].prezzo;
            i++;
        }

        // selection sort: cerco il minimo e lo metto in posizione i
        i = 0;
        while (i < n - 1) {
            int posMin = i;
            int j = i + 1;
            while (j < n) {
                if (prezzi[j] < prezzi[posMin]) {
                    posMin = j;
                }
                j++;
            }
            if (posMin != i) {
                int temp = prezzi[i];
                prezzi[i] = prezzi[posMin];
                prezzi[posMin] = temp;
            }
            i++;
        }

        int risultato = prezzi[n / 2];
        delete[] prezzi;
        delete[] v;
        return risultato;
    } else {
        return -1;
    }
}

// aggiunge ai raggiunti i link degli album che si chiamano "titolo" (se non ci sono gia)
void aggiungiLink(Elemento* v, int n, std::string titolo, std::string* raggiunti, int& quanti) {
    int i = 0;
    while (i < n) {
        if (v[i].titolo == titolo) {
            bool presente = false;
            int k = 0;
            while (k < quanti && presente == false) {
                if (raggiunti[k] == v[i].link) {
                    presente = true;
                }
                k++;
            }
            if (presente == false) {
                raggiunti[quanti] = v[i].link;
                quanti++;
            }
        }
        i++;
    }
}

// quanti titoli diversi si raggiungono da "partenza" seguendo uno o piu link
int quantiRaggiunti(Elemento* v, int n, std::string partenza) {
    // ogni album ha un solo link, quindi al massimo n titoli raggiunti
    std::string* raggiunti = new std::string[n];
    int quanti = 0;
    aggiungiLink(v, n, partenza, raggiunti, quanti);
    // scorro l'array dei raggiunti mentre si allunga
    int letti = 0;
    while (letti < quanti) {
        aggiungiLink(v, n, raggiunti[letti], raggiunti, quanti);
        letti++;
    }
    delete[] raggiunti;
    return quanti;
}

int ArchivioMusicale::metodo3() {
    int n = content.size();
    if (n > 0) {
        Elemento* v = new Elemento[n];
        riempi(content, v);
        int massimo = -1;
        int i = 0;
        while (i < n) {
            int r = quantiRaggiunti(v, n, v[i].titolo);
            if (r > massimo) {
                massimo = r;
            }
            i++;
        }
        delete[] v;
        return massimo;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    int n = content.size();
    if (n > 0) {
        Elemento* v = new Elemento[n];
        riempi(content, v);
        int r = quantiRaggiunti(v, n, v[0].titolo);
        delete[] v;
        return r;
    } else {
        return -1;
    }
}
