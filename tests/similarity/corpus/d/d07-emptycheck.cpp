/*
 * Answers the queries by sorting and by ordered lookups, with -1 for an empty list. metodo1 groups
 * sorted rows by author in one pass, and metodo2 reads the median from a descending list. metodo3
 * and metodo4 turn the list into a title-to-link multimap with edgesOf and run the breadth-first
 * count in reachable, from each distinct title or from the first album's title.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <tuple>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        // (author, position, price), sorted so that each author's albums sit together
        std::vector<std::tuple<std::string, int, int>> rows;
        int pos = 0;
        for (const auto& al : content) rows.emplace_back(al.getAutore(), pos++, al.getPrezzo());
        // Tuples compare author first, then position. Positions are unique, so the price never
        // affects the order.
        std::sort(rows.begin(), rows.end());

        int bestCount = 0, bestFirst = 0, bestTotal = 0;
        std::size_t i = 0;
        while (i < rows.size()) {
            std::size_t j = i;
            int total = 0;
            while (j < rows.size() && std::get<0>(rows[j]) == std::get<0>(rows[i])) {
                total += std::get<2>(rows[j]);
                ++j;
            }
            int count = static_cast<int>(j - i);
            int first = std::get<1>(rows[i]);  // smallest position of the run
            // The position breaks ties, because sorting lost the list order. For authors B, A, A,
            // B priced 10, 5, 7, 1, run A has count 2, first 1, total 12; run B has count 2, first
            // 0, total 11, so B wins and the result is 11.
            if (count > bestCount || (count == bestCount && first < bestFirst)) {
                bestCount = count;
                bestFirst = first;
                bestTotal = total;
            }
            // j stopped at the first row of the next author, or at the end.
            i = j;
        }
        return bestTotal;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> p;
        for (const auto& al : content) p.push_back(al.getPrezzo());
        std::sort(p.begin(), p.end(), std::greater<int>());
        // ascending position n/2 is position n-1-n/2 from the top of a descending list
        const std::size_t n = p.size();
        // With 40, 30, 20, 10 the index is 4 - 1 - 2 = 1, giving 30. n is at least 1 here, so the
        // unsigned subtraction cannot wrap.
        return p[n - 1 - n / 2];
    } else {
        return -1;
    }
}

namespace {

int reachable(const std::multimap<std::string, std::string>& edges, const std::string& from) {
    // from goes into the queue but not into got, so it is counted only when a cycle returns to it.
    std::set<std::string> got;
    std::queue<std::string> q;
    q.push(from);
    while (!q.empty()) {
        const std::string t = q.front();
        q.pop();
        // A title without albums yields an empty range, so the loop below is skipped.
        const auto range = edges.equal_range(t);
        for (auto e = range.first; e != range.second; ++e)
            if (got.insert(e->second).second) q.push(e->second);
    }
    return static_cast<int>(got.size());
}

std::multimap<std::string, std::string> edgesOf(const std::list<Album>& c) {
    std::multimap<std::string, std::string> edges;
    for (const auto& al : c) edges.emplace(al.getTitolo(), al.getCollegamentoA());
    return edges;
}

}  // namespace

int ArchivioMusicale::metodo3() {
    int best = -1;
    if (!content.empty()) {
        const auto edges = edgesOf(content);
        // upper_bound jumps past all the links of the current title, so each distinct title is a
        // start once.
        for (auto e = edges.begin(); e != edges.end(); e = edges.upper_bound(e->first))
            best = std::max(best, reachable(edges, e->first));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) return reachable(edgesOf(content), content.front().getTitolo());
    return -1;
}
