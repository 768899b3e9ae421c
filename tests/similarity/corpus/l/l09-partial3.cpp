/*
 * Computes four figures from the album list, with -1 for an empty one. The author query sorts
 * names with their positions so that albums of one author become neighbours, then compares the
 * runs. The price query orders just enough of the prices to read the middle one. The two link
 * queries count distinct titles reached: one runs a stack walk from every album and keeps the
 * maximum, the other recurses from the first album's title.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Query 1: sort (author, position) pairs and measure the runs of equal authors.
int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::vector<std::pair<std::string, int>> byName;
    std::vector<int> price;
    int pos = 0;
    for (const Album& a : content) {
        // The position stored here is the index into price, so both vectors must be filled in the
        // same pass.
        byName.emplace_back(a.getAutore(), pos++);
        price.push_back(a.getPrezzo());
    }
    std::sort(byName.begin(), byName.end());
    int bestLen = 0, bestFirst = 0, bestSum = 0;
    for (std::size_t i = 0; i < byName.size();) {
        std::size_t j = i;
        int sum = 0;
        // Leaves j one past the last pair of this author, which gives the run length and the start
        // of the next run.
        while (j < byName.size() && byName[j].first == byName[i].first)
            sum += price[byName[j++].second];
        int len = static_cast<int>(j - i);
        int first = byName[i].second; // smallest position: the pairs are sorted
        // Sorting by name loses the list order, so ties go to the smaller first position. Authors
        // B, A, A, B give two runs of length 2: A starts at 1, then B at 0 replaces it.
        if (len > bestLen || (len == bestLen && first < bestFirst)) {
            bestLen = len;
            bestFirst = first;
            bestSum = sum;
        }
        i = j;
    }
    return bestSum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> amounts;
    for (const Album& a : content)
        amounts.push_back(a.getPrezzo());
    std::size_t k = amounts.size() / 2;
    // Places up to and including k must be sorted, hence the + 1. As k is half the size of a
    // non-empty vector, the middle iterator never passes the end.
    std::partial_sort(amounts.begin(), amounts.begin() + k + 1, amounts.end());
    return amounts[k];
}

// Query 3
static int linkedTitles(const std::vector<Album>& shelf, const std::string& from) {
    std::vector<std::string> stack(1, from);
    std::set<std::string> linked;
    while (!stack.empty()) {
        const std::string here = stack.back();
        stack.pop_back();
        for (std::vector<Album>::const_iterator it = shelf.begin(); it != shelf.end(); ++it) {
            if (it->getTitolo() == here) {
                const std::string target = it->getCollegamentoA();
                // The starting title is not in linked at first, so it is counted only when some
                // link returns to it.
                if (linked.find(target) == linked.end()) {
                    linked.insert(target);
                    stack.push_back(target);
                }
            }
        }
    }
    assert(linked.size() <= shelf.size());
    return static_cast<int>(linked.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    const std::vector<Album> shelf(content.begin(), content.end());
    assert(shelf.size() == content.size());
    int widest = -1;
    for (std::vector<Album>::const_iterator it = shelf.begin(); it != shelf.end(); ++it) {
        const int n = linkedTitles(shelf, it->getTitolo());
        if (n > widest)
            widest = n;
    }
    assert(widest >= 1);
    return widest;
}

// Query 4: depth-first by recursion, marking album positions already expanded.
static void mark(const std::vector<std::string>& titles, const std::vector<std::string>& links,
                 const std::string& title, std::vector<bool>& used, std::set<std::string>& got) {
    for (std::size_t i = 0; i < titles.size(); i++) {
        if (used[i] || titles[i] != title)
            continue;
        // Must be set before the recursive call: an album linking to its own title would otherwise
        // recurse without end. Since a position is expanded once, the depth is bounded by the
        // number of albums.
        used[i] = true;
        got.insert(links[i]);
        mark(titles, links, links[i], used, got);
    }
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    std::vector<std::string> titles, links;
    for (const Album& a : content) {
        titles.push_back(a.getTitolo());
        links.push_back(a.getCollegamentoA());
    }
    std::vector<bool> used(titles.size(), false);
    std::set<std::string> got;
    mark(titles, links, titles[0], used, got);
    return static_cast<int>(got.size());
}
