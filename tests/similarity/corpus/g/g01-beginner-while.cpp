/*
 * Answers the archive queries with plain loops over arrays, vectors and iterators. The author and
 * price queries copy list values into arrays sized from content.size(), so the copy loop and the
 * list must agree on n. The link queries go through raggiungibili, which scans the whole list for
 * each title on its stack and asks presente whether a target was met before. With an empty list
 * the queries return -1 before allocating or searching.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

using namespace std;

// metodo1: prezzo totale dell'autore con piu album
int ArchivioMusicale::metodo1()
{
    int n = content.size();
    if (n == 0)
        return -1;

    // copio autori e prezzi in due array, cosi posso usare gli indici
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

    int migliore = 0;   // indice del primo album dell'autore vincente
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
        if (conta > maxConta)   // > e non >= cosi vince il primo
        {
            maxConta = conta;
            migliore = i;
        }
        i++;
    }

    int somma = 0;
    i = 0;
    while (i < n)
    {
        if (autori[i] == autori[migliore])
            somma = somma + prezzi[i];
        i++;
    }

    delete[] autori;
    delete[] prezzi;
    return somma;
}

// metodo2: ordino i prezzi con il bubble sort e prendo quello a meta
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
    // Each pass moves the largest remaining price to index fine, so the next pass can stop one
    // earlier. Prices 3, 1, 2 become 1, 2, 3 in one pass; a second pass without swaps ends the
    // loop, and v[1] gives 2.
    int fine = n - 1;
    while (scambiato)
    {
        scambiato = false;
        int i = 0;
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

    // Read before the array is freed; an even n gives the upper of the two middle prices.
    int risultato = v[n / 2];
    delete[] v;
    return risultato;
}

// controlla se la stringa s e' gia nel vettore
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

// quanti titoli diversi si raggiungono partendo da "partenza"
int raggiungibili(list<Album> &lista, string partenza)
{
    vector<string> visitati;
    vector<string> pila;
    pila.push_back(partenza);
    while (pila.size() > 0)
    {
        string corrente = pila.back();
        pila.pop_back();
        list<Album>::iterator it = lista.begin();
        while (it != lista.end())
        {
            if (it->getTitolo() == corrente)
            {
                string dest = it->getCollegamentoA();
                if (!presente(visitati, dest))
                {
                    // Marked and stacked together, so a target is stacked only once and cycles
                    // end; partenza itself is missing from visitati until a link points to it.
                    visitati.push_back(dest);
                    pila.push_back(dest);
                }
            }
            it++;
        }
    }
    return visitati.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;

    int massimo = 0;
    list<Album>::iterator it = content.begin();
    while (it != content.end())
    {
        // Repeated titles are walked again, which costs time but cannot change the maximum.
        int r = raggiungibili(content, it->getTitolo());
        if (r > massimo)
            massimo = r;
        it++;
    }
    return massimo;
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    return raggiungibili(content, content.front().getTitolo());
}
