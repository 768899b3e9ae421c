/*
 * Computes price and link figures over content, returning -1 when there are no albums. The price
 * sum of the most frequent author uses vectors indexed by author number, and the middle price
 * comes from a partial ordering. Both link figures rest on closure, which maps each title to the
 * set of titles it can reach, so they only read set sizes.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace std;

// Authors numbered 0, 1, 2, ... in order of first appearance.
static vector<int> authorNumbers(const list<Album>& L, int& k)
{
    map<string, int> number;
    vector<int> x;
    for (const Album& a : L) {
        // For authors X, Y, X the result is 0, 1, 0 and k becomes 2: a failed insertion still
        // returns the existing entry.
        auto ins = number.insert({a.getAutore(), (int)number.size()});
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
    vector<int> x = authorNumbers(content, k);
    vector<int> freq(k, 0), mass(k, 0);
    size_t i = 0;
    for (const Album& a : content) {
        // x holds one number per album in list order, so i has to advance with the loop over
        // content.
        freq[x[i]] += 1;
        mass[x[i]] += a.getPrezzo();
        ++i;
    }
    // argmax of freq: max_element gives the first maximum, the lowest number,
    // i.e. the author who appeared first
    int m = (int)(max_element(freq.begin(), freq.end()) - freq.begin());
    return mass[m];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    vector<int> p;
    for (const Album& a : content)
        p.push_back(a.getPrezzo());
    // order statistic of rank n/2
    nth_element(p.begin(), p.begin() + p.size() / 2, p.end());
    return p[p.size() / 2];
}

// R(t) = successors of t, then R(t) := R(t) u R(u) for u in R(t), until no R grows
static map<string, set<string>> closure(const list<Album>& L)
{
    map<string, set<string>> R;
    for (const Album& a : L) {
        R[a.getTitolo()].insert(a.getCollegamentoA());
        // Gives link targets without an album an empty set, so R[u] below finds its key and does
        // not insert while R is being walked.
        R[a.getCollegamentoA()];
    }
    bool grew = true;
    while (grew) {
        grew = false;
        for (auto& t : R) {
            // t.second stays untouched while its members are walked; the wider set is swapped in
            // afterwards. Later titles in the same round already see it.
            set<string> S = t.second;
            for (const string& u : t.second) {
                const set<string>& Ru = R[u];
                set<string> U;
                set_union(S.begin(), S.end(), Ru.begin(), Ru.end(), inserter(U, U.begin()));
                S.swap(U);
            }
            if (S.size() > t.second.size()) {
                t.second.swap(S);
                grew = true;
            }
        }
    }
    return R;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    map<string, set<string>> R = closure(content);
    int sup = -1;
    // A title contains itself only if a chain of links returns to it: with A->B and B->A both sets
    // have size 2.
    for (const Album& a : content)
        sup = max(sup, (int)R[a.getTitolo()].size());
    return sup;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    map<string, set<string>> R = closure(content);
    return (int)R[content.front().getTitolo()].size();
}
