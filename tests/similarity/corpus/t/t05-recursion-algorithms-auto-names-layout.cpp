/*
 * Gives four figures for `content`, with -1 for an empty list, mostly through standard algorithms.
 * The link queries use portee, which starts an empty list of seen titles, lets explore fill it
 * recursively and returns its size.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <numeric>
#include <string>

using namespace std;

static int combien(list<Album>& lst, const string& qui)
{
    return (int)count_if(lst.begin(), lst.end(),
                         [&](const Album& a) { return a.getAutore() == qui; });
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    list<string> noms;
    for (auto i = content.begin(); i != content.end(); ++i)
        if (find(noms.begin(), noms.end(), i->getAutore()) == noms.end()) noms.push_back(i->getAutore());

    auto elu = noms.front();
    auto meilleur = combien(content, elu);
    for (auto n = noms.begin(); n != noms.end(); ++n)
    {
        auto c = combien(content, *n);
        // `meilleur` and `elu` must change together; a tie changes neither, so the earlier name
        // stays.
        if (c > meilleur) { meilleur = c; elu = *n; }
    }
    return accumulate(content.begin(), content.end(), 0, [&](int acc, const Album& a) {
        return a.getAutore() == elu ? acc + a.getPrezzo() : acc;
    });
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    list<int> tarif;
    transform(content.begin(), content.end(), back_inserter(tarif),
              [](const Album& a) { return a.getPrezzo(); });
    tarif.sort();
    auto m = tarif.begin();
    // An even size lands on the upper middle: 2, 6, 11, 30 gives 11.
    advance(m, tarif.size() / 2);
    return *m;
}

// visite recursive: chaque titre nouveau est explore tout de suite
static void explore(list<Album>& lst, const string& titre, list<string>& vus)
{
    for (auto i = lst.begin(); i != lst.end(); ++i)
    {
        if (i->getTitolo() != titre) continue;
        auto dest = i->getCollegamentoA();
        if (find(vus.begin(), vus.end(), dest) == vus.end())
        {
            // Must come before the recursive call: with X->Y and Y->X, exploring first would go
            // round without end. Depth can grow to one call per distinct link target, plus the
            // starting call.
            vus.push_back(dest);
            explore(lst, dest, vus);
        }
    }
}

static int portee(list<Album>& lst, const string& titre)
{
    list<string> vus;
    explore(lst, titre, vus);
    return (int)vus.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    auto top = -1;
    // `top` is deduced as int, matching the return type of portee, as max needs both arguments of
    // one type.
    for (auto i = content.begin(); i != content.end(); ++i) top = max(top, portee(content, i->getTitolo()));
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return portee(content, content.front().getTitolo());
}
