/*
 * Treats the albums as a graph of titles joined by links and also derives price figures from them.
 * grafo builds the edges and contaRaggiunti counts what a start can reach; metodo4 uses them once,
 * metodo3 for each distinct title. metodo2 and metodo1 sort copies of the album data, so the
 * archive keeps its order. Each method returns -1 when the list is empty.
 */
#include "ArchivioMusicale.h"
#include <vector>
#include <tuple>
#include <string>
#include <set>
#include <queue>
#include <map>
#include <functional>
#include <algorithm>

using namespace std;

namespace
{
    multimap<string, string> grafo(const list<Album>& archivio)
    {
        // A multimap, since albums with equal titles must each keep their own link.
        multimap<string, string> archi;
        for (list<Album>::const_iterator x = archivio.begin(); x != archivio.end(); ++x)
            archi.emplace(x->getTitolo(), x->getCollegamentoA());
        return archi;
    }

    /* BFS con coda: conto i titoli nuovi che entrano in "presi" */
    int contaRaggiunti(const multimap<string, string>& archi, const string& sorgente)
    {
        queue<string> coda;
        set<string> presi;
        // The source is queued without being counted. With A->B, B->C the result from A is 2;
        // adding C->A makes it 3.
        coda.push(sorgente);
        while (!coda.empty())
        {
            const string cur = coda.front();
            coda.pop();
            const auto gamma = archi.equal_range(cur);
            for (auto arco = gamma.first; arco != gamma.second; ++arco)
            {
                // insert refuses a title already present, so each one enters the queue from here
                // at most once, even on a cycle.
                if (presi.insert(arco->second).second)
                    coda.push(arco->second);
            }
        }
        return static_cast<int>(presi.size());
    }
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return contaRaggiunti(grafo(content), content.front().getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    int record = -1;
    const auto archi = grafo(content);
    // Advancing with ++k would repeat the same count for every further link of one title.
    for (auto k = archi.begin(); k != archi.end(); k = archi.upper_bound(k->first))
    {
        const int r = contaRaggiunti(archi, k->first);
        if (r > record)
            record = r;
    }
    return record;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    vector<int> costi;
    for (list<Album>::iterator x = content.begin(); x != content.end(); ++x)
        costi.push_back(x->getPrezzo());
    // Descending order, so the index below has to be mirrored: 9, 7, 4 gives 3 - 1 - 1 = 1, the
    // middle 7.
    sort(costi.begin(), costi.end(), greater<int>());
    const size_t quanti = costi.size();
    /* ordinati al contrario: l'elemento n/2 "dal basso" sta in n-1-n/2 */
    return costi[quanti - 1 - quanti / 2];
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;

    /* terne (autore, indice, prezzo): ordinandole gli album dello stesso autore finiscono vicini */
    vector<tuple<string, int, int>> terne;
    int idx = 0;
    for (list<Album>::iterator x = content.begin(); x != content.end(); ++x)
        terne.emplace_back(x->getAutore(), idx++, x->getPrezzo());
    // Within one author the rows follow idx, so the first row of a group holds that author's
    // earliest album.
    sort(terne.begin(), terne.end());

    int maxQuanti = 0, maxPrimo = 0, maxSomma = 0;
    size_t inizio = 0;
    while (inizio < terne.size())
    {
        size_t fine = inizio;
        int somma = 0;
        // The bound is tested first, because get on terne[fine] past the last row would be
        // invalid.
        while (fine < terne.size() && get<0>(terne[fine]) == get<0>(terne[inizio]))
        {
            somma += get<2>(terne[fine]);
            ++fine;
        }
        int primo = get<1>(terne[inizio]);
        int quanti = static_cast<int>(fine - inizio);
        // More albums win; with equal counts, the author who appears earlier in the list. The
        // first group always enters, as quanti is at least 1 against 0.
        if (quanti > maxQuanti || (quanti == maxQuanti && primo < maxPrimo))
        {
            // The three values describe the same author and must change together, or later ties
            // would be judged on mixed data.
            maxSomma = somma;
            maxPrimo = primo;
            maxQuanti = quanti;
        }
        // fine is at least inizio + 1, so the outer loop always advances.
        inizio = fine;
    }
    return maxSomma;
}
