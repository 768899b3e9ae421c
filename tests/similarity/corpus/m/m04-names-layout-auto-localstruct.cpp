/*
 * Handles author totals, the middle price and link reach in plain passes over the list, returning
 * -1 when it is empty. A local Tally feeds metodo1 with counts and sums, and metodo2 sorts a copy
 * of the prices. Net maps each distinct title or link to an index and stores the links as
 * adjacency lists, which spread explores for metodo3 and metodo4.
 */
#include <bits/stdc++.h>
#include "ArchivioMusicale.h"
using namespace std;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    struct Tally {
        map<string, int> cnt, tot;
        void add(const Album& x)
        {
            cnt[x.getAutore()]++;
            tot[x.getAutore()] += x.getPrezzo();
        }
    } t;
    for (const Album& x : content)
        t.add(x);
    string who;
    int most = 0;
    // The second pass follows list order and needs a strictly higher count, so the earliest of
    // tied authors is kept.
    for (const Album& x : content)
        if (t.cnt[x.getAutore()] > most)
        {
            most = t.cnt[x.getAutore()];
            who = x.getAutore();
        }
    return t.tot[who];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    vector<int> v;
    for (const Album& x : content)
        v.push_back(x.getPrezzo());
    sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Net
{
    vector<string> keys;
    vector<vector<int>> out;
    vector<int> from;
    int key(const string& k)
    {
        // The position in the sorted `keys` is the number, so it is meaningful only after the sort
        // and unique in the constructor.
        return lower_bound(keys.begin(), keys.end(), k) - keys.begin();
    }
    Net(list<Album>& albums)
    {
        for (const Album& x : albums)
        {
            keys.push_back(x.getTitolo());
            keys.push_back(x.getCollegamentoA());
        }
        sort(keys.begin(), keys.end());
        keys.erase(unique(keys.begin(), keys.end()), keys.end());
        out.assign(keys.size(), {});
        for (const Album& x : albums)
        {
            int k = key(x.getTitolo());
            out[k].push_back(key(x.getCollegamentoA()));
            // One entry per album in list order, so from[0] is the first album's title.
            from.push_back(k);
        }
    }
    int spread(int s)
    {
        // `s` is queued without being marked, so it adds to the count only if a link returns to
        // it. A->B, B->A from A gives got = 2.
        vector<char> seen(keys.size(), 0);
        vector<int> fifo{s};
        int got = 0;
        for (size_t head = 0; head < fifo.size(); head++)
            for (int w : out[fifo[head]])
                if (!seen[w])
                {
                    seen[w] = 1;
                    got++;
                    fifo.push_back(w);
                }
        return got;
    }
};

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Net net(content);
    int res = -1;
    // Repeated titles are simply explored again; that costs time but leaves the maximum unchanged.
    for (int k : net.from)
        res = max(res, net.spread(k));
    return res;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Net net(content);
    return net.spread(net.from[0]);
}
