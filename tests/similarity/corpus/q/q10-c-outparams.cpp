/*
 * Derives four figures from the album list with hand-written loops: revenue of the most frequent
 * author, upper median price, and the count of distinct links reachable from a title, as a maximum
 * and for the first album. Helpers hand results back through reference parameters that they reset
 * themselves. For reachability, metodo3 and metodo4 call reach, which owns the `seen` list and
 * lets visit fill it recursively.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

static void count_author(std::list<Album>& l, const std::string& aut, int& cnt, int& tot) {
    // Resetting here lets the caller declare cnt and tot without initial values.
    cnt = 0;
    tot = 0;
    for (std::list<Album>::iterator i = l.begin(); i != l.end(); i++) {
        if (i->getAutore() == aut) {
            cnt++;
            tot += i->getPrezzo();
        }
    }
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    int best_cnt = -1, best_tot = 0;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); i++) {
        int cnt, tot;
        count_author(content, i->getAutore(), cnt, tot);
        // An author counts its own album, so the first count is at least 1 and beats -1. An equal
        // later count does not replace it, so ties go to the author met first.
        if (cnt > best_cnt) {
            best_cnt = cnt;
            best_tot = tot;
        }
    }
    return best_tot;
}

static void load_prices(std::list<Album>& l, std::vector<int>& out) {
    out.clear();
    for (std::list<Album>::iterator i = l.begin(); i != l.end(); i++) out.push_back(i->getPrezzo());
}

static void swap_ints(int& x, int& y) {
    int t = x;
    x = y;
    y = t;
}

static void bubble_sort(std::vector<int>& v) {
    int n = (int)v.size();
    for (int pass = 0; pass < n - 1; pass++) {
        int swapped = 0;
        // The last `pass` elements are already in place, and stopping one short of the rest keeps
        // v[k + 1] in range.
        for (int k = 0; k < n - 1 - pass; k++) {
            if (v[k] > v[k + 1]) {
                swap_ints(v[k], v[k + 1]);
                swapped = 1;
            }
        }
        // A pass without a swap proves the order, so sorted input costs a single pass.
        if (!swapped) break;
    }
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> p;
    load_prices(content, p);
    bubble_sort(p);
    // With five prices this is index 2, the true middle; with four it is also index 2, the higher
    // of the two middle ones.
    return p[p.size() / 2];
}

static void find_str(const std::vector<std::string>& v, const std::string& s, int& where) {
    where = -1;
    for (int k = 0; k < (int)v.size(); k++) {
        if (v[k] == s) {
            where = k;
            return;
        }
    }
}

// depth-first: every new link is added to `seen`, then visited in turn
static void visit(std::list<Album>& l, const std::string& cur, std::vector<std::string>& seen) {
    for (std::list<Album>::iterator i = l.begin(); i != l.end(); i++) {
        if (i->getTitolo() != cur) continue;
        int where;
        find_str(seen, i->getCollegamentoA(), where);
        // Links already in `seen` are not visited again, which ends the recursion on cycles. An
        // album linking to its own title adds that title once and then stops.
        if (where < 0) {
            seen.push_back(i->getCollegamentoA());
            visit(l, i->getCollegamentoA(), seen);
        }
    }
}

static void reach(std::list<Album>& l, const std::string& from, int& result) {
    std::vector<std::string> seen;
    visit(l, from, seen);
    // A link that matches no album title still counts, though visiting it adds nothing.
    result = (int)seen.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int best = -1;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); i++) {
        int r;
        reach(content, i->getTitolo(), r);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    int r;
    reach(content, content.front().getTitolo(), r);
    return r;
}
