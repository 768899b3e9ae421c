/*
 * Works out author totals, the middle price and link reach, mostly by recursion over list
 * iterators. The recursive helpers take a position and treat the end as their base case, so their
 * depth grows with the number of albums. Link following is the exception: visit keeps its own
 * stack of titles and fills a set, whose size reachable returns to metodo4 and, through bestFrom,
 * to metodo3. Empty lists are answered with -1 before any helper runs.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

using namespace std;

typedef list<Album>::const_iterator Pos;

static int sumAuthor(Pos pos, Pos end, const string& author) {
    if (pos == end) return 0;
    int here = pos->getAutore() == author ? pos->getPrezzo() : 0;
    return here + sumAuthor(next(pos), end, author);
}

// how many albums from pos to the end have this author
static int countAuthor(Pos pos, Pos end, const string& author) {
    if (pos == end) return 0;
    int rest = countAuthor(next(pos), end, author);
    return pos->getAutore() == author ? rest + 1 : rest;
}

// the first album (from pos on) whose author has the most albums in the whole list
static Pos leader(Pos pos, Pos begin, Pos end) {
    // pos must not be the end, since next is taken at once; metodo1 ensures that for the first
    // call and the test below for the deeper ones.
    Pos rest = next(pos);
    if (rest == end) return pos;
    Pos best = leader(rest, begin, end);
    // pos stands before best, so >= lets the earlier album win a tie.
    if (countAuthor(begin, end, pos->getAutore()) >= countAuthor(begin, end, best->getAutore())) return pos;
    return best;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Pos l = leader(content.cbegin(), content.cbegin(), content.cend());
    return sumAuthor(content.cbegin(), content.cend(), l->getAutore());
}

// k must be below the number of elements left, as there is no end test.
static int nth(deque<int>::iterator it, int k) {
    if (k == 0) return *it;
    return nth(next(it), k - 1);
}

// inserts v in the sorted deque
static void insertSorted(deque<int>& sorted, deque<int>::iterator at, int v) {
    // Testing for the end first keeps *at from being read there.
    if (at == sorted.end() || v <= *at) {
        sorted.insert(at, v);
        return;
    }
    insertSorted(sorted, next(at), v);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    deque<int> sorted;
    // Each insertion restarts from begin(), because inserting into a deque invalidates its
    // iterators.
    for (const Album& a : content) insertSorted(sorted, sorted.begin(), a.getPrezzo());
    return nth(sorted.begin(), (int)sorted.size() / 2);
}

// depth first: follow every link of every album with this title
static void visit(const list<Album>& albums, const string& title, set<string>& seen) {
    // title goes on the stack but not into seen, so it is counted only when a link comes back to
    // it.
    vector<string> stack{title};
    while (!stack.empty()) {
        string top = stack.back();
        stack.pop_back();
        for (const Album& a : albums) {
            if (a.getTitolo() != top) continue;
            string to = a.getCollegamentoA();
            if (seen.count(to)) continue;
            // Recorded when pushed, not when popped, so a target reached from two albums is
            // stacked once.
            seen.insert(to);
            stack.push_back(to);
        }
    }
}

static int reachable(const list<Album>& albums, const string& title) {
    set<string> seen;
    visit(albums, title, seen);
    return seen.size();
}

static int bestFrom(const list<Album>& albums, Pos pos) {
    // -1 is below any count, so the last album's own reach replaces it.
    if (pos == albums.end()) return -1;
    int rest = bestFrom(albums, next(pos));
    int here = reachable(albums, pos->getTitolo());
    return here > rest ? here : rest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachable(content, content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return bestFrom(content, content.cbegin());
}
