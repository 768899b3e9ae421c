/*
 * Works out the four archive queries using deques for its working storage. Author totals and the
 * middle price come from a pass over the albums, while the two reachability queries build a
 * Matrice from the list and call ampiezza with a number taken from numero. The matrix is local to
 * the call, so it reflects the list as it stands at that moment. An empty list gives -1 in all
 * four.
 */
#include "ArchivioMusicale.h"
#include <deque>
#include <map>
#include <string>
#include <vector>

// ogni titolo riceve un numero; gli archi stanno in una matrice di bool
struct Matrice
{
    std::map<std::string, int> numero;
    std::deque<std::deque<bool>> arco;

    // Returns the existing number for a known title, otherwise the next free one. Repeated titles
    // thus share one row, and the links of albums with the same title are merged there.
    int numeroDi(const std::string& t)
    {
        std::map<std::string, int>::iterator f = numero.find(t);
        if (f != numero.end())
            return f->second;
        int id = static_cast<int>(numero.size());
        numero[t] = id;
        return id;
    }

    explicit Matrice(const std::list<Album>& lista)
    {
        std::deque<std::pair<int, int>> coppie;
        for (std::list<Album>::const_iterator it = lista.begin(); it != lista.end(); ++it)
        {
            int da = numeroDi(it->getTitolo());
            int a = numeroDi(it->getCollegamentoA());
            coppie.push_back(std::make_pair(da, a));
        }
        // Only here is the number of titles final; with two albums A->B and B->C it is 3, so the
        // matrix is 3 x 3.
        int n = static_cast<int>(numero.size());
        arco.assign(n, std::deque<bool>(n, false));
        for (std::deque<std::pair<int, int>>::iterator c = coppie.begin(); c != coppie.end(); ++c)
            arco[c->first][c->second] = true;
    }

    // Counts the titles reached by at least one link. Marking on entry to the queue, not on
    // leaving it, keeps a title from being queued and counted twice.
    int ampiezza(int sorgente) const
    {
        int n = static_cast<int>(arco.size());
        std::deque<bool> visto(n, false);
        std::deque<int> coda;
        coda.push_back(sorgente);
        int trovati = 0;
        while (!coda.empty())
        {
            int u = coda.front();
            coda.pop_front();
            for (int v = 0; v < n; v++)
            {
                if (arco[u][v] && !visto[v])
                {
                    visto[v] = true;
                    trovati++;
                    coda.push_back(v);
                }
            }
        }
        return trovati;
    }
};

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::deque<std::string> autori;
    std::deque<int> quanti;
    std::deque<int> soldi;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        std::size_t i = 0;
        while (i < autori.size() && autori[i] != it->getAutore())
            i++;
        if (i == autori.size())
        {
            autori.push_back(it->getAutore());
            quanti.push_back(0);
            soldi.push_back(0);
        }
        quanti[i]++;
        soldi[i] += it->getPrezzo();
    }
    // Authors are held in order of first appearance and only a larger count replaces primo, so the
    // earlier author wins a tie.
    std::size_t primo = 0;
    for (std::size_t i = 1; i < autori.size(); i++)
        if (quanti[i] > quanti[primo])
            primo = i;
    return soldi[primo];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::map<int, int> frequenze;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        frequenze[it->getPrezzo()]++;
    int obiettivo = static_cast<int>(content.size()) / 2;
    int contati = 0;
    // The map iterates by ascending price, which makes contati the number of albums costing at
    // most the current price.
    for (std::map<int, int>::iterator it = frequenze.begin(); it != frequenze.end(); ++it)
    {
        contati += it->second;
        if (contati > obiettivo)
            return it->first;
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Matrice m(content);
    int massimo = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        // at() finds the title because the constructor has numbered every title in content.
        int r = m.ampiezza(m.numero.at(it->getTitolo()));
        if (r > massimo)
            massimo = r;
    }
    return massimo;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Matrice m(content);
    return m.ampiezza(m.numero.at(content.front().getTitolo()));
}
