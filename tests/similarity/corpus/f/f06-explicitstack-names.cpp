/*
 * Finds the leading artist's total price, the middle price and the reach of titles through links.
 * List walks are written as recursions over const iterators, while explore uses an explicit stack
 * so that cycles and long link chains do not deepen the call stack. reachCount wraps explore with
 * a fresh set for each start, and bestStart compares those counts over the list. The public
 * methods return -1 for an empty list and otherwise hand the helpers a valid first position.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <stack>
#include <string>

using namespace std;

typedef list<Album>::const_iterator Cur;

// how many albums from cur to the end have this artist
static int howMany(Cur cur, Cur stop, const string& artist) {
    if (cur == stop) return 0;
    int tail = howMany(next(cur), stop, artist);
    return cur->getAutore() == artist ? tail + 1 : tail;
}

static int priceOf(Cur cur, Cur stop, const string& artist) {
    // An empty range adds 0, which ends the recursion and leaves the sum unchanged.
    if (cur == stop) return 0;
    int mine = cur->getAutore() == artist ? cur->getPrezzo() : 0;
    return mine + priceOf(next(cur), stop, artist);
}

// the first album (from cur on) whose artist has the most albums in the whole list
static Cur topAlbum(Cur cur, Cur first, Cur stop) {
    // Needs at least one album at cur, because the last album is recognised by looking one step
    // ahead.
    Cur tail = next(cur);
    if (tail == stop) return cur;
    Cur winner = topAlbum(tail, first, stop);
    // Both counts cover the whole list, not just the part from cur on. With artists X, Y, Y, X
    // each has 2, and the tie goes to cur, so the first X is returned.
    if (howMany(first, stop, cur->getAutore()) >= howMany(first, stop, winner->getAutore())) return cur;
    return winner;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Cur t = topAlbum(content.cbegin(), content.cbegin(), content.cend());
    return priceOf(content.cbegin(), content.cend(), t->getAutore());
}

// puts x in its place in the ordered list
static void placeIn(list<int>& ordered, list<int>::iterator here, int x) {
    // Stops at the first value not smaller than x, so the list stays ascending and duplicates are
    // kept side by side.
    if (here == ordered.end() || x <= *here) {
        ordered.insert(here, x);
        return;
    }
    placeIn(ordered, next(here), x);
}

static int at(list<int>::iterator it, int k) {
    if (k == 0) return *it;
    return at(next(it), k - 1);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    list<int> ordered;
    for (const Album& a : content) placeIn(ordered, ordered.begin(), a.getPrezzo());
    // Three prices give k = 1, the true middle; four give k = 2, the higher of the two middle
    // ones.
    return at(ordered.begin(), (int)ordered.size() / 2);
}

// depth first with a stack of titles still to expand
static void explore(const list<Album>& albums, const string& title, set<string>& found) {
    stack<string> pending;
    pending.push(title);
    while (!pending.empty()) {
        string t = pending.top();
        pending.pop();
        for (const Album& a : albums) {
            if (a.getTitolo() != t) continue;
            string dest = a.getCollegamentoA();
            // Skipping known titles is what ends the loop when links form a cycle.
            if (found.count(dest)) continue;
            found.insert(dest);
            pending.push(dest);
        }
    }
}

static int reachCount(const list<Album>& albums, const string& title) {
    set<string> found;
    explore(albums, title, found);
    return found.size();
}

static int bestStart(const list<Album>& albums, Cur cur) {
    if (cur == albums.end()) return -1;
    // Albums sharing a title repeat the same search, which costs time but cannot change the
    // maximum.
    int mine = reachCount(albums, cur->getTitolo());
    int tail = bestStart(albums, next(cur));
    return mine > tail ? mine : tail;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return bestStart(content, content.cbegin());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachCount(content, content.front().getTitolo());
}
