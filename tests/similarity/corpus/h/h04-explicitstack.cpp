#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

/* metodo1 -- raggruppo i prezzi per autore in una mappa; per la parita'
   mi segno anche la posizione del primo album di ogni autore */
int ArchivioMusicale::metodo1()
{
    if (content.size() == 0)
        return -1;

    std::map<std::string, std::vector<int>> prezziPerAutore;
    std::map<std::string, int> primaPosizione;
    int pos = 0;
    for (const Album &album : content)
    {
        std::string autore = album.getAutore();
        if (prezziPerAutore.count(autore) == 0)
            primaPosizione[autore] = pos;
        prezziPerAutore[autore].push_back(album.getPrezzo());
        pos++;
    }

    std::string vincitore;
    std::size_t maxAlbum = 0;
    for (const auto &voce : prezziPerAutore)
    {
        std::size_t quanti = voce.second.size();
        bool meglio = quanti > maxAlbum ||
                      (quanti == maxAlbum && primaPosizione[voce.first] < primaPosizione[vincitore]);
        if (meglio)
        {
            maxAlbum = quanti;
            vincitore = voce.first;
        }
    }

    int totale = 0;
    for (int p : prezziPerAutore[vincitore])
        totale += p;
    return totale;
}

/* metodo2 -- un multiset tiene i prezzi gia' in ordine, duplicati compresi */
int ArchivioMusicale::metodo2()
{
    if (content.size() == 0)
        return -1;
    std::multiset<int> prezzi;
    for (const Album &album : content)
        prezzi.insert(album.getPrezzo());
    std::multiset<int>::iterator medio = prezzi.begin();
    std::advance(medio, prezzi.size() / 2);
    return *medio;
}

typedef std::map<std::string, std::vector<std::string>> Grafo;

static Grafo costruisciGrafo(const std::list<Album> &albums)
{
    Grafo g;
    for (const Album &album : albums)
        g[album.getTitolo()].push_back(album.getCollegamentoA());
    return g;
}

/* visita con una pila esplicita: tiro fuori un titolo e metto dentro i vicini nuovi */
static int raggiungibili(const Grafo &g, const std::string &partenza)
{
    std::set<std::string> raggiunti;
    std::vector<std::string> pila;
    pila.push_back(partenza);
    while (!pila.empty())
    {
        std::string da = pila.back();
        pila.pop_back();
        Grafo::const_iterator trovato = g.find(da);
        if (trovato == g.end())
            continue;
        for (const std::string &vicino : trovato->second)
        {
            if (raggiunti.insert(vicino).second)
                pila.push_back(vicino);
        }
    }
    return (int)raggiunti.size();
}

/* metodo3 -- il grafo ha come chiavi proprio i titoli degli album */
int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;
    Grafo g = costruisciGrafo(content);
    int best = 0;
    for (const auto &nodo : g)
    {
        int r = raggiungibili(g, nodo.first);
        if (r > best)
            best = r;
    }
    return best;
}

/* metodo4 -- si parte dal titolo del primo album */
int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    Grafo g = costruisciGrafo(content);
    return raggiungibili(g, content.front().getTitolo());
}
