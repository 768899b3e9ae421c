/*
 * Copies the needed album fields into vectors and answers four queries with nested loops: total
 * price for the most frequent artist, middle price, and two counts of titles reachable through
 * links. The link queries share one stack-based visit over parallel vectors of titles and links.
 * Each query leaves early with -1 when content is empty, so the later reads of the first or middle
 * element are valid.
 */
#include "ArchivioMusicale.h"
#include <vector>
#include <string>

using namespace std;

/*
 * Esercizio 1
 * somma dei prezzi dell'artista con piu' dischi nell'archivio
 */
int ArchivioMusicale::metodo1()
{
    if (content.size() == 0)
        return -1;

    vector<string> artisti;
    vector<int> costi;
    for (Album x : content)
    {
        artisti.push_back(x.getAutore());
        costi.push_back(x.getPrezzo());
    }
    int quanti = artisti.size();
    string vincitore = "";
    int record = -1;
    int p = 0;
    while (p < quanti)
    {
        int cnt = 0;
        int q = 0;
        // The inner loop includes position p itself, so cnt is at least 1 and beats the initial
        // record of -1 on the first pass.
        while (q < quanti)
        {
            if (artisti[q] == artisti[p])
                cnt = cnt + 1;
            q = q + 1;
        }
        // Later artists with the same count do not take over, so a tie is won by the one that
        // appears first.
        if (cnt > record)
        {
            record = cnt;
            vincitore = artisti[p];
        }
        p = p + 1;
    }
    int somma = 0;
    for (int h = 0; h < quanti; h++)
        if (artisti[h] == vincitore)
            somma = somma + costi[h];
    return somma;
}

/*
 * Esercizio 2
 * prezzo mediano (posizione n/2 dopo l'ordinamento)
 */
int ArchivioMusicale::metodo2()
{
    if (content.size() == 0)
        return -1;

    vector<int> lista;
    for (Album x : content)
        lista.push_back(x.getPrezzo());
    int quanti = lista.size();
    // Selection sort: each pass moves the smallest remaining price to position p. With one price
    // the loop does not run.
    for (int p = 0; p < quanti - 1; p++)
    {
        int minimo = p;
        for (int q = p + 1; q < quanti; q++)
            if (lista[q] < lista[minimo])
                minimo = q;
        // When minimo is still p, the swap leaves the list unchanged.
        int appoggio = lista[p];
        lista[p] = lista[minimo];
        lista[minimo] = appoggio;
    }
    // Prices 3, 6, 8, 10 give index 2 and so 8, the upper middle value rather than an average.
    return lista[quanti / 2];
}

/* vero se la parola e' gia' nell'elenco */
bool giaVisto(vector<string> elenco, string parola)
{
    int k = 0;
    while (k < (int)elenco.size())
    {
        if (elenco[k] == parola)
            return true;
        k++;
    }
    return false;
}

/* visita: quanti titoli diversi si raggiungono da "inizio" */
int visita(vector<string> nomi, vector<string> link, string inizio)
{
    // trovati holds the distinct targets found, while pila holds those still to expand. inizio
    // goes only into pila, so an album linking to itself gives 1, through its link.
    vector<string> trovati;
    vector<string> pila;
    pila.push_back(inizio);
    while (pila.size() > 0)
    {
        string attuale = pila[pila.size() - 1];
        pila.pop_back();
        for (int k = 0; k < (int)nomi.size(); k++)
        {
            if (nomi[k] == attuale)
            {
                // Each link is recorded and pushed at the same moment, which bounds the loop by
                // the number of distinct links.
                if (!giaVisto(trovati, link[k]))
                {
                    trovati.push_back(link[k]);
                    pila.push_back(link[k]);
                }
            }
        }
    }
    return trovati.size();
}

/*
 * Esercizio 3
 * provo la visita da ogni titolo e tengo il valore piu' alto
 */
int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;

    vector<string> nomi;
    vector<string> link;
    for (Album x : content)
    {
        nomi.push_back(x.getTitolo());
        link.push_back(x.getCollegamentoA());
    }
    int top = -1;
    for (int k = 0; k < (int)nomi.size(); k++)
    {
        // nomi and link are filled together, one pair per album, as visita needs to match them by
        // index.
        int v = visita(nomi, link, nomi[k]);
        if (v > top)
            top = v;
    }
    return top;
}

/*
 * Esercizio 4
 * visita dal primo disco
 */
int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;

    vector<string> nomi;
    vector<string> link;
    for (Album x : content)
    {
        nomi.push_back(x.getTitolo());
        link.push_back(x.getCollegamentoA());
    }
    return visita(nomi, link, nomi[0]);
}
