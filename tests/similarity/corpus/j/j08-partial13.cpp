/*
 * Ranks authors, takes the upper median price and measures link reach, with -1 for an empty list.
 * metodo1 and metodo3 number strings through a Dictionary, which must be filled, closed and only
 * then indexed. metodo3 walks numbered arcs breadth-first from each album's title, whereas metodo4
 * needs a single walk and goes depth-first over the title strings, scanning the albums at each
 * step.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <queue>
#include <stack>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// sorted, deduplicated keys; a key's number is its place among them
struct Dictionary {
    std::vector<std::string> words;
    void close() {
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
    }
    // Finds the right number only for a word that was added before close.
    int operator[](const std::string& w) const {
        return static_cast<int>(std::lower_bound(words.begin(), words.end(), w) - words.begin());
    }
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Dictionary names;
    std::transform(content.begin(), content.end(), std::back_inserter(names.words),
                   [](const Album& a) { return a.getAutore(); });
    names.close();
    std::vector<std::pair<int, int>> rank(names.words.size(), std::make_pair(0, 0));
    std::vector<long long> cash(names.words.size(), 0);
    int row = 0;
    for (const Album& a : content) {
        const int n = names[a.getAutore()];
        // Set at the first album alone. The negated row makes the earlier author the larger pair
        // when counts are equal: (3, -1) beats (3, -4).
        if (rank[n].first == 0) rank[n].second = -row;
        ++rank[n].first;
        cash[n] += a.getPrezzo();
        ++row;
    }
    return static_cast<int>(cash[std::max_element(rank.begin(), rank.end()) - rank.begin()]);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Dictionary titles;
    std::vector<std::pair<std::string, std::string>> raw;
    for (const Album& a : content) raw.emplace_back(a.getTitolo(), a.getCollegamentoA());
    for (const auto& p : raw) {
        // Both ends of a link are added, so each arc below finds a number for its source and its
        // target.
        titles.words.push_back(p.first);
        titles.words.push_back(p.second);
    }
    titles.close();
    std::deque<std::pair<int, int>> arcs;
    for (const auto& p : raw) arcs.emplace_back(titles[p.first], titles[p.second]);
    std::sort(arcs.begin(), arcs.end());
    arcs.erase(std::unique(arcs.begin(), arcs.end()), arcs.end());
    std::vector<std::deque<int>> next(titles.words.size());
    for (const auto& e : arcs) next[e.first].push_back(e.second);
    auto walk = [&](int from) {
        std::vector<bool> mark(titles.words.size(), false);
        std::queue<int> q;
        q.push(from);
        int got = 0;
        while (!q.empty()) {
            const int u = q.front();
            q.pop();
            for (int v : next[u]) {
                // Skipping marked nodes bounds the walk on cycles. The start is unmarked at first,
                // so it is counted if an arc returns to it.
                if (mark[v]) continue;
                mark[v] = true;
                ++got;
                q.push(v);
            }
        }
        return got;
    };
    int best = -1;
    for (const Album& a : content) best = std::max(best, walk(titles[a.getTitolo()]));
    return best;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> p;
    for (const Album& a : content) p.push_back(a.getPrezzo());
    // selection sort, only as far as the middle is needed
    const std::size_t mid = p.size() / 2;
    // After pass i the first i + 1 places hold the smallest prices in order. For 7, 3, 9, 5 mid is
    // 2: the passes place 3, 5 and 7, and 7 is returned.
    for (std::size_t i = 0; i <= mid; ++i) {
        std::size_t low = i;
        for (std::size_t j = i + 1; j < p.size(); ++j)
            if (p[j] < p[low]) low = j;
        std::swap(p[i], p[low]);
    }
    return p[mid];
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const std::string first = content.front().getTitolo();
    std::unordered_set<std::string> found;
    std::stack<std::string> open;
    open.push(first);
    while (!open.empty()) {
        // Copied, because pop destroys the element that top refers to.
        const std::string t = open.top();
        open.pop();
        for (const Album& a : content) {
            if (a.getTitolo() != t) continue;
            // insert reports true only for a new title, so each is pushed at most once from here
            // and the loop ends. The first title enters found only if something links to it.
            if (found.insert(a.getCollegamentoA()).second) open.push(a.getCollegamentoA());
        }
    }
    return static_cast<int>(found.size());
}
