/*
 * Computes the archive answers with arrays and linear scans, checking its own intermediate results
 * with assert. These checks only read values, so a build with NDEBUG gives the same results
 * without them. For links, raggiungibili owns the list of visited titles and passes it by
 * reference through the recursive esplora, then returns its size. Each query gives -1 for an empty
 * list.
 */
#include "ArchivioMusicale.h"
#include <cassert>
#include <string>
#include <vector>

using namespace std;

/* Esercizio 1 */
int ArchivioMusicale::metodo1()
{
    int n = content.size();
    if (n == 0)
        return -1;

    string *autori = new string[n];
    int *prezzi = new int[n];
    int k = 0;
    list<Album>::iterator it = content.begin();
    while (it != content.end())
    {
        autori[k] = it->getAutore();
        prezzi[k] = it->getPrezzo();
        k++;
        it++;
    }
    // Checks that the arrays are filled to the end before the loops below read n entries.
    assert(k == n);

    int migliore = 0;
    int maxConta = 0;
    int i = 0;
    while (i < n)
    {
        int conta = 0;
        int j = 0;
        while (j < n)
        {
            if (autori[j] == autori[i])
                conta++;
            j++;
        }
        // Strict comparison: with authors A, B, B, A both count 2, and A, found at index 0, stays
        // ahead.
        if (conta > maxConta)
        {
            maxConta = conta;
            migliore = i;
        }
        i++;
    }
    if (migliore < 0 || migliore >= n)
        migliore = 0;

    int somma = 0;
    int contati = 0;
    i = 0;
    while (i < n)
    {
        if (autori[i] == autori[migliore])
        {
            somma = somma + prezzi[i];
            contati++;
        }
        i++;
    }
    // The sum loop must meet the same number of albums as the winning count, or the two scans
    // disagree on the author.
    assert(contati == maxConta);

    delete[] autori;
    delete[] prezzi;
    return somma;
}

/* Esercizio 2 */
int ArchivioMusicale::metodo2()
{
    int n = content.size();
    if (n == 0)
        return -1;

    int *v = new int[n];
    int k = 0;
    list<Album>::iterator it = content.begin();
    while (it != content.end())
    {
        v[k] = it->getPrezzo();
        k++;
        it++;
    }

    bool scambiato = true;
    int fine = n - 1;
    while (scambiato)
    {
        scambiato = false;
        int i = 0;
        // Entries beyond fine are already in place, since each pass carries the largest remaining
        // price to the end.
        while (i < fine)
        {
            if (v[i] > v[i + 1])
            {
                int tmp = v[i];
                v[i] = v[i + 1];
                v[i + 1] = tmp;
                scambiato = true;
            }
            i++;
        }
        fine--;
    }
    for (int i = 1; i < n; i++)
        assert(v[i - 1] <= v[i]);

    int risultato = v[n / 2];
    delete[] v;
    return risultato;
}

/* true se s compare in v */
bool presente(vector<string> &v, string s)
{
    int i = 0;
    while (i < (int)v.size())
    {
        if (v[i] == s)
            return true;
        i++;
    }
    return false;
}

/* segue i collegamenti di ogni album che si chiama "corrente" */
void esplora(list<Album> &lista, string corrente, vector<string> &visitati)
{
    list<Album>::iterator it = lista.begin();
    while (it != lista.end())
    {
        if (it->getTitolo() == corrente)
        {
            string dest = it->getCollegamentoA();
            if (!presente(visitati, dest))
            {
                // Recorded before the call, so a link back to dest finds it present and the
                // recursion ends. The depth can grow with the length of the chain of links.
                visitati.push_back(dest);
                esplora(lista, dest, visitati);
            }
        }
        it++;
    }
}

int raggiungibili(list<Album> &lista, string partenza)
{
    // The starting title is not added here; it counts only if reached, so a single album linking
    // to itself gives 1.
    vector<string> visitati;
    if (lista.empty())
        return 0;
    esplora(lista, partenza, visitati);
    return visitati.size();
}

/* Esercizio 3 */
int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;

    int massimo = 0;
    list<Album>::iterator it = content.begin();
    while (it != content.end())
    {
        int r = raggiungibili(content, it->getTitolo());
        if (r > massimo)
            massimo = r;
        it++;
    }
    return massimo;
}

/* Esercizio 4 */
int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    return raggiungibili(content, content.front().getTitolo());
}
