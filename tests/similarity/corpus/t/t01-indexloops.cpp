/*
 * Copies the album list into a vector so that each query can run on plain index loops. The author
 * query counts and then sums, the price query sorts into a second vector, and the two link queries
 * share the stack walk in reach. An empty archive is turned away with -1 before any indexing takes
 * place.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// copy list to vector so i can use index
static vector<Album> toVec(list<Album>& l) {
    vector<Album> ds;
    for (list<Album>::iterator it = l.begin(); it != l.end(); it++)
        ds.push_back(*it);
    return ds;
}

int ArchivioMusicale::metodo1() {
    if (content.size() == 0)
        return -1;
    vector<Album> ds = toVec(content);
    int n = ds.size();
    int mx = -1;
    string who = "";
    for (int i = 0; i < n; i++) {
        int cnt = 0;
        for (int j = 0; j < n; j++) {
            if (ds[j].getAutore() == ds[i].getAutore())
                cnt++;
        }
        // Equal counts do not replace the current author, so the earliest in the list wins a tie.
        if (cnt > mx) {
            mx = cnt;
            who = ds[i].getAutore();
        }
    }
    int tot = 0;
    for (int i = 0; i < n; i++) {
        if (ds[i].getAutore() == who)
            tot = tot + ds[i].getPrezzo();
    }
    return tot;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0)
        return -1;
    vector<Album> ds = toVec(content);
    int n = ds.size();
    vector<int> tmp(n);
    // insertion sort: put each price in right place of tmp
    for (int i = 0; i < n; i++) {
        int x = ds[i].getPrezzo();
        int k = i;
        // Prices before slot i are in ascending order, and the hole k moves left past the larger
        // ones. Equal prices stop the shift.
        while (k > 0 && tmp[k - 1] > x) {
            tmp[k] = tmp[k - 1];
            k--;
        }
        tmp[k] = x;
    }
    // With an even count this is the upper of the two middle prices: 1, 3, 5, 9 gives 5.
    return tmp[n / 2];
}

// Returns how many distinct link targets can be reached from s. A target is counted even when no
// album bears that title; it is then popped with nothing to expand.
static int reach(vector<Album>& ds, string s) {
    vector<string> vis;
    vector<string> stk;
    stk.push_back(s);
    while (stk.size() > 0) {
        string t = stk[stk.size() - 1];
        stk.pop_back();
        for (int i = 0; i < (int)ds.size(); i++) {
            if (ds[i].getTitolo() != t)
                continue;
            string lk = ds[i].getCollegamentoA();
            bool seen = false;
            for (int j = 0; j < (int)vis.size(); j++) {
                if (vis[j] == lk)
                    seen = true;
            }
            // Recording the target before it is popped stops a second album with the same link
            // from queuing it twice.
            if (!seen) {
                vis.push_back(lk);
                stk.push_back(lk);
            }
        }
    }
    return vis.size();
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0)
        return -1;
    vector<Album> ds = toVec(content);
    int mx = -1;
    for (int i = 0; i < (int)ds.size(); i++) {
        int r = reach(ds, ds[i].getTitolo());
        if (r > mx)
            mx = r;
    }
    return mx;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0)
        return -1;
    vector<Album> ds = toVec(content);
    // The emptiness test above is what makes ds[0] valid.
    return reach(ds, ds[0].getTitolo());
}
