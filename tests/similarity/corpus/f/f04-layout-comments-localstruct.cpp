#include "ArchivioMusicale.h"
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>
using namespace std;

// query 1: for every author count and price sum, then the first album whose
// author beats the current maximum decides
int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;

    unordered_map<string, pair<int, int>> f;
    for (auto &a : content)
    {
        auto &[c, s] = f[a.getAutore()];
        ++c, s += a.getPrezzo();
    }

    string w;
    int m = 0;
    for (auto &a : content)
        if (f[a.getAutore()].first > m)
            m = f[w = a.getAutore()].first;

    return f[w].second;
}

// query 2: partial selection is enough for one position
int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;

    vector<int> p;
    for (auto &a : content)
        p.push_back(a.getPrezzo());

    auto mid = p.begin() + p.size() / 2;
    nth_element(p.begin(), mid, p.end());
    return *mid;
}

// everything about the link graph in one place
struct Links
{
    static unordered_multimap<string, string> of(const list<Album> &c)
    {
        unordered_multimap<string, string> g;
        for (auto &a : c)
            g.emplace(a.getTitolo(), a.getCollegamentoA());
        return g;
    }

    static int reach(const unordered_multimap<string, string> &g, const string &s)
    {
        unordered_set<string> v;
        vector<string> st{s};
        while (!st.empty())
        {
            auto t = st.back();
            st.pop_back();
            for (auto [b, e] = g.equal_range(t); b != e; ++b)
                if (v.insert(b->second).second)
                    st.push_back(b->second);
        }
        return v.size();
    }
};

// query 3: best over all starts
int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;

    auto g = Links::of(content);
    int r = -1;
    for (auto &a : content)
        r = max(r, Links::reach(g, a.getTitolo()));
    return r;
}

// query 4: from the first album only
int ArchivioMusicale::metodo4()
{
    return content.empty() ? -1 : Links::reach(Links::of(content), content.front().getTitolo());
}
