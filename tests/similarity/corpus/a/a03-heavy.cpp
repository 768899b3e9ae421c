/*
 * Answers four queries over the album list, giving -1 when it is empty. The link queries first
 * turn the list into a multimap from title to link, then walk it with a stack and a set of reached
 * titles, once from the first album or once from every distinct title. The middle price comes from
 * a partial sort, and the best author's total from two maps filled in one pass.
 */
#include "ArchivioMusicale.h"
#include <vector>
#include <string>
#include <set>
#include <map>
#include <algorithm>

using namespace std;

// A multimap, because albums may share a title and each one's link must be kept.
typedef multimap<string, string> Collegamenti;

/* costruisce la mappa titolo -> collegamento (un elemento per ogni album) */
static Collegamenti leggiCollegamenti(const list<Album>& archivio)
{
    Collegamenti c;
    for (list<Album>::const_iterator it = archivio.begin(); it != archivio.end(); ++it)
        c.insert(make_pair(it->getTitolo(), it->getCollegamentoA()));
    return c;
}

/* quanti titoli distinti si raggiungono da "inizio" */
static int quantiDa(const Collegamenti& c, const string& inizio)
{
    vector<string> aperti;
    set<string> raggiunti;
    aperti.push_back(inizio);
    while (!aperti.empty())
    {
        string corrente = aperti.back();
        aperti.pop_back();
        // Gives all the links of this title; for a title that no album has, the range is empty and
        // the walk goes no further there.
        pair<Collegamenti::const_iterator, Collegamenti::const_iterator> r = c.equal_range(corrente);
        // insert reports true only for a new title, so each is pushed once on being reached and
        // cycles end.
        for (Collegamenti::const_iterator e = r.first; e != r.second; ++e)
            if (raggiunti.insert(e->second).second)
                aperti.push_back(e->second);
    }
    return raggiunti.size();
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return quantiDa(leggiCollegamenti(content), content.front().getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Collegamenti c = leggiCollegamenti(content);
    // In the loop below, upper_bound jumps past all entries with the current title, so each start
    // is tried once.
    int risultato = -1;
    /* salto da una chiave alla successiva diversa */
    for (Collegamenti::const_iterator k = c.begin(); k != c.end(); k = c.upper_bound(k->first))
        risultato = max(risultato, quantiDa(c, k->first));
    return risultato;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    vector<int> v;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        v.push_back(it->getPrezzo());
    vector<int>::iterator m = v.begin() + v.size() / 2;
    // Places at m the value a full sort would put there, leaving the rest only partitioned: for
    // 10, 40, 20, 30, m is at offset 2 and gets 30.
    nth_element(v.begin(), m, v.end());
    return *m;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    map<string, int> somma;
    map<string, int> numero;
    vector<string> inOrdine;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        string chi = it->getAutore();
        // This must come before numero[chi]++, which creates the key; afterwards no author would
        // look new.
        if (numero.count(chi) == 0)
            inOrdine.push_back(chi);
        somma[chi] += it->getPrezzo();
        numero[chi]++;
    }
    // The maps are sorted by name, so inOrdine keeps the order of appearance. With the strict
    // comparison below, a tie stays with the author seen first.
    string capo = inOrdine[0];
    for (vector<string>::iterator a = inOrdine.begin(); a != inOrdine.end(); ++a)
        if (numero[*a] > numero[capo])
            capo = *a;
    return somma[capo];
}
