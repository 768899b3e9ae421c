/*
 * Copies album fields into parallel deques and answers the four queries with plain nested loops.
 * Position k means the same album in both deques of a pair, so they must be filled together and
 * never reordered separately. The author query counts names through contaUguali, while the link
 * queries hand titles and targets to quantiRaggiunti, which uses presente to avoid visiting a
 * title twice. Empty lists return -1 before any indexing.
 */
#include "ArchivioMusicale.h"
#include <deque>
#include <string>

using namespace std;

int contaUguali(deque<string>& elenco, string cercato)
{
    int n = 0;
    for (size_t k = 0; k < elenco.size(); k++)
        if (elenco[k] == cercato) n++;
    return n;
}

bool presente(deque<string>& elenco, string cercato)
{
    for (size_t k = 0; k < elenco.size(); k++)
        if (elenco[k] == cercato) return true;
    return false;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    deque<string> artisti;
    deque<int> costi;
    for (list<Album>::iterator p = content.begin(); p != content.end(); ++p)
    {
        artisti.push_back(p->getAutore());
        costi.push_back(p->getPrezzo());
    }
    string capo = "";
    int record = -1;
    for (size_t k = 0; k < artisti.size(); k++)
    {
        int volte = contaUguali(artisti, artisti[k]);
        // Starting record at -1 makes the first author win at once, and the strict comparison then
        // keeps the earlier author when counts are equal.
        if (volte > record)
        {
            record = volte;
            capo = artisti[k];
        }
    }
    int totale = 0;
    for (size_t k = 0; k < artisti.size(); k++)
        if (artisti[k] == capo) totale = totale + costi[k];
    return totale;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    deque<int> costi;
    for (list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        costi.push_back(p->getPrezzo());
    // ordino a bolle
    for (size_t a = 0; a < costi.size(); a++)
        for (size_t b = 0; b + 1 < costi.size() - a; b++)
            if (costi[b] > costi[b + 1])
            {
                // The inner bound shrinks by a because each pass moves the largest remaining price
                // to the end. The outer loop keeps a below the size, so the unsigned subtraction
                // cannot wrap.
                int t = costi[b];
                costi[b] = costi[b + 1];
                costi[b + 1] = t;
            }
    // For sorted prices 10, 20, 30, 40 this is index 2, so 30.
    return costi[costi.size() / 2];
}

// Counts the distinct titles that links lead to from partenza. With A to B and B to A, starting at
// A finds B, then A, and returns 2; with only A to B it returns 1.
int quantiRaggiunti(deque<string>& nomi, deque<string>& frecce, string partenza)
{
    deque<string> trovati;
    deque<string> pila;
    pila.push_back(partenza);
    while (!pila.empty())
    {
        string ora = pila.back();
        pila.pop_back();
        for (size_t k = 0; k < nomi.size(); k++)
            if (nomi[k] == ora && !presente(trovati, frecce[k]))
            {
                trovati.push_back(frecce[k]);
                pila.push_back(frecce[k]);
            }
    }
    return trovati.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    deque<string> nomi, frecce;
    for (list<Album>::iterator p = content.begin(); p != content.end(); ++p)
    {
        nomi.push_back(p->getTitolo());
        frecce.push_back(p->getCollegamentoA());
    }
    int record = -1;
    for (size_t k = 0; k < nomi.size(); k++)
    {
        // An album that shares its title with an earlier one gives the same count again, which
        // does not change the record.
        int r = quantiRaggiunti(nomi, frecce, nomi[k]);
        if (r > record) record = r;
    }
    return record;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    deque<string> nomi, frecce;
    for (list<Album>::iterator p = content.begin(); p != content.end(); ++p)
    {
        nomi.push_back(p->getTitolo());
        frecce.push_back(p->getCollegamentoA());
    }
    return quantiRaggiunti(nomi, frecce, nomi[0]);
}
