/*
 * Feeds the albums into either a link network or a per-author summary and reads one figure from
 * it. The network counts titles by a recursive walk in which one set is passed down through all
 * levels. The summary records authors in order of appearance, so the leading author can be picked
 * with ties going to the earliest. Both helpers are built anew by each query, after an empty
 * archive has been answered with -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
using namespace std;

/* rete dei link tra titoli */
class Rete
{
public:
    void collega(const string& sorgente, const string& destinazione)
    {
        uscite[sorgente].push_back(destinazione);
    }

    /* con insieme == nullptr si parte da zero e si restituisce la dimensione */
    int esplora(const string& nodo, set<string>* insieme = nullptr) const
    {
        // Used only by the outermost call. Deeper calls receive its address, so the whole walk
        // fills one set and the size read at the end covers every level.
        set<string> locale;
        set<string>& raccolti = insieme ? *insieme : locale;
        map<string, vector<string>>::const_iterator it = uscite.find(nodo);
        // A title without outgoing links adds nothing, and the size so far is returned.
        if (it != uscite.end())
            for (size_t k = 0; k < it->second.size(); k++)
            {
                const string& prossimo = it->second[k];
                if (raccolti.count(prossimo) == 0)
                {
                    // Inserted before going deeper, so that circular links end. The starting title
                    // is not inserted up front and counts only if a link reaches it.
                    raccolti.insert(prossimo);
                    esplora(prossimo, &raccolti);
                }
            }
        return (int)raccolti.size();
    }

private:
    map<string, vector<string>> uscite;
};

/* conteggi per autore, somme e prezzi */
class Riepilogo
{
public:
    void aggiungiVoce(const string& artista, int costo)
    {
        // Checked before the counter is touched, because operator[] below would create the entry.
        if (quante.count(artista) == 0)
            sequenza.push_back(artista);
        quante[artista]++;
        totali[artista] += costo;
        costi.push_back(costo);
    }
    int sommaDelPrimo() const
    {
        // Requires at least one entry. With counts of 2, 3 and 3 in order of appearance, the
        // second author wins: 3 beats 2, then 3 does not beat 3.
        string capo = sequenza[0];
        for (size_t k = 1; k < sequenza.size(); k++)
            if (quante.at(sequenza[k]) > quante.at(capo))
                capo = sequenza[k];
        return totali.at(capo);
    }
    int mediano() const
    {
        vector<int> copia = costi;
        sort(copia.begin(), copia.end());
        // Integer division selects the upper middle of an even count, such as index 3 of 6.
        return copia[copia.size() / 2];
    }

private:
    vector<string> sequenza;
    map<string, int> quante;
    map<string, int> totali;
    vector<int> costi;
};

static Riepilogo riepilogo(const list<Album>& lista)
{
    Riepilogo r;
    for (const Album& x : lista)
        r.aggiungiVoce(x.getAutore(), x.getPrezzo());
    return r;
}

static Rete rete(const list<Album>& lista)
{
    Rete g;
    for (const Album& x : lista)
        g.collega(x.getTitolo(), x.getCollegamentoA());
    return g;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    return riepilogo(content).sommaDelPrimo();
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    return riepilogo(content).mediano();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Rete g = rete(content);
    // Each title in the list has a link, so the walk returns at least 1 and replaces this zero.
    int top = 0;
    for (const Album& x : content)
        top = max(top, g.esplora(x.getTitolo()));
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    // The default argument makes this a walk with a new, empty set.
    return rete(content).esplora(content.front().getTitolo());
}
