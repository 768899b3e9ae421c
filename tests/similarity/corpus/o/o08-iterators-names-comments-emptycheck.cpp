/*
 * Compares albums pairwise by index instead of building lookup tables. For the link queries,
 * leadsTo first closes the album-to-album relation in a matrix, and distinctTargets then reads its
 * rows to collect link names, so the matrix must come from the same vector in the same order.
 * metodo1 counts each album's author with a nested loop, and metodo2 tests each price for being
 * the middle one by counting smaller and equal prices. An empty archive gives -1.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

// Transitive closure of "album i leads to album j" (i's link = j's title),
// computed with the triple loop of Floyd-Warshall.
static std::vector<std::vector<char>> leadsTo(const std::vector<Album>& a) {
    const std::size_t n = a.size();
    std::vector<std::vector<char>> m(n, std::vector<char>(n, 0));
    for (std::size_t r = 0; r < n; r++)
        for (std::size_t c = 0; c < n; c++)
            if (a[r].getCollegamentoA() == a[c].getTitolo()) m[r][c] = 1;
    // mid has to be the outermost loop, so that paths through earlier middle albums are complete
    // before they are extended. With A to B, B to C and C to D, mid = 1 joins m[0][1] and m[1][2]
    // into m[0][2].
    for (std::size_t mid = 0; mid < n; mid++)
        for (std::size_t r = 0; r < n; r++)
            if (m[r][mid])
                for (std::size_t c = 0; c < n; c++)
                    if (m[mid][c]) m[r][c] = 1;
    return m;
}

// Start at every album called `name`, take what they lead to, and count the
// different links among all of them.
static int distinctTargets(const std::vector<Album>& a, const std::vector<std::vector<char>>& m,
                           const std::string& name) {
    const std::size_t n = a.size();
    std::vector<char> take(n, 0);
    for (std::size_t r = 0; r < n; r++) {
        if (a[r].getTitolo() != name) continue;
        // The album is taken even when no path returns to it, because its own link is the first
        // one reached.
        take[r] = 1;
        for (std::size_t c = 0; c < n; c++)
            if (m[r][c]) take[c] = 1;
    }
    // Names are collected rather than albums counted, so two albums with the same link add one,
    // and a link that matches no title still counts.
    std::set<std::string> out;
    for (std::size_t c = 0; c < n; c++)
        if (take[c]) out.insert(a[c].getCollegamentoA());
    return (int)out.size();
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::vector<Album> a(content.begin(), content.end());
        std::vector<Album>::const_iterator lead = a.begin();
        int leadN = 0;
        for (std::vector<Album>::const_iterator p = a.begin(); p != a.end(); ++p) {
            int k = 0;
            for (std::vector<Album>::const_iterator q = a.begin(); q != a.end(); ++q)
                if (q->getAutore() == p->getAutore()) k++;
            // The strict test keeps the earliest author on a tie, and the first album always
            // passes it because k is at least 1.
            if (k > leadN) {
                leadN = k;
                lead = p;
            }
        }
        int money = 0;
        for (std::vector<Album>::const_iterator q = a.begin(); q != a.end(); ++q)
            if (q->getAutore() == lead->getAutore()) money += q->getPrezzo();
        return money;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> priceList;
        for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
            priceList.push_back(it->getPrezzo());
        const std::size_t n = priceList.size(), half = n / 2;
        // priceList[i] is the answer when at most `half` prices are smaller and
        // more than `half` are smaller or equal
        for (std::vector<int>::const_iterator p = priceList.begin(); p != priceList.end(); ++p) {
            std::size_t less = 0, lessEq = 0;
            for (std::vector<int>::const_iterator q = priceList.begin(); q != priceList.end(); ++q) {
                if (*q < *p) less++;
                if (*q <= *p) lessEq++;
            }
            // For 4, 1, 4, 2 half is 2; price 4 has less = 2 and lessEq = 4, so it fits, while
            // price 1 fails with lessEq = 1.
            if (less <= half && half < lessEq) return *p;
        }
        return -1;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        std::vector<Album> a(content.begin(), content.end());
        // The closure does not depend on the starting title, so one matrix serves all the calls in
        // the loop.
        std::vector<std::vector<char>> m = leadsTo(a);
        int top = -1;
        for (std::vector<Album>::const_iterator p = a.begin(); p != a.end(); ++p) {
            int k = distinctTargets(a, m, p->getTitolo());
            if (k > top) top = k;
        }
        return top;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        std::vector<Album> a(content.begin(), content.end());
        return distinctTargets(a, leadsTo(a), a.front().getTitolo());
    } else {
        return -1;
    }
}
