/*
 * Produces the album figures in a compact style built on auto, structured bindings and standard
 * algorithms. Author and price pairs are copied out once and scanned repeatedly to find the most
 * frequent author. The link figures use reach, a stack-driven walk that rescans the album list for
 * each title it pops and returns the number of distinct link targets met.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    auto rows = std::vector<std::pair<std::string, int>>{};
    for (const auto& album : content) rows.emplace_back(album.getAutore(), album.getPrezzo());

    auto champion = std::string{};
    auto championCount = -1L;
    for (const auto& [author, price] : rows) {
        auto n = std::count_if(rows.begin(), rows.end(),
                               [&author = author](const auto& row) { return row.first == author; });
        // The strict test keeps the earliest author on equal counts; the initial -1 lets the first
        // row in.
        if (n > championCount) {
            championCount = n;
            champion = author;
        }
    }

    auto total = 0;
    for (const auto& [author, price] : rows)
        if (author == champion) total += price;
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    auto prices = std::vector<int>{};
    std::transform(content.begin(), content.end(), std::back_inserter(prices),
                   [](const auto& album) { return album.getPrezzo(); });
    std::sort(prices.begin(), prices.end());
    // Four sorted prices give index 2, the higher of the middle pair.
    return prices.at(prices.size() / 2);
}

namespace {

auto reach(const std::list<Album>& albums, const std::string& start) {
    auto seen = std::unordered_set<std::string>{};
    // start goes on the stack but not into seen, so it is counted only if some link reaches it.
    // From A with A->B and B->C the result is 2.
    auto todo = std::vector<std::string>{start};
    while (!todo.empty()) {
        auto title = todo.back();
        todo.pop_back();
        for (const auto& album : albums) {
            if (album.getTitolo() != title) continue;
            // Only a first insertion is pushed, so the stack empties even when links form a loop.
            if (auto [where, fresh] = seen.insert(album.getCollegamentoA()); fresh) todo.push_back(*where);
        }
    }
    return static_cast<int>(seen.size());
}

} // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    auto best = -1;
    for (auto it = content.begin(); it != content.end(); ++it) {
        auto title = it->getTitolo();
        // a title already tried gives the same answer
        auto tried = std::any_of(content.begin(), it, [&](const auto& a) { return a.getTitolo() == title; });
        if (tried) continue;
        best = std::max(best, reach(content, title));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reach(content, content.front().getTitolo());
}
