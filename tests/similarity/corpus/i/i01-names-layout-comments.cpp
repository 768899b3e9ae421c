/*
 * Computes four figures from the album list: the summed price of the most frequent author, the
 * upper median price, the largest number of titles reachable through links, and that number from
 * the first album. The link figures use global tables indexed by album position: prepara rebuilds
 * them, then raggiungibili resets the marks and walks with esplora. prepara must run first, and
 * again whenever the list changes. An empty list gives -1.
 */
#include "ArchivioMusicale.h"
#include <string>
using namespace std;

const int DIM = 500;   // abbastanza per l'archivio del test

string nomi[DIM];
string link[DIM];
int numero = 0;

// figli[i][k]: k-esimo album il cui titolo e' uguale al link di i
int figli[DIM][DIM];
int numFigli[DIM];
// primo[i]: il primo album che ha lo stesso link di i
int primo[DIM];
bool giaVisto[DIM];
bool giaPreso[DIM];

/* legge la lista e riempie le tabelle */
void prepara(list<Album>& l)
{
    numero = 0;
    for (list<Album>::iterator p = l.begin(); p != l.end(); p++)
    {
        nomi[numero] = p->getTitolo();
        link[numero] = p->getCollegamentoA();
        numero++;
    }
    for (int a = 0; a < numero; a++)
    {
        numFigli[a] = 0;
        for (int b = 0; b < numero; b++)
            if (nomi[b] == link[a])
            {
                figli[a][numFigli[a]] = b;
                numFigli[a]++;
            }
        primo[a] = a;
        // Scans downwards so the last match written is the smallest index: links X, Y, X give 0,
        // 1, 0.
        for (int b = a - 1; b >= 0; b--)
            if (link[b] == link[a])
                primo[a] = b;
    }
}

/* dfs ricorsiva sugli album */
void esplora(int a)
{
    // Marked before the recursion, so a cycle of links stops at an album already seen.
    giaVisto[a] = true;
    for (int k = 0; k < numFigli[a]; k++)
        if (giaVisto[figli[a][k]] == false)
            esplora(figli[a][k]);
}

/* quanti titoli distinti si raggiungono dall'album s */
int raggiungibili(int s)
{
    for (int a = 0; a < numero; a++)
    {
        giaVisto[a] = false;
        giaPreso[a] = false;
    }
    // Albums sharing the title of s form one starting point, so the walk begins from all of them.
    for (int a = 0; a < numero; a++)
        if (nomi[a] == nomi[s] && giaVisto[a] == false)
            esplora(a);
    int tot = 0;
    // Counts distinct links of the visited albums, not the albums: with A->B and B->C, starting at
    // A gives B and C, even if no album is titled C.
    for (int a = 0; a < numero; a++)
        if (giaVisto[a] && giaPreso[primo[a]] == false)
        {
            giaPreso[primo[a]] = true;
            tot++;
        }
    return tot;
}

int ArchivioMusicale::metodo1()
{
    if (content.size() == 0)
        return -1;
    string chi[DIM];
    int costo[DIM];
    int volte[DIM];
    int n = 0;
    for (list<Album>::iterator p = content.begin(); p != content.end(); p++)
    {
        chi[n] = p->getAutore();
        costo[n] = p->getPrezzo();
        n++;
    }
    for (int a = 0; a < n; a++)
    {
        volte[a] = 0;
        for (int b = 0; b < n; b++)
            if (chi[b] == chi[a])
                volte[a]++;
    }
    int top = 0;
    // The strict comparison leaves a tie to the author met first.
    for (int a = 1; a < n; a++)
        if (volte[a] > volte[top])
            top = a;
    int totale = 0;
    for (int a = 0; a < n; a++)
        if (chi[a] == chi[top])
            totale = totale + costo[a];
    return totale;
}

int ArchivioMusicale::metodo2()
{
    if (content.size() == 0)
        return -1;
    int valori[DIM];
    int n = 0;
    for (list<Album>::iterator p = content.begin(); p != content.end(); p++)
    {
        valori[n] = p->getPrezzo();
        n++;
    }
    /* cerco il minimo e lo porto in testa, ogni volta */
    for (int a = 0; a < n - 1; a++)
    {
        int m = a;
        for (int b = a + 1; b < n; b++)
            if (valori[b] < valori[m])
                m = b;
        int t = valori[a];
        valori[a] = valori[m];
        valori[m] = t;
    }
    // With an even n this is the upper middle: 4, 4, 7, 9 gives index 2, so 7.
    return valori[n / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;
    prepara(content);
    int best = -1;
    for (int a = 0; a < numero; a++)
    {
        int r = raggiungibili(a);
        if (r > best)
            best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    prepara(content);
    return raggiungibili(0);
}
