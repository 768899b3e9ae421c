/*
 * Uses hand-written loops over indexed copies of the album list. The link methods share one walk
 * that keeps reached titles in a sorted vector and pending ones in a heap, and either take its
 * largest result over all albums or run it for the first. The author method keeps parallel vectors
 * of names, counts and sums, and the price method pops half of a min-heap. Loops that test at the
 * end rely on the non-empty check made beforehand.
 */
#include "ArchivioMusicale.h"

#include <queue>
#include <string>
#include <vector>

static int walkFrom(std::list<Album>& content, const std::string& start) {
    const std::vector<Album> all(content.begin(), content.end());
    std::vector<std::string> got;  // kept sorted
    // Yields the alphabetically greatest pending title first; that affects only the visiting
    // order, not how many titles are reached.
    std::priority_queue<std::string> open;
    open.push(start);
    // The body may run before any test because the start has just been pushed.
    do {
        std::string now = open.top();
        open.pop();
        for (std::size_t b = 0; b < all.size(); ++b) {
            if (all[b].getTitolo() != now) continue;
            std::string dest = all[b].getCollegamentoA();
            // binary search for the first entry not below dest
            std::size_t lo = 0, hi = got.size();
            while (lo < hi) {
                std::size_t mid = (lo + hi) / 2;
                if (got[mid] < dest) lo = mid + 1;
                else hi = mid;
            }
            // A title already present is not pushed again, which ends the walk on cycles. The
            // start is absent from got until a link reaches it.
            if (lo < got.size() && got[lo] == dest) continue;
            // Inserting at lo keeps the order the binary search needs: for b, d and dest c, lo
            // ends at 1 and the result is b, c, d.
            got.insert(got.begin() + static_cast<long>(lo), dest);
            open.push(dest);
        }
    } while (!open.empty());
    return (int)got.size();
}

int ArchivioMusicale::metodo1() {
    if (content.begin() != content.end()) {
        const std::vector<Album> all(content.begin(), content.end());
        // These three vectors grow together, so index k describes the same author in each.
        std::vector<std::string> names;
        std::vector<int> howMany;
        std::vector<int> money;
        std::size_t a = 0;
        do {
            std::string who = all[a].getAutore();
            std::size_t k = 0;
            bool there = false;
            // The search loop reads names[k] before testing k, so it must not run while there are
            // no names yet.
            if (!names.empty()) {
                do {
                    // The index advances only on a mismatch, so on a match k still points at the
                    // author found.
                    if (names[k] == who) there = true;
                    else k++;
                } while (!there && k < names.size());
            }
            if (!there) {
                names.push_back(who);
                howMany.push_back(0);
                money.push_back(0);
                k = names.size() - 1;
            }
            howMany[k] += 1;
            money[k] += all[a].getPrezzo();
            ++a;
        } while (a < all.size());
        // Names stand in order of first appearance and only a strictly larger count takes over, so
        // ties go to the earliest author. With a single name the loop does not run.
        std::size_t w = 0, k = 1;
        while (k < names.size()) {
            if (howMany[k] > howMany[w]) w = k;
            k++;
        }
        return money[w];
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (content.begin() != content.end()) {
        // min-heap of prices; pop n/2 of them and the top is the answer
        std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
        const std::vector<Album> all(content.begin(), content.end());
        std::size_t a = 0;
        do {
            heap.push(all[a].getPrezzo());
            ++a;
        } while (a < all.size());
        // For 4 prices, 2 are dropped and the third smallest remains on top.
        std::size_t drop = all.size() / 2;
        while (drop > 0) {
            heap.pop();
            drop--;
        }
        return heap.top();
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    int answer = -1;
    if (content.begin() != content.end()) {
        // Distinguishes a non-empty list from the -1 of an empty one before the counts are
        // compared.
        answer = 0;
        for (std::list<Album>::iterator from = content.begin(); from != content.end(); ++from) {
            int n = walkFrom(content, from->getTitolo());
            if (n > answer) answer = n;
        }
    }
    return answer;
}

int ArchivioMusicale::metodo4() {
    if (content.begin() != content.end()) return walkFrom(content, content.front().getTitolo());
    return -1;
}
