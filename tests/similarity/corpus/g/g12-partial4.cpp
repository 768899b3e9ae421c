/*
 * Obtains the four figures mostly with hand-written loops over vectors copied from the list. The
 * link count is done in two ways: the third method runs visita, a depth-first search marking
 * albums, from each album, while the fourth expands sets of titles ring by ring through a
 * multimap. Both count distinct link targets, so the start title is included only if something
 * links back to it. An empty list yields -1.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    vector<string> nomi;
    vector<int> quanti;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        int pos = -1;
        int i = 0;
        do
        {
            // The body runs once even when nomi is still empty, so the bound has to be checked
            // here before indexing.
            if (i < (int)nomi.size() && nomi[i] == it->getAutore())
                pos = i;
            i++;
        } while (i < (int)nomi.size());
        if (pos == -1)
        {
            nomi.push_back(it->getAutore());
            quanti.push_back(1);
        }
        else
            quanti[pos]++;
    }
    // nomi is in order of first appearance and the comparison is strict, so the earliest author
    // wins a tie.
    int scelto = 0;
    for (int i = 1; i < (int)nomi.size(); i++)
        if (quanti[i] > quanti[scelto])
            scelto = i;
    int soldi = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        if (it->getAutore() == nomi[scelto])
            soldi += it->getPrezzo();
    return soldi;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    vector<int> p;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        p.push_back(it->getPrezzo());
    // selection sort
    for (int i = 0; i < (int)p.size() - 1; i++)
    {
        // Places before i already hold the smallest prices in order; the minimum of the rest is
        // swapped in.
        int minimo = i;
        for (int j = i + 1; j < (int)p.size(); j++)
            if (p[j] < p[minimo])
                minimo = j;
        int t = p[i];
        p[i] = p[minimo];
        p[minimo] = t;
    }
    // Prices 5, 1, 4 become 1, 4, 5 and index 1 gives 4; an even count gives the upper middle.
    return p[p.size() / 2];
}

// visita per album: quando raggiungo un titolo segno tutti gli album con quel titolo
static void visita(vector<string> &tit, vector<string> &col, vector<bool> &fatto, string titolo,
                   vector<string> &raggiunti)
{
    for (int i = 0; i < (int)tit.size(); i++)
    {
        // An inner call may have handled later albums of this title already. With A to B, A to C
        // and B to A, the visit of B returns to A and takes the link to C, so the outer loop skips
        // it; the total is 3.
        if (fatto[i] || tit[i] != titolo)
            continue;
        fatto[i] = true;
        bool nuovo = true;
        for (int k = 0; k < (int)raggiunti.size(); k++)
            if (raggiunti[k] == col[i])
                nuovo = false;
        if (nuovo)
        {
            // Stored before descending, so deeper calls see this title as found.
            raggiunti.push_back(col[i]);
            visita(tit, col, fatto, col[i], raggiunti);
        }
    }
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    vector<string> tit, col;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        tit.push_back(it->getTitolo());
        col.push_back(it->getCollegamentoA());
    }
    int massimo = 0;
    for (int s = 0; s < (int)tit.size(); s++)
    {
        // Marks and found titles start afresh for each album, since each count stands alone.
        vector<bool> fatto(tit.size(), false);
        vector<string> raggiunti;
        visita(tit, col, fatto, tit[s], raggiunti);
        if ((int)raggiunti.size() > massimo)
            massimo = raggiunti.size();
    }
    return massimo;
}

typedef multimap<string, string> Links;

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Links links;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        links.insert(make_pair(it->getTitolo(), it->getCollegamentoA()));
    // Shared by all the rings; a title found once is not put into a later ring.
    unordered_set<string> known;
    // ring by ring: current holds the titles at distance d, upcoming at d+1
    function<void(const unordered_set<string> &)> ring = [&](const unordered_set<string> &current) {
        unordered_set<string> upcoming;
        for (const string &t : current)
        {
            // An empty span when no album has this title, so the link ends there.
            auto span = links.equal_range(t);
            for (auto e = span.first; e != span.second; ++e)
                if (known.insert(e->second).second)
                    upcoming.insert(e->second);
        }
        // This test ends the recursion; without it an empty ring would call itself forever.
        if (!upcoming.empty())
            ring(upcoming);
    };
    // The first ring is just the start title, deliberately kept out of known.
    ring(unordered_set<string>{content.front().getTitolo()});
    return (int)known.size();
}
