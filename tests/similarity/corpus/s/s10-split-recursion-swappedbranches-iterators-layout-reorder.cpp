/*
 * Link questions are split into steps that must run in order: build the one-step matrix, close it,
 * then add up rows. Both reach methods repeat that sequence on local data, one reading the first
 * row and the other the largest. The price and author methods instead rank each album by comparing
 * it with all the others. Every method returns -1 for an empty list.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

namespace {
typedef std::vector<std::vector<char>> Matrix;

// Returns the position of t, appending it when absent; positions never change afterwards, so they
// can serve as matrix indices.
int vertexIndex(std::vector<std::string> &V, const std::string &t)
{
    for (int k = 0; k < static_cast<int>(V.size()); ++k)
        if (V[k] == t) return k;
    V.push_back(t);
    return static_cast<int>(V.size()) - 1;
}

// A: the one-step relation, E the arcs in list order
Matrix adjacency(std::list<Album> &albums, std::vector<std::string> &V)
{
    std::vector<std::pair<int, int>> E;
    for (std::list<Album>::iterator x = albums.begin(); x != albums.end(); ++x) {
        // Title first, then link: this fixes the first album's title at index 0, which metodo4
        // depends on.
        int i = vertexIndex(V, x->getTitolo());
        int j = vertexIndex(V, x->getCollegamentoA());
        E.push_back({i, j});
    }
    int n = static_cast<int>(V.size());
    Matrix R(n, std::vector<char>(n, 0));
    for (std::vector<std::pair<int, int>>::iterator e = E.begin(); e != E.end(); ++e) R[e->first][e->second] = 1;
    return R;
}

// Warshall: allow k as an intermediate vertex, one k at a time
void warshall(Matrix &R)
{
    int n = static_cast<int>(R.size());
    // Keeping k outermost is what makes one sweep enough: when k is handled, R already covers all
    // paths whose inner vertices are below k.
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i)
            if (!R[i][k]) continue;
            else
                for (int j = 0; j < n; ++j)
                    if (R[k][j]) R[i][j] = 1;
}

int rowWeight(const std::vector<char> &r, std::size_t j)
{
    // Adds the 0/1 cells from column j to the end, one call per column. Callers start at 0; j
    // equal to the size ends the recursion, so an empty row weighs 0.
    return j == r.size() ? 0 : r[j] + rowWeight(r, j + 1);
}
}  // namespace

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    std::vector<std::string> V;
    Matrix R = adjacency(content, V);
    warshall(R);
    return rowWeight(R[0], 0);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::vector<std::string> V;
    Matrix R = adjacency(content, V);
    warshall(R);
    int sup = 0;
    for (int i = 0; i < static_cast<int>(V.size()); ++i) {
        int w = rowWeight(R[i], 0);
        // Skipping equal weights is harmless, as only the maximum value is returned.
        if (w <= sup) continue;
        sup = w;
    }
    return sup;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    const int n = static_cast<int>(content.size());
    for (std::list<Album>::iterator x = content.begin(); x != content.end(); ++x) {
        int lt = 0, le = 0;
        for (std::list<Album>::iterator y = content.begin(); y != content.end(); ++y) {
            lt += (y->getPrezzo() < x->getPrezzo());
            le += (y->getPrezzo() <= x->getPrezzo());
        }
        // Accepts x when lt <= n/2 < le. For prices 3, 7, 7 the position is 1: 3 has le = 1 and
        // fails, 7 has lt = 1 and le = 3 and is returned.
        if (!(lt > n / 2 || n / 2 >= le)) return x->getPrezzo();
    }
    return -1;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::string a;
    int m = 0;
    for (std::list<Album>::iterator x = content.begin(); x != content.end(); ++x) {
        int mult = 0;
        for (std::list<Album>::iterator y = content.begin(); y != content.end(); ++y) mult += (y->getAutore() == x->getAutore());
        // An equal count does not replace the leader, so the author met first wins a tie.
        if (mult <= m) continue;
        m = mult;
        a = x->getAutore();
    }
    int sigma = 0;
    for (std::list<Album>::iterator y = content.begin(); y != content.end(); ++y)
        if (y->getAutore() == a) sigma += y->getPrezzo();
    return sigma;
}
