/*
 * Computes four figures from the album list through sorted vectors of tuples and pairs. metodo1
 * folds each author's run into one tuple, and metodo2 indexes the middle of the sorted prices.
 * metodo3 and metodo4 both use sortedEdges and spread to count linked titles, the former taking
 * the maximum over distinct titles and the latter starting at the first album's. All four return
 * -1 on an empty list.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // (author, position, price), sorted so each author's albums are adjacent in list order
    std::vector<std::tuple<std::string, int, int>> rows;
    int pos = 0;
    for (const auto& a : content) rows.emplace_back(a.getAutore(), pos++, a.getPrezzo());
    std::sort(rows.begin(), rows.end());

    // one (-count, first position, total) per author; the smallest wins
    std::vector<std::tuple<int, int, int>> runs;
    std::size_t i = 0;
    while (i < rows.size()) {
        std::size_t j = i;
        int total = 0;
        // The bound is tested first so rows[j] isn't read past the end. j starts at i, so a run
        // has at least one row and i advances.
        while (j < rows.size() && std::get<0>(rows[j]) == std::get<0>(rows[i])) {
            total += std::get<2>(rows[j]);
            ++j;
        }
        runs.emplace_back(-static_cast<int>(j - i), std::get<1>(rows[i]), total);
        i = j;
    }
    std::sort(runs.begin(), runs.end());
    return std::get<2>(runs.front());
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<std::pair<int, int>> pk;
    for (const auto& a : content) pk.emplace_back(a.getPrezzo(), static_cast<int>(a.getTipo()));
    std::sort(pk.begin(), pk.end());
    // Of prices 2, 4, 6, 8 this takes index 2, which is 6, the upper middle.
    return pk[pk.size() / 2].first;
}

static std::vector<std::pair<std::string, std::string>> sortedEdges(const std::list<Album>& c) {
    std::vector<std::pair<std::string, std::string>> e;
    for (const auto& a : c) e.emplace_back(a.getTitolo(), a.getCollegamentoA());
    std::sort(e.begin(), e.end());
    return e;
}

static int spread(const std::vector<std::pair<std::string, std::string>>& e, const std::string& from) {
    std::set<std::string> hit;
    std::vector<std::string> work{from};
    while (!work.empty()) {
        // Must be a copy, as pop_back destroys the element and the pushes below may move the
        // storage.
        std::string t = work.back();
        work.pop_back();
        auto lo = std::lower_bound(e.begin(), e.end(), std::make_pair(t, std::string()));
        for (auto p = lo; p != e.end() && p->first == t; ++p) {
            bool fresh;
            std::tie(std::ignore, fresh) = hit.insert(p->second);
            if (fresh) work.push_back(p->second);
        }
    }
    // from is not seeded into hit, so it is included only if some link leads back to it.
    return static_cast<int>(hit.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto e = sortedEdges(content);
    int best = -1;
    std::string last;
    bool any = false;
    for (const auto& edge : e) {
        if (any && edge.first == last) continue;
        any = true;
        last = edge.first;
        best = std::max(best, spread(e, edge.first));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return spread(sortedEdges(content), content.front().getTitolo());
}
