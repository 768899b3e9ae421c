/*
 * Answers the four album queries by halving index ranges, with the main path of each public method
 * inside the non-empty check and -1 returned otherwise. Counting, summing and sorting recurse on
 * the two halves, while linksOf does the same splitting in a loop with its own stack of ranges.
 * fanOut repeats linksOf for every title it discovers, and the last two queries use fanOut for all
 * albums or for the first.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace std;

// albums of `who` in [lo, hi), counted over both halves
static int tallyHalves(const vector<Album>& v, int lo, int hi, const string& who) {
    if (hi - lo != 0) {
        if (hi - lo != 1) {
            int mid = lo + (hi - lo) / 2;
            return tallyHalves(v, lo, mid, who) + tallyHalves(v, mid, hi, who);
        }
        return v[lo].getAutore() == who ? 1 : 0;
    }
    return 0;
}

// Adds the prices of one author's albums over both halves; albums by others give 0, so the total
// is 0 when nobody matches.
static int spentBy(const vector<Album>& v, int lo, int hi, const string& who) {
    if (hi - lo != 0) {
        if (hi - lo != 1) {
            int mid = lo + (hi - lo) / 2;
            return spentBy(v, lo, mid, who) + spentBy(v, mid, hi, who);
        }
        return v[lo].getAutore() == who ? v[lo].getPrezzo() : 0;
    }
    return 0;
}

static void sortHalves(vector<int>& a, vector<int>& buf, int lo, int hi) {
    if (hi - lo < 2)
        return;
    int mid = lo + (hi - lo) / 2;
    // Both halves must be sorted before the merge, which only compares their front values.
    sortHalves(a, buf, lo, mid);
    sortHalves(a, buf, mid, hi);
    int i = lo, j = mid, k = lo;
    while (i < mid && j < hi)
        buf[k++] = (a[j] < a[i]) ? a[j++] : a[i++];
    while (i < mid)
        buf[k++] = a[i++];
    while (j < hi)
        buf[k++] = a[j++];
    // Copied back because the next level up merges from a, not from buf.
    for (k = lo; k < hi; k++)
        a[k] = buf[k];
}

// Links of the albums titled `from`; the halves wait on an explicit stack.
static vector<string> linksOf(const vector<Album>& v, const string& from) {
    vector<string> out;
    vector<pair<int, int> > ranges;
    // A pair holds the first index and the index just past the last.
    ranges.push_back(make_pair(0, (int)v.size()));
    while (!ranges.empty()) {
        pair<int, int> r = ranges.back();
        ranges.pop_back();
        if (r.second - r.first > 1) {
            int mid = r.first + (r.second - r.first) / 2;
            // The right half goes on first so that the left is popped first and links come out in
            // album order. With 3 albums, [0, 3) leaves [1, 3) below [0, 1), and album 0 is looked
            // at next.
            ranges.push_back(make_pair(mid, r.second));
            ranges.push_back(make_pair(r.first, mid));
        } else if (r.second - r.first == 1 && v[r.first].getTitolo() == from) {
            out.push_back(v[r.first].getCollegamentoA());
        }
    }
    return out;
}

static int fanOut(const vector<Album>& v, const string& from) {
    // Starts without `from`, so that title counts only when a link reaches it.
    set<string> taken;
    vector<string> stack(1, from);
    while (!stack.empty()) {
        string t = stack.back();
        stack.pop_back();
        vector<string> next = linksOf(v, t);
        // A title is stacked only when insert finds it new, so each link target is expanded once
        // even if links loop.
        for (vector<string>::iterator it = next.begin(); it != next.end(); ++it)
            if (taken.insert(*it).second)
                stack.push_back(*it);
    }
    return (int)taken.size();
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        vector<Album> v(content.begin(), content.end());
        int n = (int)v.size();
        string best = v[0].getAutore();
        int bestCount = tallyHalves(v, 0, n, best);
        // The first album already set best, so the loop starts at the second; with one album it
        // does not run.
        for (vector<Album>::iterator it = v.begin() + 1; it != v.end(); ++it) {
            int c = tallyHalves(v, 0, n, it->getAutore());
            // True only for a larger count, so the earliest author keeps a tie.
            if (!(c <= bestCount)) {
                bestCount = c;
                best = it->getAutore();
            }
        }
        return spentBy(v, 0, n, best);
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        vector<int> a;
        for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
            a.push_back(it->getPrezzo());
        vector<int> buf(a.size());
        sortHalves(a, buf, 0, (int)a.size());
        // Four sorted prices give index 2, the upper middle one.
        return a[a.size() / 2];
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        vector<Album> v(content.begin(), content.end());
        int top = -1;
        for (vector<Album>::iterator it = v.begin(); it != v.end(); ++it) {
            int f = fanOut(v, it->getTitolo());
            if (f > top)
                top = f;
        }
        return top;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        vector<Album> v(content.begin(), content.end());
        return fanOut(v, v[0].getTitolo());
    }
    return -1;
}
