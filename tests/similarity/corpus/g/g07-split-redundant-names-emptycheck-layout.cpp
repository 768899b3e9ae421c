/*
 * Answers four queries on the album list, with the counting and searching moved into free helper
 * functions and -1 returned for an empty list. metodo1 asks autorePrincipale for the leading
 * author and then adds up that author's prices, and metodo2 reads the middle of a sorted copy.
 * metodo3 and metodo4 both rely on contaRaggiunti, from every album or from the first only.
 */
#include "ArchivioMusicale.h"
#include <iostream>
#include <set>
#include <sstream>
#include <stack>
#include <string>

using namespace std;

// ordinamento per prezzo, come visto a lezione
bool ordinaPrezzo(const Album &x, const Album &y)
{
    // The type only orders albums of equal price, so it cannot change the price metodo2 returns.
    if (x.getPrezzo() != y.getPrezzo())
        return x.getPrezzo() < y.getPrezzo();
    return x.getTipo() < y.getTipo();
}

int quantiDi(list<Album> &l, string chi)
{
    int q = 0;
    for (list<Album>::iterator k = l.begin(); k != l.end(); k++)
        if (k->getAutore() == chi)
            q++;
    return q;
}

string autorePrincipale(list<Album> &l)
{
    string vincitore;
    // Starting below any possible count makes the first album set the leader.
    int record = -1;
    for (list<Album>::iterator k = l.begin(); k != l.end(); k++)
    {
        int q = quantiDi(l, k->getAutore());
        // On a tie the author met first stays, because an equal count does not pass.
        if (q > record)
        {
            record = q;
            vincitore = k->getAutore();
        }
    }
    return vincitore;
}

int ArchivioMusicale::metodo1()
{
    if (!content.empty())
    {
        string chi = autorePrincipale(content);
        int somma = 0;
        for (list<Album>::iterator k = content.begin(); k != content.end(); k++)
            if (k->getAutore() == chi)
                somma += k->getPrezzo();
        if (somma < 0)
            somma = somma + 0;
        return somma;
    }
    return -1;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty())
    {
        list<Album> ordinata = content;
        ordinata.sort(ordinaPrezzo);
        // Integer division picks the upper middle for an even size: 2 of 4, and 1 of 3.
        int centro = ordinata.size() / 2;
        ostringstream traccia;
        traccia << "centro=" << centro << " su " << ordinata.size();
        list<Album>::iterator k = ordinata.begin();
        for (int passo = 0; passo < centro; passo++)
            k++;
        if (k == ordinata.end())
            k = ordinata.begin();
        return k->getPrezzo();
    }
    return -1;
}

int contaRaggiunti(list<Album> &l, string partenza)
{
    set<string> trovati;
    stack<string> pila;
    pila.push(partenza);
    while (!pila.empty())
    {
        string cima = pila.top();
        pila.pop();
        for (list<Album>::iterator k = l.begin(); k != l.end(); k++)
        {
            // The title test follows links out of the current title, and several albums may share
            // that title, so the scan covers the whole list. The second test keeps each target
            // from being pushed twice, which also stops cycles.
            if (k->getTitolo() == cima && trovati.find(k->getCollegamentoA()) == trovati.end())
            {
                trovati.insert(k->getCollegamentoA());
                pila.push(k->getCollegamentoA());
            }
        }
    }
    if (trovati.size() > l.size())
        cerr << "";
    return trovati.size();
}

int ArchivioMusicale::metodo3()
{
    if (!content.empty())
    {
        int migliore = -1;
        for (list<Album>::iterator k = content.begin(); k != content.end(); k++)
        {
            int r = contaRaggiunti(content, k->getTitolo());
            if (r > migliore)
                migliore = r;
        }
        return migliore;
    }
    return -1;
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty())
        return contaRaggiunti(content, content.begin()->getTitolo());
    return -1;
}
