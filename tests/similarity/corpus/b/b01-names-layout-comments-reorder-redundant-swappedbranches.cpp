/*
 * Copies the album list into a heap array of Record for each query, works on it by index and frees
 * it before returning; an empty list gives -1. The link queries share contaRaggiungibili, which
 * calls espandiNome repeatedly on a growing array of found names. The price query uses a selection
 * sort, and the artist query counts with nested loops. Two of the queries also check their own
 * result before returning it.
 */
#include "ArchivioMusicale.h"

#include <string>

/* struttura di appoggio per un disco */
struct Record
{
    std::string nome;
    std::string artista;
    int costo;
    std::string punta;
};

/* porto la lista dentro un array di Record */
void copiaInArray(std::list<Album>& l, Record* arr)
{
    // arr must have room for l.size() elements, as nothing here checks the bound. List order is
    // kept, so arr[0] is the first album.
    std::list<Album>::iterator p = l.begin();
    int k = 0;
    while (p != l.end())
    {
        arr[k].artista = p->getAutore();
        arr[k].nome = p->getTitolo();
        arr[k].punta = p->getCollegamentoA();
        arr[k].costo = p->getPrezzo();
        k++;
        p++;
    }
}

/* per ogni disco che si chiama "nome" metto il suo link tra i trovati, se manca */
void espandiNome(Record* arr, int tot, std::string nome, std::string* trovati, int& numTrovati)
{
    int a = 0;
    // The scan does not stop at the first match, because several albums may carry the same name
    // and each one contributes its own link.
    while (a < tot)
    {
        if (arr[a].nome != nome)
        {
            /* non e' lui */
        }
        else
        {
            bool gia = false;
            int b = 0;
            while (b < numTrovati && gia == false)
            {
                if (trovati[b] == arr[a].punta)
                {
                    gia = true;
                }
                b++;
            }
            if (gia == true)
            {
                /* c'era gia */
            }
            else
            {
                // Writes into the caller's array and advances the caller's counter through the
                // reference, which is how the loop in contaRaggiungibili learns of new work.
                trovati[numTrovati] = arr[a].punta;
                numTrovati++;
            }
        }
        a++;
    }
}

/* numero di nomi diversi raggiunti da "inizio" */
int contaRaggiungibili(Record* arr, int tot, std::string inizio)
{
    int numTrovati = 0;
    // One slot per album is enough: a link is stored only once, so there can be no more entries
    // than records.
    std::string* trovati = new std::string[tot];
    espandiNome(arr, tot, inizio, trovati, numTrovati);
    int fatti = 0;
    // numTrovati may rise during the loop, so names found late are expanded too. With A->B, B->C,
    // C->A from A, the array becomes B, C, A; expanding A finds B already there and the loop ends
    // at 3. The starting name is not stored in advance, so it counts only when a link returns to
    // it.
    while (fatti < numTrovati)
    {
        espandiNome(arr, tot, trovati[fatti], trovati, numTrovati);
        fatti++;
    }
    int risposta = numTrovati;
    if (risposta > tot)
        risposta = tot; /* non dovrebbe mai succedere */
    delete[] trovati;
    return risposta;
}

int ArchivioMusicale::metodo4()
{
    int tot = content.size();
    if (tot == 0)
    {
        return -1;
    }
    Record* arr = new Record[tot];
    copiaInArray(content, arr);
    int ris = contaRaggiungibili(arr, tot, arr[0].nome);
    delete[] arr;
    return ris;
}

int ArchivioMusicale::metodo3()
{
    int tot = content.size();
    if (tot == 0)
    {
        return -1;
    }
    Record* arr = new Record[tot];
    copiaInArray(content, arr);
    // Lower than every possible count, so the first record always sets top.
    int top = -1;
    int a = 0;
    while (a < tot)
    {
        int quanti = contaRaggiungibili(arr, tot, arr[a].nome);
        if (quanti <= top)
        {
            /* niente di nuovo */
        }
        else
        {
            top = quanti;
        }
        a++;
    }
    delete[] arr;
    return top;
}

int ArchivioMusicale::metodo2()
{
    int tot = content.size();
    if (tot == 0)
    {
        return -1;
    }
    Record* arr = new Record[tot];
    copiaInArray(content, arr);
    int* costi = new int[tot];
    int a = 0;
    while (a < tot)
    {
        costi[a] = arr[a].costo;
        a++;
    }

    /* ordino i costi: ad ogni giro il piu piccolo rimasto va al posto a */
    a = 0;
    // The last element needs no pass of its own. Costs 30, 10, 20 become 10, 30, 20 and then 10,
    // 20, 30, so position 3 / 2 = 1 yields 20.
    while (a < tot - 1)
    {
        int b = a + 1;
        int dove = a;
        while (b < tot)
        {
            if (costi[b] < costi[dove])
            {
                dove = b;
            }
            b++;
        }
        if (dove == a)
        {
            /* e' gia' al suo posto */
        }
        else
        {
            int appoggio = costi[a];
            costi[a] = costi[dove];
            costi[dove] = appoggio;
        }
        a++;
    }

    /* controllo che sia davvero ordinato */
    bool ordinato = true;
    // Starts at 1 because each step looks back at a - 1; a single cost skips the loop and counts
    // as sorted.
    a = 1;
    while (a < tot)
    {
        if (costi[a - 1] > costi[a])
        {
            ordinato = false;
        }
        a++;
    }

    int centrale = costi[tot / 2];
    delete[] arr;
    delete[] costi;
    return ordinato ? centrale : -1;
}

int ArchivioMusicale::metodo1()
{
    int tot = content.size();
    if (tot == 0)
    {
        return -1;
    }
    Record* arr = new Record[tot];
    copiaInArray(content, arr);

    std::string vincitore = "";
    int record = 0;
    int a = 0;
    while (a < tot)
    {
        int b = 0;
        int conta = 0;
        // Counts over the whole array, so all records of one artist get the same number and only
        // the first of them can raise the record.
        while (b < tot)
        {
            if (arr[b].artista != arr[a].artista)
            {
                /* altro artista */
            }
            else
            {
                conta = conta + 1;
            }
            b++;
        }
        /* con <= il primo trovato resta in testa */
        if (conta <= record)
        {
            /* non supera */
        }
        else
        {
            vincitore = arr[a].artista;
            record = conta;
        }
        a++;
    }

    int somma = 0;
    int controllo = 0;
    a = 0;
    while (a < tot)
    {
        if (arr[a].artista == vincitore)
        {
            somma = somma + arr[a].costo;
            controllo++;
        }
        a++;
    }
    delete[] arr;
    // Both numbers count the records of vincitore, once in the search and once in the sum, so they
    // have to agree.
    if (controllo != record)
    {
        return -1; /* conteggi diversi: impossibile */
    }
    return somma;
}
