/*
 * Computes author, price and link results from content, treating the links as a directed graph.
 * metodo1 sorts items by author and scans runs, and metodo2 picks the middle of a price-sorted
 * copy. For the link results, Matrix first gives every title and link a number, then fills an
 * adjacency table, and sweep walks that table breadth-first from one number. metodo3 sweeps from
 * each album's title, metodo4 from number 0, and every method returns -1 on an empty content.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    struct Item {
        std::string by;
        int rank;
        int cost;
    };
    std::vector<Item> items;
    int rank = 0;
    for (auto it = content.begin(); it != content.end(); ++it) items.push_back({it->getAutore(), rank++, it->getPrezzo()});
    std::sort(items.begin(), items.end(), [](const Item& x, const Item& y) {
        // The rank key leaves each run headed by its author's earliest album, whose rank decides
        // ties below.
        return x.by != y.by ? x.by < y.by : x.rank < y.rank;
    });

    int bestLen = 0, bestRank = 0, bestCost = 0;
    for (auto run = items.begin(); run != items.end();) {
        auto cut = std::adjacent_find(run, items.end(), [](const Item& x, const Item& y) { return x.by != y.by; });
        // cut points at the last item of the run, except for the final run, where it is already
        // end().
        auto stop = cut == items.end() ? cut : std::next(cut);
        int len = static_cast<int>(std::distance(run, stop));
        int cost = 0;
        for (auto i = run; i != stop; ++i) cost += i->cost;
        bool wins = len > bestLen || (len == bestLen && run->rank < bestRank);
        if (wins) {
            bestCost = cost;
            bestRank = run->rank;
            bestLen = len;
        }
        run = stop;
    }
    return bestCost;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<Album> byPrice(content.begin(), content.end());
    std::sort(byPrice.begin(), byPrice.end(), [](const Album& x, const Album& y) {
        return x.getPrezzo() != y.getPrezzo() ? x.getPrezzo() < y.getPrezzo() : x.getTipo() < y.getTipo();
    });
    // With prices 1, 4, 6, 8 this reads index 2 and returns 6, the upper middle.
    return byPrice[byPrice.size() / 2].getPrezzo();
}

// Titles and links numbered 0..n-1; m[i*n+j] is 1 when i links to j.
struct Matrix {
    int n = 0;
    std::string* label = nullptr;
    char* m = nullptr;

    explicit Matrix(const std::list<Album>& albums) {
        // Each album brings at most two new names, so number cannot run past this array while the
        // table is built.
        label = new std::string[2 * albums.size()];
        for (const Album& a : albums) {
            number(a.getTitolo());
            number(a.getCollegamentoA());
        }
        // Allocated only after all names are numbered, since n fixes both the size and the row
        // width. The trailing parentheses zero the cells.
        m = new char[static_cast<std::size_t>(n) * static_cast<std::size_t>(n)]();
        // Every name is known by now, so number only looks up and n stays constant.
        for (const Album& a : albums) m[number(a.getTitolo()) * n + number(a.getCollegamentoA())] = 1;
    }
    ~Matrix() {
        delete[] label;
        delete[] m;
    }
    // The struct owns two raw arrays; a member-wise copy would make both destructors delete the
    // same memory.
    Matrix(const Matrix&) = delete;
    Matrix& operator=(const Matrix&) = delete;

    // Returns the existing number of s or assigns the next one. Adding a name after m is built
    // would change n and spoil the m[i * n + j] indexing, so later callers must pass known names.
    int number(const std::string& s) {
        for (int i = 0; i < n; i++)
            if (label[i] == s) return i;
        label[n] = s;
        return n++;
    }

    int sweep(int from) const {
        char* got = new char[static_cast<std::size_t>(n)]();
        // One slot for the start plus one per number, because got admits each number once. The
        // start can appear twice, as the seed and again when a link reaches it.
        int* queue = new int[static_cast<std::size_t>(n) + 1];
        int head = 0, tail = 0, total = 0;
        // The start is queued without being marked in got, so it adds to total only if a cycle
        // leads back.
        queue[tail++] = from;
        while (head < tail) {
            int u = queue[head++];
            for (int v = 0; v < n; v++) {
                if (m[u * n + v] && !got[v]) {
                    got[v] = 1;
                    total++;
                    queue[tail++] = v;
                }
            }
        }
        delete[] queue;
        delete[] got;
        return total;
    }
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Matrix g(content);
    int best = -1;
    for (const Album& a : content) {
        int r = g.sweep(g.number(a.getTitolo()));
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Matrix g(content);
    // The constructor numbers the first album's title before anything else, so it is number 0.
    return g.sweep(0);
}
