/*
 * Computes four results about the albums with index loops, a hand-written sort and a multimap of
 * links. The first two methods copy the values they need from content into vectors and work there.
 * The last two turn the albums into title-to-title edges with costruisci and count the reachable
 * titles with raggiunti. An empty list gives -1 in all four.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <stack>
#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1()
{
    if (content.size() == 0)
        return -1;
    vector<string> autori;
    vector<int> prezzi;
    list<Album>::iterator it = content.begin();
    while (it != content.end())
    {
        autori.push_back(it->getAutore());
        prezzi.push_back(it->getPrezzo());
        it++;
    }
    // For authors X, Y, Y with prices 5, 3, 4 the counts are 1, 2, 2, so Y is kept and the sum is
    // 3 + 4 = 7. The strict comparison keeps the earlier author on a tie.
    string migliore = "";
    int max = 0;
    int i = 0;
    while (i < (int)autori.size())
    {
        int quanti = 0;
        int j = 0;
        while (j < (int)autori.size())
        {
            if (autori[j] == autori[i])
                quanti = quanti + 1;
            j = j + 1;
        }
        if (quanti > max)
        {
            max = quanti;
            migliore = autori[i];
        }
        i = i + 1;
    }
    int somma = 0;
    i = 0;
    while (i < (int)autori.size())
    {
        if (autori[i] == migliore)
            somma = somma + prezzi[i];
        i = i + 1;
    }
    return somma;
}

int ArchivioMusicale::metodo2()
{
    if (content.size() == 0)
        return -1;
    vector<int> v;
    list<Album>::iterator it = content.begin();
    while (it != content.end())
    {
        v.push_back(it->getPrezzo());
        it++;
    }
    // bubble sort
    bool scambiato = true;
    // Passes repeat until one makes no swap. The price test must stay strict: swapping equal
    // neighbours would set the flag on every pass and the loop would not end.
    while (scambiato)
    {
        scambiato = false;
        int i = 0;
        while (i + 1 < (int)v.size())
        {
            if (v[i] > v[i + 1])
            {
                int tmp = v[i];
                v[i] = v[i + 1];
                v[i + 1] = tmp;
                scambiato = true;
            }
            i = i + 1;
        }
    }
    return v[v.size() / 2];
}

typedef multimap<string, string> Archi;

// A title is pushed only when its insertion into presi succeeds, which stops cycles from looping.
// partenza itself is not inserted up front, so it counts only when some link points back to it.
static int raggiunti(const Archi &archi, const string &partenza)
{
    set<string> presi;
    stack<string> daFare;
    daFare.push(partenza);
    while (!daFare.empty())
    {
        string t = daFare.top();
        daFare.pop();
        pair<Archi::const_iterator, Archi::const_iterator> r = archi.equal_range(t);
        for (Archi::const_iterator a = r.first; a != r.second; ++a)
            if (presi.insert(a->second).second)
                daFare.push(a->second);
    }
    return presi.size();
}

static Archi costruisci(list<Album> &l)
{
    Archi archi;
    for (list<Album>::iterator it = l.begin(); it != l.end(); ++it)
        archi.insert(make_pair(it->getTitolo(), it->getCollegamentoA()));
    return archi;
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;
    Archi archi = costruisci(content);
    int ris = -1;
    Archi::iterator a = archi.begin();
    while (a != archi.end())
    {
        int r = raggiunti(archi, a->first);
        if (r > ris)
            ris = r;
        // Jumps past the other edges of the same title, which would only repeat this walk.
        a = archi.upper_bound(a->first);
    }
    return ris;
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    return raggiunti(costruisci(content), content.front().getTitolo());
}
