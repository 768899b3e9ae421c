/*
 * Computes author, price and link figures for the album list, with -1 for an empty one. For the
 * link figures, archiDiretti numbers titles and targets and marks the direct arcs, chiudi extends
 * them in place to all reachable pairs, and sommaRiga counts one row. That order matters: summing
 * before chiudi would count direct links only. The price query compares every price with every
 * other instead of sorting, and the author query keeps running totals per numbered author.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

using Riga = std::vector<char>;
using Tabella = std::vector<Riga>;
using Nomi = std::vector<std::string>;

// Linear search, so numbers follow first appearance and stay fixed, because names are only ever
// added at the end.
static int posizioneDi(Nomi &elenco, const std::string &s)
{
    for (int k = 0; k < (int)elenco.size(); k++)
        if (elenco[k] == s) return k;
    elenco.push_back(s);
    return (int)elenco.size() - 1;
}

// tabella degli archi diretti titolo -> collegamento
static Tabella archiDiretti(const std::list<Album> &lista, Nomi &elenco)
{
    std::vector<int> sorg, dest;
    for (const Album &al : lista)
    {
        sorg.push_back(posizioneDi(elenco, al.getTitolo()));
        dest.push_back(posizioneDi(elenco, al.getCollegamentoA()));
    }
    // A target that is no album's title still gets a row and a column; its row stays all zero, yet
    // it counts as reachable from others.
    int m = (int)elenco.size();
    Tabella T(m, Riga(m, 0));
    for (int q = 0; q < (int)sorg.size(); q++) T[sorg[q]][dest[q]] = 1;
    return T;
}

// Warshall: dopo, T[x][y] vale 1 se y si raggiunge da x
static void chiudi(Tabella &T)
{
    // After round z the table covers every path whose intermediate nodes are numbered 0 to z,
    // which is why z cannot be an inner loop.
    int m = (int)T.size();
    for (int z = 0; z < m; z++)
        for (int x = 0; x < m; x++)
            if (T[x][z])
                for (int y = 0; y < m; y++)
                    if (T[z][y]) T[x][y] = 1;
}

static int sommaRiga(const Tabella &T, int x)
{
    int s = 0;
    // Cells hold 0 or 1, so the sum is the number of reachable names, including x itself when its
    // links lead back to it.
    for (int y = 0; y < (int)T[x].size(); y++) s += T[x][y];
    return s;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;

    Nomi artisti;
    std::vector<int> conta, totale, indice;
    for (const Album &al : content)
    {
        int c = posizioneDi(artisti, al.getAutore());
        // A number equal to the current size can only belong to a newly added author, whose
        // counters must exist before the updates below.
        if (c == (int)conta.size())
        {
            conta.push_back(0);
            totale.push_back(0);
        }
        conta[c]++;
        totale[c] += al.getPrezzo();
        indice.push_back(c);
    }
    int top = indice[0];
    for (int q = 0; q < (int)indice.size(); q++)
        if (conta[indice[q]] > conta[top]) top = indice[q];
    return totale[top];
}

// conta per ogni prezzo quanti sono minori e quanti minori o uguali
static int prezzoInPosizione(const std::vector<int> &v, int pos)
{
    for (int x = 0; x < (int)v.size(); x++)
    {
        // v[x] fills sorted positions sotto to fino-1. With 5, 9, 5 and pos 1, the first 5 gives
        // sotto=0 and fino=2, so 5 is returned.
        int sotto = 0, fino = 0;
        for (int y = 0; y < (int)v.size(); y++)
        {
            if (v[y] < v[x]) sotto++;
            if (v[y] <= v[x]) fino++;
        }
        if (sotto <= pos && pos < fino) return v[x];
    }
    return v[0];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> v;
    for (const Album &al : content) v.push_back(al.getPrezzo());
    return prezzoInPosizione(v, (int)v.size() / 2);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Nomi elenco;
    Tabella T = archiDiretti(content, elenco);
    chiudi(T);
    int top = -1;
    for (const Album &al : content)
    {
        // Every title was registered by archiDiretti, so this lookup does not extend elenco beyond
        // the rows of T.
        int s = sommaRiga(T, posizioneDi(elenco, al.getTitolo()));
        if (s > top) top = s;
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    Nomi elenco;
    Tabella T = archiDiretti(content, elenco);
    chiudi(T);
    return sommaRiga(T, posizioneDi(elenco, content.front().getTitolo()));
}
