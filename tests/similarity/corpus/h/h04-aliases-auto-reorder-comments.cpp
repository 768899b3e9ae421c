#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using Testo = std::string;
using PrezziAutore = std::map<Testo, std::vector<int>>;
using Grafo = std::map<Testo, std::vector<Testo>>;
using Insieme = std::set<Testo>;

// Grafo dei collegamenti: titolo -> tutti i titoli a cui puntano i suoi album
static Grafo costruisciGrafo(const std::list<Album> &albums)
{
    Grafo g;
    for (const auto &album : albums)
        g[album.getTitolo()].push_back(album.getCollegamentoA());
    return g;
}

// Discesa ricorsiva: ogni vicino nuovo va nell'insieme e si esplora a sua volta
static void visita(const Grafo &g, const Testo &da, Insieme &raggiunti)
{
    auto trovato = g.find(da);
    if (trovato == g.end())
        return;
    for (const auto &vicino : trovato->second)
    {
        if (raggiunti.insert(vicino).second)
            visita(g, vicino, raggiunti);
    }
}

static int raggiungibili(const Grafo &g, const Testo &partenza)
{
    Insieme raggiunti;
    visita(g, partenza, raggiunti);
    return (int)raggiunti.size();
}

// Prezzi ordinati in un multiset (tiene anche i doppioni): prendo quello a meta'
int ArchivioMusicale::metodo2()
{
    if (content.size() == 0)
        return -1;
    std::multiset<int> prezzi;
    for (const auto &album : content)
        prezzi.insert(album.getPrezzo());
    auto medio = prezzi.begin();
    std::advance(medio, prezzi.size() / 2);
    return *medio;
}

// Prezzi raccolti autore per autore; a parita' di album conta chi compare prima
int ArchivioMusicale::metodo1()
{
    if (content.size() == 0)
        return -1;

    std::map<Testo, int> primaPosizione;
    PrezziAutore prezziPerAutore;
    int pos = 0;
    for (const auto &album : content)
    {
        auto autore = album.getAutore();
        if (prezziPerAutore.count(autore) == 0)
            primaPosizione[autore] = pos;
        prezziPerAutore[autore].push_back(album.getPrezzo());
        pos++;
    }

    std::size_t maxAlbum = 0;
    Testo vincitore;
    for (const auto &voce : prezziPerAutore)
    {
        auto quanti = voce.second.size();
        auto meglio = quanti > maxAlbum ||
                      (quanti == maxAlbum && primaPosizione[voce.first] < primaPosizione[vincitore]);
        if (meglio)
        {
            vincitore = voce.first;
            maxAlbum = quanti;
        }
    }

    int totale = 0;
    for (auto p : prezziPerAutore[vincitore])
        totale += p;
    return totale;
}

// Solo dal primo titolo della lista
int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    auto g = costruisciGrafo(content);
    return raggiungibili(g, content.front().getTitolo());
}

// Le chiavi del grafo sono esattamente i titoli presenti
int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;
    auto g = costruisciGrafo(content);
    int best = 0;
    for (const auto &nodo : g)
    {
        auto r = raggiungibili(g, nodo.first);
        if (r > best)
            best = r;
    }
    return best;
}
