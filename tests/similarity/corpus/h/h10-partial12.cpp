/*
 * Answers four questions about the album list, each giving -1 when the list is empty. metodo1
 * groups albums by author and sums the prices of the largest group; metodo2 finds the upper median
 * price by counting ranks. metodo3 and metodo4 share Ids, which turns titles and link targets into
 * numbered vertices and then counts those reached by following at least one link. metodo3 takes
 * the maximum over the album titles, while metodo4 starts only from the first album's title.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// authors sorted with their positions: equal authors end up next to each other,
// the first of each run carrying that author's earliest position
int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::pair<std::string, int>> runs;
    int index = 0;
    for (auto it = content.begin(); it != content.end(); ++it, ++index) runs.emplace_back(it->getAutore(), index);
    std::sort(runs.begin(), runs.end());

    std::string top;
    int topSize = 0, topPos = 0;
    for (std::size_t from = 0, upto; from < runs.size(); from = upto) {
        for (upto = from; upto < runs.size() && runs[upto].first == runs[from].first; ++upto) {
        }
        const int size = static_cast<int>(upto - from);
        // The position test is needed because the sort puts runs in name order: for authors B, A,
        // A, B both sizes are 2, and B replaces A since its first position 0 is below 1.
        const bool better = size > topSize || (size == topSize && runs[from].second < topPos);
        if (better) {
            top = runs[from].first;
            topSize = size;
            topPos = runs[from].second;
        }
    }
    int sum = 0;
    for (auto it = content.begin(); it != content.end(); ++it)
        if (it->getAutore() == top) sum += it->getPrezzo();
    return sum;
}

// no sorting: the answer has at most n/2 prices below it and more than n/2 at or below it
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (auto it = content.begin(); it != content.end(); ++it) prices.push_back(it->getPrezzo());
    const int half = static_cast<int>(prices.size()) / 2;
    for (std::size_t a = 0; a < prices.size(); ++a) {
        int below = 0, atOrBelow = 0;
        for (std::size_t b = 0; b < prices.size(); ++b) {
            below += prices[b] < prices[a];
            atOrBelow += prices[b] <= prices[a];
        }
        // For prices 5, 3, 5, 9 half is 2; 5 has 1 price below it and 3 at or below, so it is
        // returned.
        if (below <= half && half < atOrBelow) return prices[a];
    }
    return prices.front();
}

namespace {
struct Ids {
    std::unordered_map<std::string, int> number;
    std::vector<std::vector<int>> out;
    std::vector<int> titleOf;

    int get(const std::string& s) {
        // The next number is the current size of out, so a vertex's number is also its index
        // there; emplace leaves the number of a known string unchanged.
        auto ins = number.emplace(s, static_cast<int>(out.size()));
        if (ins.second) out.emplace_back();
        return ins.first->second;
    }
    explicit Ids(const std::list<Album>& albums) {
        for (const Album& al : albums) {
            const int t = get(al.getTitolo());
            const int l = get(al.getCollegamentoA());
            out[t].push_back(l);
            titleOf.push_back(t);
        }
    }
    int reach(int start) const {
        // start is not marked, so it counts only when some path leads back to it.
        std::vector<char> on(out.size(), 0);
        int n = 0;
        std::function<void(int)> go = [&](int v) {
            for (int w : out[v])
                if (!on[w]) {
                    on[w] = 1;
                    ++n;
                    go(w);
                }
        };
        go(start);
        return n;
    }
};
}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const Ids ids(content);
    int best = -1;
    for (int t : ids.titleOf) best = std::max(best, ids.reach(t));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const Ids ids(content);
    return ids.reach(ids.titleOf.front());
}
