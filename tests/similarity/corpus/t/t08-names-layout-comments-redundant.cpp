/*
 * Answers the four album queries by splitting index ranges in halves, and adds assertions that
 * check the sort and the author count in debug builds. Each public method returns -1 on an empty
 * list, otherwise copies what it needs into a vector and hands the full range to a recursive
 * helper. region collects the titles that links reach, calling gather once per title taken from
 * its stack, and widest compares regions across all records.
 */
#include "ArchivioMusicale.h"

#include <cassert>
#include <set>
#include <string>
#include <vector>

using namespace std;

// number of records in [a, b) by `artist`, half + half
static int tally(const vector<Album>& r, int a, int b, const string& artist) {
    // Covers an empty range, which would otherwise never shrink to one record.
    if (b <= a) return 0;
    if (b - a == 1) return r[a].getAutore() == artist ? 1 : 0;
    int m = a + (b - a) / 2;
    return tally(r, a, m, artist) + tally(r, m, b, artist);
}

static int cost(const vector<Album>& r, int a, int b, const string& artist) {
    if (b <= a) return 0;
    if (b - a == 1) return r[a].getAutore() == artist ? r[a].getPrezzo() : 0;
    int m = a + (b - a) / 2;
    return cost(r, a, m, artist) + cost(r, m, b, artist);
}

// Sorts x in [a, b), with scratch as working space of at least the same size. For 3, 1, 2 the
// split is 3 and 1, 2; merging takes 1, 2, then 3.
static void msort(vector<int>& x, vector<int>& scratch, int a, int b) {
    if (b - a < 2) return;
    int m = a + (b - a) / 2;
    msort(x, scratch, a, m);
    msort(x, scratch, m, b);
    int p = a, q = m, w = a;
    while (p < m && q < b) scratch[w++] = (x[q] < x[p]) ? x[q++] : x[p++];
    while (p < m) scratch[w++] = x[p++];
    while (q < b) scratch[w++] = x[q++];
    for (w = a; w < b; w++) x[w] = scratch[w];
#ifndef NDEBUG
    // Checks the merged run after it is back in x; with NDEBUG defined this loop is left out.
    for (int k = a + 1; k < b; k++) assert(x[k - 1] <= x[k]);
#endif
}

// out receives the link of every record in [a, b) whose title is `name`
static void gather(const vector<Album>& r, int a, int b, const string& name, vector<string>& out) {
    if (b <= a) return;
    if (b - a == 1) {
        if (r[a].getTitolo() == name) out.push_back(r[a].getCollegamentoA());
        return;
    }
    int m = a + (b - a) / 2;
    // Left before right, so links are appended in record order.
    gather(r, a, m, name, out);
    gather(r, m, b, name, out);
}

static int region(const vector<Album>& r, const string& name) {
    // name is not put in at the start and counts only if some link names it.
    set<string> hit;
    vector<string> pend(1, name);
    string trace; // kept for debugging, never printed
    while (!pend.empty()) {
        string cur = pend.back();
        pend.pop_back();
        trace += cur + ";";
        vector<string> outs;
        gather(r, 0, (int)r.size(), cur, outs);
        // Only titles new to hit are pushed, so the loop ends once no link adds one.
        for (size_t k = 0; k < outs.size(); k++)
            if (hit.insert(outs[k]).second) pend.push_back(outs[k]);
    }
    return (int)hit.size();
}

// widest region among titles of records [a, b)
static int widest(const vector<Album>& r, int a, int b) {
    // Needs at least one record, since an empty range has no stopping case here. The caller checks
    // this, and halves of two or more are not empty.
    if (b - a == 1) return region(r, r[a].getTitolo());
    int m = a + (b - a) / 2;
    int left = widest(r, a, m);
    int right = widest(r, m, b);
    return left > right ? left : right;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    vector<Album> r(content.begin(), content.end());
    int n = (int)r.size();
    string lead = r[0].getAutore();
    int leadCount = tally(r, 0, n, lead);
    for (int k = 1; k < n; k++) {
        int t = tally(r, 0, n, r[k].getAutore());
        // A tie changes nothing, so the earliest author in the list leads.
        if (t > leadCount) {
            leadCount = t;
            lead = r[k].getAutore();
        }
    }
    // Holds because lead is always the author of some record, which tally counts.
    assert(leadCount >= 1);
    return cost(r, 0, n, lead);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> x;
    for (const Album& al : content) x.push_back(al.getPrezzo());
    vector<int> scratch(x.size());
    msort(x, scratch, 0, (int)x.size());
    // Two prices give index 1, so the higher one is returned.
    return x[x.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    vector<Album> r(content.begin(), content.end());
    return widest(r, 0, (int)r.size());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    vector<Album> r(content.begin(), content.end());
    return region(r, r[0].getTitolo());
}
