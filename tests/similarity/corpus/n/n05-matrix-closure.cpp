/*
 * Derives four figures from the album list by way of numbered names and plain counting loops,
 * returning -1 when there are no albums. chiusura turns title-to-target links into a complete
 * reachability matrix, from which metodo4 reads the first album's row and metodo3 the fullest row
 * among all titles. metodo1 reuses the same numbering for authors, and metodo2 locates the price
 * at sorted position n/2 by rank. Each call rebuilds its tables from the current list, so no
 * results are carried between calls.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

typedef std::vector<std::vector<char>> Matrice;

// Gives each distinct name a row/column number, adding it when new.
static int nodo(std::vector<std::string>& nomi, const std::string& nome) {
    for (int i = 0; i < (int)nomi.size(); i++)
        if (nomi[i] == nome)
            return i;
    nomi.push_back(nome);
    return (int)nomi.size() - 1;
}

// R[i][j] = 1 when j is reached from i by one or more links (Warshall).
static Matrice chiusura(const std::list<Album>& albums, std::vector<std::string>& nomi) {
    // da and a run in parallel: entry e of each holds the two ends of album e's link. They are
    // buffered because the matrix size is unknown until all names are numbered.
    std::vector<int> da, a;
    for (const Album& x : albums) {
        da.push_back(nodo(nomi, x.getTitolo()));
        a.push_back(nodo(nomi, x.getCollegamentoA()));
    }
    int n = (int)nomi.size();
    Matrice R(n, std::vector<char>(n, 0));
    for (int e = 0; e < (int)da.size(); e++)
        R[da[e]][a[e]] = 1;

    // Row k is merged into each row i that reaches k. If X->Y and Y->X are numbered 0 and 1, the
    // rounds also set R[0][0] and R[1][1], so each title on the cycle counts itself.
    for (int k = 0; k < n; k++)
        for (int i = 0; i < n; i++)
            if (R[i][k])
                for (int j = 0; j < n; j++)
                    if (R[k][j])
                        R[i][j] = 1;
    return R;
}

static int contaRiga(const Matrice& R, int riga) {
    int c = 0;
    for (int j = 0; j < (int)R[riga].size(); j++)
        c += R[riga][j];
    return c;
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    // one column per author: how many albums and their total price
    std::vector<std::string> autori;
    std::vector<int> numero, somma;
    std::vector<int> colonna;
    for (const Album& x : content) {
        int c = nodo(autori, x.getAutore());
        if (c == (int)numero.size()) {
            numero.push_back(0);
            somma.push_back(0);
        }
        numero[c]++;
        somma[c] += x.getPrezzo();
        colonna.push_back(c);
    }

    // Scanning in list order with a strict comparison settles ties by first appearance: for
    // authors P, Q, Q, P both counts are 2 and P stays selected.
    int migliore = colonna[0];
    for (int i = 0; i < (int)colonna.size(); i++)
        if (numero[colonna[i]] > numero[migliore])
            migliore = colonna[i];
    return somma[migliore];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    std::vector<int> p;
    for (const Album& x : content)
        p.push_back(x.getPrezzo());
    int n = (int)p.size();
    int posizione = n / 2;

    // the answer is the price with fewer than n/2+1 prices below it and at
    // least n/2+1 prices up to it
    for (int i = 0; i < n; i++) {
        // Equal prices share one block of positions. For 8, 3, 8, 1 posizione is 2; the first 8
        // has minori=2 and minoriUguali=4, so the loop ends there with 8.
        int minori = 0, minoriUguali = 0;
        for (int j = 0; j < n; j++) {
            if (p[j] < p[i])
                minori++;
            if (p[j] <= p[i])
                minoriUguali++;
        }
        if (minori <= posizione && posizione < minoriUguali)
            return p[i];
    }
    return p[0];
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    std::vector<std::string> nomi;
    Matrice R = chiusura(content, nomi);
    int massimo = -1;
    for (const Album& x : content) {
        // The title already has a number from chiusura, so nodo returns a valid row instead of
        // adding a name.
        int c = contaRiga(R, nodo(nomi, x.getTitolo()));
        if (c > massimo)
            massimo = c;
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    std::vector<std::string> nomi;
    Matrice R = chiusura(content, nomi);
    return contaRiga(R, nodo(nomi, content.front().getTitolo()));
}
