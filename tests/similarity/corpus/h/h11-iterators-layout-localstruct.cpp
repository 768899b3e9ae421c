/*
 * Computes four results from the album list, all -1 when it is empty. metodo1 tallies albums per
 * author in a hash map, and metodo2 sorts just enough prices to read the upper median. metodo3 and
 * metodo4 load title-to-link pairs with links and let reach count the distinct titles found by
 * walking them.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>
using namespace std;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    unordered_map<string, pair<int, int>> t;  // author -> {albums, total}
    for (auto a = content.begin(); a != content.end(); ++a)
    {
        auto& e = t[a->getAutore()];
        ++e.first;
        e.second += a->getPrezzo();
    }
    const pair<int, int>* w = nullptr;
    for (auto a = content.begin(); a != content.end(); ++a)
    {
        auto& e = t[a->getAutore()];
        // Scanning the list again instead of the map, with a strict comparison, makes the earliest
        // author win ties; the map's own order is unspecified.
        if (!w || e.first > w->first)
            w = &e;
    }
    return w->second;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    vector<int> p;
    for (auto a = content.begin(); a != content.end(); ++a)
        p.push_back(a->getPrezzo());
    auto m = p.begin() + p.size() / 2;
    // Sorting up to and including m is enough: with 4 prices m is index 2, and the three smallest
    // end up in place.
    partial_sort(p.begin(), m + 1, p.end());
    return *m;
}

static int reach(const unordered_multimap<string, string>& g, const string& s)
{
    unordered_set<string> seen;
    vector<string> st{s};
    while (!st.empty())
    {
        auto range = g.equal_range(st.back());
        st.pop_back();
        // The origin is not put in seen, so it counts only if a link returns to it; pushing only
        // newly inserted titles makes the walk end on cycles.
        for (auto b = range.first; b != range.second; ++b)
            if (seen.insert(b->second).second)
                st.push_back(b->second);
    }
    return (int)seen.size();
}

static unordered_multimap<string, string> links(const list<Album>& c)
{
    unordered_multimap<string, string> g;
    for (auto a = c.begin(); a != c.end(); ++a)
        g.emplace(a->getTitolo(), a->getCollegamentoA());
    return g;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    // one walk per distinct title, remembered
    struct Memo
    {
        unordered_multimap<string, string> g;
        unordered_map<string, int> known;
        int of(const string& t)
        {
            auto it = known.find(t);
            return it != known.end() ? it->second : known[t] = reach(g, t);
        }
    } memo{links(content), {}};
    int r = -1;
    for (auto a = content.begin(); a != content.end(); ++a)
        r = max(r, memo.of(a->getTitolo()));
    return r;
}

int ArchivioMusicale::metodo4()
{
    return content.empty() ? -1 : reach(links(content), content.front().getTitolo());
}
