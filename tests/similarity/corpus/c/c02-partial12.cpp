/*
 * Gives the leading author's total price, the middle price and two counts of titles reachable
 * through links. The first two work on pointers to the albums. The link queries instead number the
 * titles, build one row of bits per title and complete the matrix once, so a count is just the
 * number of bits set in a row. An empty archive returns -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <string>
#include <vector>

using std::string;
using std::vector;

static vector<const Album*> addresses(std::list<Album>& l)
{
    vector<const Album*> v;
    // auto has to be a reference here: the address of a loop copy would not outlive its pass.
    for (auto& album : l)
        v.push_back(&album);
    return v;
}

int ArchivioMusicale::metodo1()
{
    vector<const Album*> v = addresses(content);
    if (v.size() == 0)
        return -1;

    const Album* chosen = nullptr;
    int chosenCount = 0;
    for (unsigned k = 0; k < v.size(); k++) {
        // an author is counted only at its first album
        bool earlier = false;
        unsigned m = 0;
        while (m < k && !earlier) {
            earlier = v[m]->getAutore() == v[k]->getAutore();
            m++;
        }
        if (!earlier) {
            int c = 0;
            for (m = k; m < v.size(); m++)
                c += v[m]->getAutore() == v[k]->getAutore() ? 1 : 0;
            // Strict comparison keeps the first author on a tie, and any count beats the initial
            // 0, so chosen is set once the first album has been handled.
            if (c > chosenCount) {
                chosen = v[k];
                chosenCount = c;
            }
        }
    }

    int money = 0;
    for (const Album* p : v)
        if (p->getAutore() == chosen->getAutore())
            money += p->getPrezzo();
    return money;
}

int ArchivioMusicale::metodo2()
{
    vector<const Album*> v = addresses(content);
    if (v.size() == 0)
        return -1;
    auto byPrice = [](const Album* x, const Album* y) { return x->getPrezzo() < y->getPrezzo(); };
    std::sort(v.begin(), v.end(), byPrice);
    // Five prices use index 2, the true middle; four also use index 2, the upper middle.
    return v.at(v.size() / 2)->getPrezzo();
}

// For 3 and 4: number the titles, put the links in a matrix of bits and close
// it Warshall's way: if i reaches k, i also reaches everything k reaches.
// 1024 rows is far more than two different titles per album in the tests.
const int MAXT = 1024;
typedef std::bitset<MAXT> Row;

static vector<Row> closure(std::list<Album>& l, vector<int>& startRow)
{
    std::map<string, int> number;
    for (auto& album : l) {
        // The size is read before the insertion, so new titles get 0, 1, 2 and so on without gaps.
        // A title already present keeps its number, as emplace then changes nothing.
        number.emplace(album.getTitolo(), (int)number.size());
        number.emplace(album.getCollegamentoA(), (int)number.size());
    }
    int n = (int)number.size();
    vector<Row> m(n);
    for (auto& album : l) {
        int i = number[album.getTitolo()];
        // Numbers must stay below MAXT, since bitset's set and test throw out_of_range beyond it.
        m[i].set(number[album.getCollegamentoA()]);
        // One entry per album in list order, so startRow[0] is the row of the first album's title.
        startRow.push_back(i);
    }
    // k must be the outer loop: after its pass, paths through titles 0 to k are covered. With 0 to
    // 1 and 1 to 2, the pass for k = 1 adds bit 2 to row 0. A title has its own bit only if it
    // lies on a cycle.
    for (int k = 0; k < n; k++)
        for (int i = 0; i < n; i++)
            if (m[i].test(k))
                m[i] |= m[k];
    return m;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    vector<int> startRow;
    vector<Row> m = closure(content, startRow);
    // size_t matches the type of count(), which std::max needs to deduce a single type.
    size_t most = 0;
    for (int i : startRow)
        most = std::max(most, m[i].count());
    return (int)most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    vector<int> startRow;
    vector<Row> m = closure(content, startRow);
    return (int)m[startRow[0]].count();
}
