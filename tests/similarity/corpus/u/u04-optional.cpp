/*
 * Calculates the best-represented author's price total, the middle price and two reach counts,
 * with an optional standing for "no albums" until value_or or has_value turns it into -1. The
 * methods fold over the list with accumulate, so an empty list needs no separate branch up front.
 * closureSize does the link walk for both metodo3 and metodo4, reading the list directly and
 * storing copies of the link texts.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    auto countOf = [this](const std::string& who) {
        return std::accumulate(content.begin(), content.end(), 0,
                               [&who](int acc, const Album& a) { return acc + (a.getAutore() == who ? 1 : 0); });
    };
    // Carries the leading author with its count through the list. countOf scans all albums again
    // for each one, so the cost grows with the square of the list.
    auto leader = std::accumulate(
        content.begin(), content.end(), std::optional<std::pair<std::string, int>>{},
        [&countOf](std::optional<std::pair<std::string, int>> best, const Album& a) {
            auto c = countOf(a.getAutore());
            // Only a strictly larger count replaces the leader, which leaves ties with the earlier
            // author.
            if (!best || c > best->second) return std::optional<std::pair<std::string, int>>{{a.getAutore(), c}};
            return best;
        });
    auto totalOf = [this](const std::string& who) {
        return std::accumulate(content.begin(), content.end(), 0, [&who](int acc, const Album& a) {
            return a.getAutore() == who ? acc + a.getPrezzo() : acc;
        });
    };
    // The sum is taken after the leader is settled, so it covers all of that author's albums.
    return leader.has_value() ? totalOf(leader->first) : -1;
}

int ArchivioMusicale::metodo2() {
    auto prices = std::accumulate(content.begin(), content.end(), std::vector<int>{},
                                  [](std::vector<int> v, const Album& a) {
                                      v.push_back(a.getPrezzo());
                                      return v;
                                  });
    auto middle = [](std::vector<int> v) -> std::optional<int> {
        // This check must come before nth_element and the dereference, since an empty vector has
        // no middle element.
        if (v.empty()) return std::nullopt;
        // Integer division picks the upper middle: four prices give index 2, the third smallest.
        auto mid = v.begin() + static_cast<long>(v.size() / 2);
        std::nth_element(v.begin(), mid, v.end());
        return *mid;
    };
    return middle(prices).value_or(-1);
}

namespace {

std::optional<int> closureSize(const std::list<Album>& albums, const std::optional<std::string>& start) {
    if (!start) return std::nullopt;
    std::set<std::string> found;
    std::vector<std::string> open{*start};
    auto expand = [&albums, &found, &open](const std::string& title) {
        std::for_each(albums.begin(), albums.end(), [&](const Album& a) {
            // For A to B, B to C and C to B, starting at A finds B and C; the second B is refused
            // by the set, so the result is 2.
            if (a.getTitolo() == title && found.insert(a.getCollegamentoA()).second)
                open.push_back(a.getCollegamentoA());
        });
    };
    while (!open.empty()) {
        // A copy is needed because pop_back ends the life of the element and expand may grow the
        // vector.
        auto title = open.back();
        open.pop_back();
        expand(title);
    }
    return static_cast<int>(found.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    auto best = std::accumulate(content.begin(), content.end(), std::optional<int>{},
                                [this](std::optional<int> acc, const Album& a) {
                                    auto here = closureSize(content, a.getTitolo());
                                    return (!acc || *here > *acc) ? here : acc;
                                });
    return best.value_or(-1);
}

int ArchivioMusicale::metodo4() {
    // The front album is read only when the list has one; otherwise the empty optional passes
    // through closureSize and ends as -1.
    auto firstTitle = content.empty() ? std::nullopt : std::optional<std::string>{content.front().getTitolo()};
    return closureSize(content, firstTitle).value_or(-1);
}
