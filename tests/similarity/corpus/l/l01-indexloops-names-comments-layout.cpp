/*
 * Copies the album list into a vector and answers each query from that copy. The author query
 * compares every album with every other and totals the leader's prices, and the median query sorts
 * the prices by insertion. quantiRaggiunti does the link search for the last two queries, once per
 * album for the maximum and once for the first album. An empty list is answered with -1 before
 * copying.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>
using namespace std;

/* mette tutti i dischi in un vector */
static vector<Album> prendiDischi(list<Album>& l)
{
    vector<Album> ris;
    list<Album>::iterator p = l.begin();
    while (p != l.end())
    {
        ris.push_back(*p);
        p++;
    }
    return ris;
}

/* true se nome c'e' gia' */
static bool contiene(vector<string>& nomi, string nome)
{
    vector<string>::iterator q = nomi.begin();
    while (q != nomi.end())
    {
        if (*q == nome) return true;
        q++;
    }
    return false;
}

/* quanti titoli diversi si toccano partendo da inizio */
static int quantiRaggiunti(vector<Album>& dischi, string inizio)
{
    vector<string> gia;
    vector<string> coda;
    coda.push_back(inizio);
    // An index and not an iterator, because coda grows inside the loop and a reallocation would
    // invalidate iterators.
    size_t testa = 0;
    while (testa < coda.size())
    {
        string titoloOra = coda[testa];
        testa++;
        vector<Album>::iterator d = dischi.begin();
        while (d != dischi.end())
        {
            if (d->getTitolo() == titoloOra)
            {
                string verso = d->getCollegamentoA();
                // A target enters gia and coda together and only once, so loops in the links end.
                // From A, with A->B, B->C and C->A, the result is 3: B, C and A itself.
                if (!contiene(gia, verso))
                {
                    gia.push_back(verso);
                    coda.push_back(verso);
                }
            }
            d++;
        }
    }
    return gia.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.size() == 0) return -1;
    vector<Album> dischi = prendiDischi(content);
    string autoreTop = "";
    int record = 0;
    vector<Album>::iterator a = dischi.begin();
    while (a != dischi.end())
    {
        int c = 0;
        vector<Album>::iterator b = dischi.begin();
        while (b != dischi.end())
        {
            if (b->getAutore() == a->getAutore()) c++;
            b++;
        }
        // The strict comparison keeps the earliest author on a tie. The first album has at least
        // count 1, so it sets autoreTop.
        if (c > record)
        {
            record = c;
            autoreTop = a->getAutore();
        }
        a++;
    }
    int tot = 0;
    a = dischi.begin();
    while (a != dischi.end())
    {
        if (a->getAutore() == autoreTop) tot = tot + a->getPrezzo();
        a++;
    }
    return tot;
}

int ArchivioMusicale::metodo2()
{
    if (content.size() == 0) return -1;
    vector<Album> dischi = prendiDischi(content);
    vector<int> v;
    vector<Album>::iterator a = dischi.begin();
    while (a != dischi.end())
    {
        v.push_back(a->getPrezzo());
        a++;
    }
    /* insertion sort */
    int k = 1;
    while (k < (int)v.size())
    {
        int x = v[k];
        int h = k - 1;
        // Shifts larger prices one place right; equal ones stay put. The test on h guards the read
        // of v[h].
        while (h >= 0 && v[h] > x)
        {
            v[h + 1] = v[h];
            h--;
        }
        v[h + 1] = x;
        k++;
    }
    // The list is not empty here, so size / 2 is a valid index; with two prices it picks the
    // larger.
    return v[v.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0) return -1;
    vector<Album> dischi = prendiDischi(content);
    int top = -1;
    vector<Album>::iterator a = dischi.begin();
    while (a != dischi.end())
    {
        int r = quantiRaggiunti(dischi, a->getTitolo());
        if (r > top) top = r;
        a++;
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0) return -1;
    vector<Album> dischi = prendiDischi(content);
    // dischi has the list's order, so its first element is the first album.
    return quantiRaggiunti(dischi, dischi.begin()->getTitolo());
}
