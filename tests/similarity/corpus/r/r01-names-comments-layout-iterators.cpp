/*
 * Computes price and link statistics over the albums in content, with -1 as the answer for an
 * empty list. The list is first copied into vectors, and where two are filled together they share
 * one index, so position x in both belongs to the same album. Both link queries hand such a pair
 * to one static helper, which marks album positions until nothing changes and then counts distinct
 * link targets.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <vector>

/* metodo1: somma dei prezzi dell'autore con piu' album */
int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::vector<std::string> nomi;
    std::vector<int> prezzi;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        nomi.push_back(it->getAutore());
        prezzi.push_back(it->getPrezzo());
    }
    unsigned vincitore = 0;
    int massimo = 0;
    for (unsigned x = 0; x < nomi.size(); x++)
    {
        // Album x matches itself, so quanti is at least 1 and the first album already beats the
        // initial massimo of 0.
        int quanti = 0;
        for (unsigned y = 0; y < nomi.size(); y++)
            if (nomi[y] == nomi[x])
                quanti++;
        // Strictly greater, so on a tie the author met first stays: for authors A, B, B, A the
        // count 2 of A at x = 0 is not replaced by the 2 of B.
        if (quanti > massimo)
        {
            massimo = quanti;
            vincitore = x;
        }
    }
    int totale = 0;
    for (unsigned y = 0; y < nomi.size(); y++)
        if (nomi[y] == nomi[vincitore])
            totale += prezzi[y];
    return totale;
}

/* metodo2: prezzo mediano */
int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> ordinati;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        ordinati.push_back(it->getPrezzo());
    std::sort(ordinati.begin(), ordinati.end());
    // An even count selects the upper of the two middle prices: 10, 20, 30, 40 gives index 2 and
    // so 30.
    unsigned meta = ordinati.size() / 2;
    return ordinati[meta];
}

/* conta i titoli raggiungibili da partenza */
static int contaRaggiungibili(const std::vector<std::string>& titoli,
                              const std::vector<std::string>& collegamenti,
                              const std::string& partenza)
{
    unsigned n = titoli.size();
    std::vector<int> segnato(n, 0);
    std::vector<std::string> destinazioni;
    // Seeds the marks with the albums that partenza links to. An album titled partenza stays
    // unmarked unless some followed link leads back to it.
    for (unsigned x = 0; x < n; x++)
        if (titoli[x] == partenza)
            for (unsigned y = 0; y < n; y++)
                if (titoli[y] == collegamenti[x])
                    segnato[y] = 1;
    bool cambiato = true;
    while (cambiato)
    {
        // Another pass runs only if this one marks something. Marks go from 0 to 1 and are not
        // cleared, so the loop ends even when links form a cycle.
        cambiato = false;
        for (unsigned x = 0; x < n; x++)
        {
            if (segnato[x] == 1)
            {
                for (unsigned y = 0; y < n; y++)
                {
                    if (segnato[y] == 0 && titoli[y] == collegamenti[x])
                    {
                        segnato[y] = 1;
                        cambiato = true;
                    }
                }
            }
        }
    }
    for (unsigned x = 0; x < n; x++)
    {
        // Albums titled partenza contribute their links even when unmarked. Links are collected
        // rather than marked titles, so a target that no album carries still counts: A to B and B
        // to C, without an album C, gives 2.
        if (segnato[x] == 1 || titoli[x] == partenza)
        {
            bool presente = false;
            for (unsigned k = 0; k < destinazioni.size(); k++)
                if (destinazioni[k] == collegamenti[x])
                    presente = true;
            if (!presente)
                destinazioni.push_back(collegamenti[x]);
        }
    }
    return destinazioni.size();
}

/* metodo3: massimo su tutti i titoli */
int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::vector<std::string> titoli, collegamenti;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        titoli.push_back(it->getTitolo());
        collegamenti.push_back(it->getCollegamentoA());
    }
    int migliore = 0;
    for (unsigned x = 0; x < titoli.size(); x++)
    {
        // At least 1 for each title, because the starting album's own link is counted.
        int r = contaRaggiungibili(titoli, collegamenti, titoli[x]);
        if (r > migliore)
            migliore = r;
    }
    return migliore;
}

/* metodo4: dal primo album */
int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    std::vector<std::string> titoli, collegamenti;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        titoli.push_back(it->getTitolo());
        collegamenti.push_back(it->getCollegamentoA());
    }
    return contaRaggiungibili(titoli, collegamenti, titoli[0]);
}
