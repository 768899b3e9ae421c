/*
 * Works out four figures from the album list: what the author with the most albums costs in total,
 * the upper median price, and how many titles can be reached through links, as the best over all
 * album titles and from the first album. Both link counts sort the (title, link) pairs first,
 * since the walk finds a title's links by binary search. An empty list gives -1 throughout.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Compares instead of subtracting, because a - b can overflow for ints of opposite sign.
int ascending(const void *l, const void *r) {
    const int a = *static_cast<const int *>(l);
    const int b = *static_cast<const int *>(r);
    if (a > b)
        return 1;
    return a < b ? -1 : 0;
}

// compares a (title, link) pair with a bare title, both ways round
struct ByTitle {
    bool operator()(const std::pair<std::string, std::string> &e, const std::string &t) const { return e.first < t; }
    bool operator()(const std::string &t, const std::pair<std::string, std::string> &e) const { return t < e.first; }
};

// (title, link) pairs sorted by title: the links of a title form one run
std::vector<std::pair<std::string, std::string>> sortedLinks(const std::list<Album> &albums) {
    std::vector<std::pair<std::string, std::string>> links;
    for (const Album &a : albums)
        links.emplace_back(a.getTitolo(), a.getCollegamentoA());
    std::sort(links.begin(), links.end());
    return links;
}

// The start is not put in reached, so it counts only when a link leads back to it: with A->B and
// B->A, starting from A gives 2. A link target counts even if no album bears that title.
int reachFrom(const std::vector<std::pair<std::string, std::string>> &links, const std::string &start) {
    std::vector<std::string> reached; // kept sorted for binary search
    std::vector<std::string> open{start};
    while (!open.empty()) {
        const std::string t = open.back();
        open.pop_back();
        auto run = std::equal_range(links.begin(), links.end(), t, ByTitle());
        for (auto e = run.first; e != run.second; ++e) {
            // One lookup serves both as the test for a known title and as the place where
            // inserting keeps reached sorted. Skipping known titles is what ends the walk on a
            // cycle.
            auto at = std::lower_bound(reached.begin(), reached.end(), e->second);
            if (at != reached.end() && *at == e->second)
                continue;
            reached.insert(at, e->second);
            open.push_back(e->second);
        }
    }
    return static_cast<int>(reached.size());
}

} // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    // authors sorted, each with its position of first appearance
    std::vector<std::pair<std::string, int>> rows;
    int pos = 0;
    for (const Album &a : content)
        rows.emplace_back(a.getAutore(), pos++);
    // Pairs sort by author, then position, so the first row of a run holds that author's earliest
    // appearance.
    std::sort(rows.begin(), rows.end());
    std::string best;
    int bestRun = 0, bestFirst = 0;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j < rows.size() && rows[j].first == rows[i].first)
            ++j;
        int run = static_cast<int>(j - i);
        // Equal counts go to the author seen first. For B, A, A, B the run of A sets 2 with
        // position 1, then B ties with position 0 and takes over.
        if (run > bestRun || (run == bestRun && rows[i].second < bestFirst)) {
            bestRun = run;
            bestFirst = rows[i].second;
            best = rows[i].first;
        }
        i = j;
    }
    int sum = 0;
    for (const Album &a : content)
        if (a.getAutore() == best)
            sum += a.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    const int count = static_cast<int>(content.size());
    if (count == 0)
        return -1;
    int *buffer = new int[count];
    int w = 0;
    for (auto p = content.cbegin(); p != content.cend(); ++p)
        buffer[w++] = p->getPrezzo();
    std::qsort(buffer, count, sizeof(int), ascending);
    // For 10, 20, 30, 40 the index is 2, giving 30.
    const int middle = buffer[count / 2];
    delete[] buffer;
    return middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    const auto links = sortedLinks(content);
    int best = -1;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (i > 0 && links[i].first == links[i - 1].first)
            continue;
        best = std::max(best, reachFrom(links, links[i].first));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachFrom(sortedLinks(content), content.front().getTitolo());
}
