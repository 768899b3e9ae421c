/*
 * Answers four queries on the archive by first copying the list into a vector and then working by
 * index. The queries give the price total of the most frequent author, the price at sorted
 * position n/2, and the link reach of the best album and of the first one. Both reach queries go
 * through the helper reach, and an empty archive yields -1 in each method.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

using namespace std;

// vector copy of the archive, for random access
static vector<Album> toVec(list<Album>& l) {
    vector<Album> ds(l.begin(), l.end());
    assert(ds.size() == l.size());
    return ds;
}

int ArchivioMusicale::metodo1() {
    if (content.size() != 0) {
        auto ds = toVec(content);
        auto n = (int)ds.size();
        int mx = -1;
        string who = "";
        for (int i = 0; i < n; i++) {
            auto a = ds[i].getAutore();
            // how many albums this author has
            auto cnt = (int)count_if(ds.begin(), ds.end(),
                                     [&](const Album& x) { return x.getAutore() == a; });
            // Starting from -1, the first author is taken at once. Later ones need a strictly
            // larger count, so a tie stays with the author met first.
            if (cnt > mx) {
                mx = cnt;
                who = a;
            }
        }
        int tot = 0;
        for (int i = 0; i < n; i++) {
            if (ds[i].getAutore() == who)
                tot = tot + ds[i].getPrezzo();
        }
        if (tot < 0 && n == 0)
            return -1;
        return tot;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    if (content.size() != 0) {
        auto ds = toVec(content);
        auto n = (int)ds.size();
        vector<int> tmp(n);
        // shift bigger ones right, then drop the price in the hole
        for (int i = 0; i < n; i++) {
            auto x = ds[i].getPrezzo();
            auto k = i;
            // Slots 0 to i-1 are already sorted here. Testing k > 0 first keeps tmp[k - 1] in
            // range; for prices 7, 2, 5 the slots go 7, then 2 7, then 2 5 7, and the answer is
            // tmp[1] = 5.
            while (k > 0 && tmp[k - 1] > x) {
                tmp[k] = tmp[k - 1];
                k--;
            }
            tmp[k] = x;
        }
        assert(n / 2 < n);
        return tmp[n / 2];
    } else {
        return -1;
    }
}

// Collects distinct link targets in vis, using stk as a stack of titles to expand. The start s is
// not put in vis, so it counts only when a link returns to it.
static int reach(vector<Album>& ds, string s) {
    vector<string> vis;
    vector<string> stk;
    stk.push_back(s);
    while (stk.size() > 0) {
        auto t = stk[stk.size() - 1];
        stk.pop_back();
        for (int i = 0; i < (int)ds.size(); i++) {
            if (ds[i].getTitolo() == t) {
                auto lk = ds[i].getCollegamentoA();
                // already counted?
                auto seen = find(vis.begin(), vis.end(), lk) != vis.end();
                // Only new targets are pushed, so each is expanded once and circular links come to
                // an end.
                if (seen) {
                    continue;
                } else {
                    vis.push_back(lk);
                    stk.push_back(lk);
                }
            }
        }
    }
    return vis.size();
}

int ArchivioMusicale::metodo3() {
    if (content.size() != 0) {
        auto ds = toVec(content);
        int mx = -1;
        for (int i = 0; i < (int)ds.size(); i++) {
            auto r = reach(ds, ds[i].getTitolo());
            if (!(r <= mx))
                mx = r;
        }
        return mx;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    if (content.size() != 0) {
        auto ds = toVec(content);
        // The copy keeps list order, so ds[0] is the first album of the archive.
        return reach(ds, ds[0].getTitolo());
    } else {
        return -1;
    }
}
