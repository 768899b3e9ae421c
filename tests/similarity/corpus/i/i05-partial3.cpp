/*
 * Works out the four album figures mostly with plain arrays and index loops. metodo1 and metodo4
 * copy the list fields they need into heap arrays and compare strings pairwise, while metodo2
 * counts prices in a table spanning lowest to highest. metodo3 instead numbers the titles through
 * numberOf and walks successor lists from each album's title. Every method leaves with -1 before
 * allocating if the list is empty.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <list>
#include <map>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    int n = content.size();
    if (n == 0) return -1;
    std::string* authors = new std::string[n];
    int* prices = new int[n];
    int* count = new int[n];
    int k = 0;
    for (const Album& a : content) {
        authors[k] = a.getAutore();
        prices[k] = a.getPrezzo();
        count[k] = 0;
        k++;
    }
    // every album adds one to the first album of its author
    for (int i = 0; i < n; i++) {
        // No bound is needed: the scan stops at j == i at the latest, where the author equals
        // itself.
        int j = 0;
        while (authors[j] != authors[i]) j++;
        // Only an author's first index collects counts, so authors X, Y, X give 2, 1, 0.
        count[j]++;
    }
    int lead = 0;
    // The strict comparison keeps the lowest index on a tie, which is the author met first in the
    // list.
    for (int i = 1; i < n; i++)
        if (count[i] > count[lead]) lead = i;
    int total = 0;
    for (int i = 0; i < n; i++)
        if (authors[i] == authors[lead]) total += prices[i];
    delete[] authors;
    delete[] prices;
    delete[] count;
    return total;
}

int ArchivioMusicale::metodo2() {
    int n = content.size();
    if (n == 0) return -1;
    int lo = content.front().getPrezzo(), hi = lo;
    for (const Album& a : content) {
        lo = std::min(lo, a.getPrezzo());
        hi = std::max(hi, a.getPrezzo());
    }
    // counting sort over the range of prices
    int* freq = new int[hi - lo + 1]();
    // Subtracting `lo` maps the lowest price to slot 0, which also makes negative prices valid
    // indexes.
    for (const Album& a : content) freq[a.getPrezzo() - lo]++;
    int seen = 0, answer = hi;
    for (int p = 0; p <= hi - lo; p++) {
        seen += freq[p];
        // For prices 3, 5, 5 the table is 1, 0, 2 and n / 2 is 1; `seen` runs 1, 1, 3, so p = 2
        // and the answer is 5.
        if (seen > n / 2) {
            answer = p + lo;
            break;
        }
    }
    delete[] freq;
    return answer;
}

// number every title once and keep, for each, the list of titles it links to
static int numberOf(std::map<std::string, int>& numbers, const std::string& t) {
    auto hit = numbers.find(t);
    if (hit == numbers.end()) hit = numbers.emplace(t, static_cast<int>(numbers.size())).first;
    return hit->second;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::map<std::string, int> numbers;
    std::vector<std::list<int>> succ;
    std::vector<int> starts;
    for (const Album& a : content) {
        const int u = numberOf(numbers, a.getTitolo());
        const int v = numberOf(numbers, a.getCollegamentoA());
        // One album can introduce two new numbers, so `succ` must catch up with the map before it
        // is indexed by u.
        if (static_cast<int>(succ.size()) < static_cast<int>(numbers.size())) succ.resize(numbers.size());
        succ[u].push_back(v);
        starts.push_back(u);
    }
    auto walk = [&succ](int root) {
        std::vector<char> on(succ.size(), 0);
        std::list<int> open{root};
        int hits = 0;
        while (!open.empty()) {
            int x = open.back();
            open.pop_back();
            // The root is not marked beforehand, so it is counted only if a link leads back to it.
            for (int y : succ[x])
                if (!on[y]) {
                    on[y] = 1;
                    ++hits;
                    open.push_back(y);
                }
        }
        return hits;
    };
    int top = -1;
    for (int s : starts) top = std::max(top, walk(s));
    return top;
}

int ArchivioMusicale::metodo4() {
    int n = content.size();
    if (n == 0) return -1;
    std::string* from = new std::string[n];
    std::string* to = new std::string[n];
    int k = 0;
    for (const Album& a : content) {
        from[k] = a.getTitolo();
        to[k] = a.getCollegamentoA();
        k++;
    }
    // a queue in an array: each title enters at most once, plus the start
    std::string* queue = new std::string[n + 1];
    int head = 0, tail = 0, reached = 0;
    queue[tail++] = from[0];
    while (head < tail) {
        std::string t = queue[head++];
        for (int i = 0; i < n; i++) {
            if (from[i] != t) continue;
            bool already = false;
            // Slot 0 holds the start and is skipped, so the start can enter a second time when a
            // link reaches it. That is the reason for the extra slot, and it makes a returning
            // link count.
            for (int q = 1; q < tail; q++)
                if (queue[q] == to[i]) already = true;
            if (!already) {
                queue[tail++] = to[i];
                reached++;
            }
        }
    }
    delete[] from;
    delete[] to;
    delete[] queue;
    return reached;
}
