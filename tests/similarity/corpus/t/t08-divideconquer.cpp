/*
 * Answers the four album queries by recursion on index ranges that include lo and exclude hi,
 * splitting each range in two until a single album is left. The public methods return -1 for an
 * empty list, copy the data into a vector and start the recursion over the whole of it. Counts and
 * prices add up the two halves, the best spread takes the larger half, and links are gathered into
 * a shared output vector.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

using namespace std;

// How many albums in [lo, hi) have this author: split the range in halves.
static int countIn(const vector<Album>& v, int lo, int hi, const string& who) {
    if (hi - lo == 0)
        return 0;
    if (hi - lo == 1)
        return v[lo].getAutore() == who ? 1 : 0;
    // For [4, 7) mid is 5, giving one and two albums. Both halves are smaller than the range, so
    // the recursion ends.
    int mid = lo + (hi - lo) / 2;
    return countIn(v, lo, mid, who) + countIn(v, mid, hi, who);
}

static int priceIn(const vector<Album>& v, int lo, int hi, const string& who) {
    if (hi - lo == 0)
        return 0;
    if (hi - lo == 1)
        return v[lo].getAutore() == who ? v[lo].getPrezzo() : 0;
    int mid = lo + (hi - lo) / 2;
    return priceIn(v, lo, mid, who) + priceIn(v, mid, hi, who);
}

static void mergeSort(vector<int>& a, vector<int>& buf, int lo, int hi) {
    if (hi - lo < 2)
        return;
    int mid = lo + (hi - lo) / 2;
    mergeSort(a, buf, lo, mid);
    mergeSort(a, buf, mid, hi);
    int i = lo, j = mid, k = lo;
    // Both halves are sorted by now; the right value goes first only when it is strictly smaller.
    while (i < mid && j < hi)
        buf[k++] = (a[j] < a[i]) ? a[j++] : a[i++];
    while (i < mid)
        buf[k++] = a[i++];
    while (j < hi)
        buf[k++] = a[j++];
    // The merged run must return to a, since the caller's merge reads its halves from there.
    for (k = lo; k < hi; k++)
        a[k] = buf[k];
}

// Links of every album titled `from` in [lo, hi), found by halving the range.
static void linksIn(const vector<Album>& v, int lo, int hi, const string& from,
                    vector<string>& out) {
    if (hi - lo == 0)
        return;
    if (hi - lo == 1) {
        if (v[lo].getTitolo() == from)
            out.push_back(v[lo].getCollegamentoA());
        return;
    }
    int mid = lo + (hi - lo) / 2;
    linksIn(v, lo, mid, from, out);
    linksIn(v, mid, hi, from, out);
}

// Follows links from `from` and counts the distinct titles found. `from` itself is included only
// if a link leads to it.
static int spread(const vector<Album>& v, const string& from) {
    set<string> got;
    vector<string> work(1, from);
    while (!work.empty()) {
        string t = work.back();
        work.pop_back();
        vector<string> next;
        linksIn(v, 0, (int)v.size(), t, next);
        // insert reports in second whether the title was new; only new ones are followed, so
        // circles end.
        for (size_t i = 0; i < next.size(); i++)
            if (got.insert(next[i]).second)
                work.push_back(next[i]);
    }
    return (int)got.size();
}

// Largest spread among the titles of albums [lo, hi).
static int bestSpread(const vector<Album>& v, int lo, int hi) {
    // An empty range must not get here, as it would split into itself for ever. metodo3 rules it
    // out, and splitting two or more albums leaves no half empty.
    if (hi - lo == 1)
        return spread(v, v[lo].getTitolo());
    int mid = lo + (hi - lo) / 2;
    int l = bestSpread(v, lo, mid);
    int r = bestSpread(v, mid, hi);
    return l > r ? l : r;
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    vector<Album> v(content.begin(), content.end());
    int n = (int)v.size();
    string top = v[0].getAutore();
    int topCount = countIn(v, 0, n, top);
    for (int i = 1; i < n; i++) {
        int c = countIn(v, 0, n, v[i].getAutore());
        // Only a larger count wins, so ties stay with the earlier album's author.
        if (c > topCount) {
            topCount = c;
            top = v[i].getAutore();
        }
    }
    return priceIn(v, 0, n, top);
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    vector<int> a;
    for (const Album& x : content)
        a.push_back(x.getPrezzo());
    // Merging writes buf at the same indexes as a, so the sizes must match.
    vector<int> buf(a.size());
    mergeSort(a, buf, 0, (int)a.size());
    return a[a.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    vector<Album> v(content.begin(), content.end());
    return bestSpread(v, 0, (int)v.size());
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    vector<Album> v(content.begin(), content.end());
    return spread(v, v[0].getTitolo());
}
