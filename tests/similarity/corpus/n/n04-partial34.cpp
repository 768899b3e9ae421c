/*
 * Answers the author and price queries with heap arrays sized to the list, and the link queries
 * with a graph of album indices. metodo1 finds the most frequent author by comparing all pairs and
 * then sums that author's prices; metodo2 shell-sorts the prices and takes the middle one. For the
 * other two, costruisci builds a Grafo, visita marks the albums reachable depth-first, and
 * quantiDa counts their distinct links. An empty list gives -1 throughout.
 */
#include "ArchivioMusicale.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

/* ---- queries 1 and 2, with plain arrays ---- */

int ArchivioMusicale::metodo1() {
    int n = (int)content.size();
    if (n == 0)
        return -1;

    std::string* autori = new std::string[n];
    int* prezzi = new int[n];
    int i = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it, ++i) {
        autori[i] = it->getAutore();
        prezzi[i] = it->getPrezzo();
    }

    // maxCnt starts at 0 and each author matches itself, so the first album always sets both
    // values. Later ones must exceed the count, which favours the earliest author.
    int maxCnt = 0, scelto = 0;
    for (i = 0; i < n; i++) {
        int cnt = 0;
        for (int j = 0; j < n; j++)
            if (strcmp(autori[i].c_str(), autori[j].c_str()) == 0 &&
                autori[i].size() == autori[j].size())
                cnt++;
        if (cnt > maxCnt) {
            maxCnt = cnt;
            scelto = i;
        }
    }
    int tot = 0;
    for (i = 0; i < n; i++)
        if (autori[i] == autori[scelto])
            tot += prezzi[i];

    delete[] autori;
    delete[] prezzi;
    return tot;
}

int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n == 0)
        return -1;

    int* a = new int[n];
    int i = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        a[i++] = it->getPrezzo();

    /* shell sort */
    for (int gap = n / 2; gap > 0; gap /= 2)
        for (i = gap; i < n; i++) {
            int x = a[i];
            int j = i;
            while (j >= gap && a[j - gap] > x) {
                a[j] = a[j - gap];
                j -= gap;
            }
            a[j] = x;
        }

    // Read out before the array is released on the next line.
    int r = a[n / 2];
    delete[] a;
    return r;
}

/* ---- queries 3 and 4 ---- */

namespace {

// nome, punta and figli share one index per album, in list order.
struct Grafo {
    std::vector<std::string> nome, punta;
    std::vector<std::vector<std::size_t>> figli;  // album -> album il cui titolo e' il suo link
};

enum Stato { NUOVO, APERTO, CHIUSO };

Grafo costruisci(const std::list<Album>& albums) {
    Grafo g;
    for (const Album& al : albums) {
        g.nome.push_back(al.getTitolo());
        g.punta.push_back(al.getCollegamentoA());
    }
    std::size_t n = g.nome.size();
    g.figli.assign(n, std::vector<std::size_t>());
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            if (g.punta[a] == g.nome[b])
                g.figli[a].push_back(b);
    return g;
}

void visita(const Grafo& g, std::size_t a, std::vector<Stato>& st) {
    // Set before the children are visited. An album linking to its own title is then no longer
    // NUOVO and is not entered again.
    st[a] = APERTO;
    for (std::size_t k = 0; k < g.figli[a].size(); ++k)
        if (st[g.figli[a][k]] == NUOVO)
            visita(g, g.figli[a][k], st);
    st[a] = CHIUSO;
}

int quantiDa(const Grafo& g, const std::string& inizio) {
    std::vector<Stato> st(g.nome.size(), NUOVO);
    for (std::size_t a = 0; a < g.nome.size(); ++a)
        if (st[a] == NUOVO && g.nome[a] == inizio)
            visita(g, a, st);
    // The set merges albums with equal links: if two closed albums both point to B, B counts once.
    std::set<std::string> arrivi;
    for (std::size_t a = 0; a < g.nome.size(); ++a)
        if (st[a] == CHIUSO)
            arrivi.insert(g.punta[a]);
    return (int)arrivi.size();
}

}  // namespace

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    Grafo g = costruisci(content);
    // Index 0 exists because the list is not empty, and it is the first album's title.
    return quantiDa(g, g.nome[0]);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    Grafo g = costruisci(content);
    // Below any count quantiDa can return, so the first album always replaces it.
    int mx = -1;
    for (std::size_t a = 0; a < g.nome.size(); ++a) {
        int q = quantiDa(g, g.nome[a]);
        if (mx < q)
            mx = q;
    }
    return mx;
}
