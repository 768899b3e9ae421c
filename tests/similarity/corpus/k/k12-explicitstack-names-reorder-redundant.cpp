/*
 * Computes price and link statistics over the album list, working on vector copies so that the
 * helpers can go by index. The author query recurses to find a leading album and then sums the
 * prices of that album's author. The median query merge sorts the prices, and the two link queries
 * share reachable, which keeps its own stack instead of recursing. Empty content gives -1 before
 * any helper runs, which leaderAt and v[0] depend on.
 */
#include "ArchivioMusicale.h"

#include <cassert>
#include <string>
#include <vector>

using namespace std;

static vector<Album> copyOf(const list<Album>& l) { return vector<Album>(l.begin(), l.end()); }

static int pricesBy(const vector<Album>& v, size_t at, const string& name) {
    if (at == v.size())
        return 0;
    return (v[at].getAutore() == name ? v[at].getPrezzo() : 0) + pricesBy(v, at + 1, name);
}

static int albumsBy(const vector<Album>& v, size_t at, const string& name) {
    if (at == v.size())
        return 0;
    return (v[at].getAutore() == name ? 1 : 0) + albumsBy(v, at + 1, name);
}

// position of the album whose author is most frequent, the earliest on ties
static size_t leaderAt(const vector<Album>& v, size_t at) {
    // Needs a non-empty v: with size 0 this test would not stop the recursion.
    if (at + 1 == v.size())
        return at;
    size_t later = leaderAt(v, at + 1);
    // The >= lets the lower index win a tie: authors X, Y, Y, X give index 0.
    if (albumsBy(v, 0, v[at].getAutore()) >= albumsBy(v, 0, v[later].getAutore()))
        return at;
    return later;
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    vector<Album> v = copyOf(content);
    size_t who = leaderAt(v, 0);
    assert(who < v.size());
    return pricesBy(v, 0, v[who].getAutore());
}

// Sorts the half-open range [lo, hi); both halves must be sorted before the merge below.
static void sortRange(vector<int>& a, size_t lo, size_t hi) {
    if (hi - lo < 2)
        return;
    size_t mid = (lo + hi) / 2;
    sortRange(a, lo, mid);
    sortRange(a, mid, hi);
    vector<int> out;
    size_t i = lo, j = mid;
    while (i < mid && j < hi)
        out.push_back(a[j] < a[i] ? a[j++] : a[i++]);
    while (j < hi)
        out.push_back(a[j++]);
    while (i < mid)
        out.push_back(a[i++]);
    for (size_t k = 0; k < out.size(); k++)
        a[lo + k] = out[k];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    vector<int> cost;
    for (const Album& a : content)
        cost.push_back(a.getPrezzo());
    sortRange(cost, 0, cost.size());
    assert(cost.front() <= cost.back());
    // For an even count this is the higher of the two middle prices: 10, 20, 30, 40 gives 30.
    return cost[cost.size() / 2];
}

static bool alreadyIn(const vector<string>& v, const string& s) {
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == s)
            return true;
    return false;
}

// the recursion over (album index, title) done with a stack of frames
static int reachable(const vector<Album>& v, const string& title) {
    vector<string> found;
    vector<pair<size_t, string>> frames;
    frames.push_back(make_pair(size_t(0), title));
    while (!frames.empty()) {
        // A reference, so that the index advanced below stays in the frame. The push_back further
        // down may invalidate it, so top must not be used after that.
        pair<size_t, string>& top = frames.back();
        if (top.first == v.size()) {
            frames.pop_back();
            continue;
        }
        // Advance before pushing, so that this frame resumes at the next album once the new one is
        // popped.
        size_t i = top.first++;
        if (v[i].getTitolo() == top.second && !alreadyIn(found, v[i].getCollegamentoA())) {
            found.push_back(v[i].getCollegamentoA());
            frames.push_back(make_pair(size_t(0), v[i].getCollegamentoA()));
        }
    }
    return found.size();
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    vector<Album> v = copyOf(content);
    return reachable(v, v[0].getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    vector<Album> v = copyOf(content);
    int best = -1;
    // Testing before the decrement lets the unsigned index reach 0 without wrapping round.
    for (size_t i = v.size(); i-- > 0;) {
        int here = reachable(v, v[i].getTitolo());
        if (here > best)
            best = here;
    }
    return best;
}
