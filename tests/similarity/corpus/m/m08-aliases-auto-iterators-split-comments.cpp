/*
 * Computes price and link figures over content, with -1 for an empty list. Authors are turned into
 * dense numbers so that counts and sums fit in plain vectors. Links are handled as a relation from
 * title to set of titles, which is widened round by round to its transitive closure; the answers
 * are then just set sizes.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace std;

typedef set<string> Reach;
typedef map<string, Reach> Relation;
typedef vector<int> Vec;

/* the n-th author seen gets the number n - 1 */
static Vec authorNumbers(const list<Album>& L, int& k)
{
    map<string, int> number;
    Vec x;
    for (list<Album>::const_iterator it = L.begin(); it != L.end(); ++it) {
        // The size argument is evaluated before the insertion, so a new author gets the next free
        // number, while a known one keeps its old number through ins.first.
        pair<map<string, int>::iterator, bool> ins = number.insert(make_pair(it->getAutore(), (int)number.size()));
        x.push_back(ins.first->second);
    }
    k = (int)number.size();
    return x;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    int k = 0;
    Vec x = authorNumbers(content, k);
    Vec freq(k, 0), mass(k, 0);
    Vec::const_iterator xi = x.begin();
    for (list<Album>::const_iterator it = content.begin(); it != content.end(); ++it, ++xi) {
        freq[*xi] += 1;
        mass[*xi] += it->getPrezzo();
    }
    /* the first of the maxima is the lowest number, so the earliest author */
    Vec::iterator m = max_element(freq.begin(), freq.end());
    return mass[m - freq.begin()];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    Vec p;
    for (list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        p.push_back(it->getPrezzo());
    Vec::iterator mid = p.begin() + p.size() / 2;
    // Puts the element of rank n/2 in its sorted place without sorting the rest; with an even
    // count this is the upper of the two middle prices.
    nth_element(p.begin(), mid, p.end());
    return *mid;
}

/* direct successors of every title, and every link target as a title of its own */
static Relation directLinks(const list<Album>& L)
{
    Relation R;
    for (list<Album>::const_iterator it = L.begin(); it != L.end(); ++it) {
        R[it->getTitolo()].insert(it->getCollegamentoA());
        // Creates an empty set for a target that is no album's title, so the lookups in widenOnce
        // never add keys during its loop.
        R[it->getCollegamentoA()];
    }
    return R;
}

/* one round: every set takes in the sets of its members; true if any grew */
static bool widenOnce(Relation& R)
{
    bool grew = false;
    for (Relation::iterator t = R.begin(); t != R.end(); ++t) {
        // The union is gathered in a copy because t->second is being iterated and must not change
        // until the loop ends.
        Reach S = t->second;
        for (Reach::const_iterator u = t->second.begin(); u != t->second.end(); ++u) {
            const Reach& Ru = R[*u];
            Reach U;
            set_union(S.begin(), S.end(), Ru.begin(), Ru.end(), inserter(U, U.begin()));
            S.swap(U);
        }
        // S contains the old set, so a larger size is the same as a change.
        if (S.size() > t->second.size()) {
            t->second.swap(S);
            grew = true;
        }
    }
    return grew;
}

static Relation closure(const list<Album>& L)
{
    Relation R = directLinks(L);
    // Sets only grow and the titles are finite, so a round without growth must come.
    while (widenOnce(R)) {
    }
    return R;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Relation R = closure(content);
    int sup = -1;
    for (list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        sup = max(sup, (int)R[it->getTitolo()].size());
    return sup;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Relation R = closure(content);
    return (int)R[content.begin()->getTitolo()].size();
}
