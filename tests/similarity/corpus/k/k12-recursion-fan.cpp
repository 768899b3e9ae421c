/*
 * Solves the four album queries almost wholly by recursion over vector indices, where reaching the
 * vector's size ends a scan. The author query picks an index with argmax and sums from there with
 * priceOfAuthor; the median comes from a merge sort. For the link queries, reachable gives reach
 * an empty result vector, and bestFrom takes the maximum over the start albums. Each query returns
 * -1 on empty content before an index is used.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// Everything on vectors so that recursion can go by index.
static vector<Album> asVector(const list<Album>& l) { return vector<Album>(l.begin(), l.end()); }

// albums in v[from..] whose author is `who`
static int countAuthor(const vector<Album>& v, size_t from, const string& who) {
    if (from == v.size())
        return 0;
    return (v[from].getAutore() == who ? 1 : 0) + countAuthor(v, from + 1, who);
}

static int priceOfAuthor(const vector<Album>& v, size_t from, const string& who) {
    if (from == v.size())
        return 0;
    return (v[from].getAutore() == who ? v[from].getPrezzo() : 0) + priceOfAuthor(v, from + 1, who);
}

// index of the album whose author has most albums; on equal counts the lower index
static size_t argmax(const vector<Album>& v, size_t from) {
    // The last element ends the recursion, so v must hold at least one album.
    if (from + 1 == v.size())
        return from;
    size_t rest = argmax(v, from + 1);
    if (countAuthor(v, 0, v[from].getAutore()) >= countAuthor(v, 0, v[rest].getAutore()))
        return from;
    return rest;
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    vector<Album> v = asVector(content);
    return priceOfAuthor(v, 0, v[argmax(v, 0)].getAutore());
}

static void mergeSort(vector<int>& a, size_t lo, size_t hi) {
    if (hi - lo < 2)
        return;
    size_t mid = (lo + hi) / 2;
    mergeSort(a, lo, mid);
    mergeSort(a, mid, hi);
    vector<int> merged;
    size_t i = lo, j = mid;
    // Each half is sorted by now, so the smaller of the two front elements is the next one
    // overall.
    while (i < mid && j < hi)
        merged.push_back(a[j] < a[i] ? a[j++] : a[i++]);
    while (i < mid)
        merged.push_back(a[i++]);
    while (j < hi)
        merged.push_back(a[j++]);
    for (size_t k = 0; k < merged.size(); k++)
        a[lo + k] = merged[k];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    vector<int> prices;
    for (const Album& a : content)
        prices.push_back(a.getPrezzo());
    mergeSort(prices, 0, prices.size());
    // Integer division picks the upper middle: of four sorted prices, the one at index 2.
    return prices[prices.size() / 2];
}

static bool contains(const vector<string>& v, size_t i, const string& s) {
    if (i == v.size())
        return false;
    return v[i] == s || contains(v, i + 1, s);
}

// follows the links of every album titled `title`, from album index i on
static void reach(const vector<Album>& v, size_t i, const string& title, vector<string>& got) {
    if (i == v.size())
        return;
    if (v[i].getTitolo() == title && !contains(got, 0, v[i].getCollegamentoA())) {
        // Record before recursing: a link back to this title is then found in got and not followed
        // again. With A->B and B->A, starting at A records B, then A, and stops.
        got.push_back(v[i].getCollegamentoA());
        reach(v, 0, v[i].getCollegamentoA(), got);
    }
    // The scan goes on after a match too, since several albums may carry the same title.
    reach(v, i + 1, title, got);
}

static int reachable(const vector<Album>& v, const string& title) {
    vector<string> got;
    reach(v, 0, title, got);
    return got.size();
}

static int bestFrom(const vector<Album>& v, size_t i) {
    if (i == v.size())
        return -1;
    // The -1 at the end of the recursion lies below any count, so the last album's result replaces
    // it.
    int here = reachable(v, v[i].getTitolo());
    int rest = bestFrom(v, i + 1);
    return here > rest ? here : rest;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    return bestFrom(asVector(content), 0);
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    vector<Album> v = asVector(content);
    return reachable(v, v[0].getTitolo());
}
