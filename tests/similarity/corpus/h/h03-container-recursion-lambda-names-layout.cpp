/*
 * Answers the four queries with indexed vectors, giving -1 for an empty list. Authors and prices
 * are copied into parallel vectors; for links, prepara turns titles and targets into vertex
 * numbers and raggiunti walks them recursively. The two number vectors and the vertex count must
 * come from the same prepara call, because the numbers index the visited marks.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <string>
#include <vector>
using namespace std;

// metodo1: conto gli album di ogni autore la prima volta che compare, sommando i prezzi
int ArchivioMusicale::metodo1()
{
    int quanti = content.size();
    if (quanti == 0)
        return -1;
    vector<string> aut(quanti);
    vector<int> prz(quanti);
    int p = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); it++)
    {
        aut[p] = it->getAutore();
        prz[p] = it->getPrezzo();
        p++;
    }

    int record = 0;
    int totRecord = 0;
    for (int a = 0; a < quanti; a++)
    {
        // gia' incontrato prima? allora e' gia' contato
        bool giaFatto = false;
        for (int b = 0; b < a; b++)
            if (aut[b] == aut[a])
                giaFatto = true;
        if (giaFatto)
            continue;
        int num = 0;
        int tot = 0;
        // Starting at a loses nothing, since giaFatto has ruled out earlier albums by this author.
        for (int b = a; b < quanti; b++)
        {
            if (aut[b] == aut[a])
            {
                num++;
                tot += prz[b];
            }
        }
        if (num > record)
        {
            record = num;
            totRecord = tot;
        }
    }
    return totRecord;
}

// metodo2: ordinamento per inserimento
int ArchivioMusicale::metodo2()
{
    int quanti = content.size();
    if (quanti == 0)
        return -1;
    vector<int> prz(quanti);
    int p = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); it++)
    {
        prz[p] = it->getPrezzo();
        p++;
    }
    for (int a = 1; a < quanti; a++)
    {
        int val = prz[a];
        int b = a - 1;
        // Testing b >= 0 first keeps the index in range. With 30, 10, 20 the passes give 10, 30,
        // 20 and then 10, 20, 30, so the result is prz[1], 20.
        while (b >= 0 && prz[b] > val)
        {
            prz[b + 1] = prz[b];
            b--;
        }
        prz[b + 1] = val;
    }
    return prz[quanti / 2];
}

// posizione di s fra i vertici; se non c'e' la aggiungo
static int indiceVertice(vector<string>& vertici, const string& s)
{
    for (int v = 0; v < (int)vertici.size(); v++)
        if (vertici[v] == s)
            return v;
    vertici.push_back(s);
    // The new number is the old size, so vertices run from 0 without gaps.
    return vertici.size() - 1;
}

// visita in profondita' ricorsiva; da[i] e a[i] sono i vertici del titolo e del link dell'album i
static int raggiunti(int origine, const vector<int>& da, const vector<int>& a, int numVertici)
{
    vector<bool> segnato(numVertici, false);
    int conta = 0;
    // A named function object lets the lambda call itself; capturing by reference makes all levels
    // share segnato and conta.
    function<void(int)> scendi = [&](int v)
    {
        for (int i = 0; i < (int)da.size(); i++)
        {
            if (da[i] == v && !segnato[a[i]])
            {
                // Marking before the descent stops cycles from recursing forever. Depth can still
                // grow with the length of a link chain.
                segnato[a[i]] = true;
                conta++;
                scendi(a[i]);
            }
        }
    };
    // The origin starts unmarked, so an album linking to its own title gives 1.
    scendi(origine);
    return conta;
}

// riempie da e a, restituisce quanti vertici diversi ci sono
static int prepara(list<Album>& albums, vector<int>& da, vector<int>& a)
{
    vector<string> vertici;
    for (list<Album>::iterator it = albums.begin(); it != albums.end(); it++)
    {
        // Both vectors grow once per album, so index i means the same album in each. Links X to Y
        // and Y to X give da 0, 1 and a 1, 0.
        da.push_back(indiceVertice(vertici, it->getTitolo()));
        a.push_back(indiceVertice(vertici, it->getCollegamentoA()));
    }
    return vertici.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;
    vector<int> da, a;
    int numVertici = prepara(content, da, a);
    int migliore = -1;
    for (int i = 0; i < (int)da.size(); i++)
    {
        int r = raggiunti(da[i], da, a, numVertici);
        if (r > migliore)
            migliore = r;
    }
    return migliore;
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    vector<int> da, a;
    int numVertici = prepara(content, da, a);
    // List order is kept, so da[0] is the first album's title.
    return raggiunti(da[0], da, a, numVertici);
}
