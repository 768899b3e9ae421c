/*
 * Computes four results from content, or -1 when it is empty. Authors and prices are copied into
 * parallel vectors to find the author with the most albums and add up that author's prices, while
 * the price query sorts a copy by repeated exchanges. Both link queries call contaTitoli, which
 * follows links with a stack and counts the distinct titles found, either for each album in turn
 * or for the first one only.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>
using namespace std;

/* esercizio 1: somma dei prezzi dell'autore con piu' album */
int ArchivioMusicale::metodo1()
{
    if (content.size() == 0)
        return -1;

    vector<string> nomi;
    vector<int> costi;
    list<Album>::iterator q = content.begin();
    while (q != content.end())
    {
        nomi.push_back(q->getAutore());
        costi.push_back(q->getPrezzo());
        q++;
    }
    int tot = nomi.size();
    string autoreTop = "";
    int maxAlbum = 0;
    int a = 0;
    while (a < tot)
    {
        int cnt = 0;
        int b = 0;
        // b also passes over a itself, so cnt is at least 1 and the first author always replaces
        // the initial maximum of 0.
        while (b < tot)
        {
            if (nomi[b] == nomi[a])
                cnt = cnt + 1;
            b = b + 1;
        }
        if (cnt > maxAlbum)   // solo se strettamente maggiore: vince il primo
        {
            maxAlbum = cnt;
            autoreTop = nomi[a];
        }
        a = a + 1;
    }
    int risultato = 0;
    a = 0;
    while (a < tot)
    {
        if (nomi[a] == autoreTop)
            risultato = risultato + costi[a];
        a = a + 1;
    }
    return risultato;
}

/* esercizio 2: prezzo in posizione n/2 dopo l'ordinamento */
int ArchivioMusicale::metodo2()
{
    if (content.size() == 0)
        return -1;
    vector<int> prz;
    list<Album>::iterator q = content.begin();
    while (q != content.end())
    {
        prz.push_back(q->getPrezzo());
        q++;
    }
    int tot = prz.size();
    bool cambiato = true;
    // Repeats until a full pass makes no exchange. With a single price the inner loop does not
    // run, and the outer one ends after one round.
    while (cambiato)
    {
        cambiato = false;
        int h = 0;
        while (h < tot - 1)
        {
            // Strictly greater, so equal prices stay in place and cannot keep the outer loop
            // going.
            if (prz[h] > prz[h + 1])
            {
                int aux = prz[h];
                prz[h] = prz[h + 1];
                prz[h + 1] = aux;
                cambiato = true;
            }
            h = h + 1;
        }
    }
    // Integer division: 5 prices give index 2, the exact middle, and 4 prices also give 2, the
    // higher of the middle pair.
    return prz[tot / 2];
}

/* visita: quanti titoli si raggiungono dal titolo "inizio" */
int contaTitoli(list<Album>& archivio, string inizio)
{
    // With two albums titled A linking to B and C, and C linking to B, a start at A finds B and C,
    // then meets B again and ignores it: the result is 2.
    vector<string> raggiunti;
    vector<string> pila;
    pila.push_back(inizio);
    while (pila.size() > 0)
    {
        // A copy is needed, because the element is removed on the next line while cur is still
        // compared below.
        string cur = pila[pila.size() - 1];
        pila.pop_back();
        list<Album>::iterator q = archivio.begin();
        while (q != archivio.end())
        {
            if (q->getTitolo() == cur)
            {
                string succ = q->getCollegamentoA();
                bool presente = false;
                int h = 0;
                while (h < (int)raggiunti.size())
                {
                    if (raggiunti[h] == succ)
                        presente = true;
                    h++;
                }
                if (presente == false)
                {
                    // Recorded at the moment it is pushed, not when popped, so the same title
                    // cannot wait on the stack twice.
                    raggiunti.push_back(succ);
                    pila.push_back(succ);
                }
            }
            q++;
        }
    }
    return raggiunti.size();
}

/* esercizio 3: massimo su tutti i titoli */
int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;
    int migliore = 0;
    list<Album>::iterator q = content.begin();
    while (q != content.end())
    {
        int quanti = contaTitoli(content, q->getTitolo());
        if (quanti > migliore)
            migliore = quanti;
        q++;
    }
    return migliore;
}

/* esercizio 4: dal primo album */
int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    return contaTitoli(content, content.front().getTitolo());
}
