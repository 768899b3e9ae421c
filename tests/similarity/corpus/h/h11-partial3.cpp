/*
 * Derives four figures from the album list with plain loops and standard containers, returning -1
 * for an empty list. metodo1 sums the prices of the author with the most albums, and metodo2 sorts
 * the prices and takes the upper median. metodo3 and metodo4 both count the distinct titles
 * reached by at least one link: metodo3 indexes the links and takes the largest count over all
 * titles, while metodo4 rescans the list for each title it pops.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace std;

// metodo1: due vettori paralleli, nomi e conteggi
int ArchivioMusicale::metodo1()
{
    if (content.empty())
    {
        return -1;
    }
    vector<string> nomi;
    vector<int> conteggi;
    for (const Album& al : content)
    {
        bool trovato = false;
        for (unsigned i = 0; i < nomi.size(); i++)
        {
            // The same index i addresses an author in both vectors, so nomi and conteggi must
            // always grow together.
            if (nomi[i] == al.getAutore())
            {
                conteggi[i]++;
                trovato = true;
            }
        }
        if (!trovato)
        {
            nomi.push_back(al.getAutore());
            conteggi.push_back(1);
        }
    }
    unsigned migliore = 0;
    for (unsigned i = 0; i < nomi.size(); i++)
    {
        // Names are stored in order of first appearance, so the strict comparison leaves a tie
        // with the author seen first.
        if (conteggi[i] > conteggi[migliore])
        {
            migliore = i;
        }
    }
    int somma = 0;
    for (const Album& al : content)
    {
        if (al.getAutore() == nomi[migliore])
        {
            somma = somma + al.getPrezzo();
        }
    }
    return somma;
}

// metodo2: selection sort sul vettore dei prezzi
int ArchivioMusicale::metodo2()
{
    if (content.empty())
    {
        return -1;
    }
    vector<int> p;
    for (const Album& al : content)
    {
        p.push_back(al.getPrezzo());
    }
    for (unsigned i = 0; i < p.size(); i++)
    {
        // Positions before i already hold the smallest prices in order; only the rest needs
        // searching.
        unsigned minimo = i;
        for (unsigned j = i + 1; j < p.size(); j++)
        {
            if (p[j] < p[minimo])
            {
                minimo = j;
            }
        }
        int t = p[i];
        p[i] = p[minimo];
        p[minimo] = t;
    }
    // For an even count this is the higher of the two middle prices: 2, 4, 7, 9 gives index 2,
    // hence 7.
    return p[p.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
    {
        return -1;
    }
    multimap<string, string> arcs;
    for (const Album& al : content)
    {
        arcs.insert(make_pair(al.getTitolo(), al.getCollegamentoA()));
    }
    // walk once per title, keep the answer for the next album with that title
    auto walk = [&arcs](const string& origin)
    {
        set<string> visited;
        vector<string> pending;
        pending.push_back(origin);
        while (!pending.empty())
        {
            // The range refers to entries of arcs, not to the popped string, so it stays usable
            // after pop_back. A target that is no album's title gives an empty range, yet has
            // already been counted.
            auto span = arcs.equal_range(pending.back());
            pending.pop_back();
            for (auto arc = span.first; arc != span.second; ++arc)
            {
                if (visited.insert(arc->second).second)
                {
                    pending.push_back(arc->second);
                }
            }
        }
        return (int)visited.size();
    };
    map<string, int> cache;
    int answer = -1;
    for (const Album& al : content)
    {
        string title = al.getTitolo();
        map<string, int>::iterator hit = cache.find(title);
        int size = 0;
        if (hit != cache.end())
        {
            size = hit->second;
        }
        else
        {
            size = walk(title);
            cache[title] = size;
        }
        if (size > answer)
        {
            answer = size;
        }
    }
    return answer;
}

// metodo4: come da consegna, pila di titoli e ricerca su tutta la lista
int ArchivioMusicale::metodo4()
{
    if (content.empty())
    {
        return -1;
    }
    set<string> visitati;
    vector<string> pila;
    pila.push_back(content.front().getTitolo());
    while (pila.size() > 0)
    {
        string t = pila[pila.size() - 1];
        pila.pop_back();
        for (const Album& al : content)
        {
            // Albums sharing a title all contribute their links. The first title is not marked at
            // the start, so it is counted only if a link leads back to it: A to B and B to A gives
            // 2.
            if (al.getTitolo() == t && visitati.count(al.getCollegamentoA()) == 0)
            {
                visitati.insert(al.getCollegamentoA());
                pila.push_back(al.getCollegamentoA());
            }
        }
    }
    return visitati.size();
}
