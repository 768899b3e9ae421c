/*
 * Solves the four album queries with mixed techniques: a sorted ranking for the top author, rank
 * counting for the median price, a per-title table for the largest reachable set, and a bitset
 * search for the first album. metodo3 depends on sizesPerTitle, while metodo4 numbers the names
 * itself and advances one layer of links at a time. Each public method returns -1 for an empty
 * list, which also guarantees that front() has an element.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> firstAt, albums;
    int line = 0;
    for (const auto& item : content) {
        firstAt.emplace(item.getAutore(), line++);
        albums[item.getAutore()] += 1;
    }
    std::vector<std::pair<std::string, int>> order(albums.begin(), albums.end());
    std::sort(order.begin(), order.end(), [&](const auto& x, const auto& y) {
        // More albums come first; on equal counts the lower first position decides, so the front
        // entry is the earliest of the leading authors.
        return x.second == y.second ? firstAt.at(x.first) < firstAt.at(y.first) : x.second > y.second;
    });
    int earned = 0;
    for (const auto& item : content)
        if (item.getAutore() == order.front().first) earned += item.getPrezzo();
    return earned;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // the answer is the smallest price with at least n/2+1 albums priced at most it
    const int need = static_cast<int>(content.size()) / 2 + 1;
    int answer = 0;
    bool found = false;
    for (const Album& cand : content) {
        int atMost = 0;
        for (const Album& other : content)
            if (other.getPrezzo() <= cand.getPrezzo()) ++atMost;
        // No sorting is needed. For 10, 10, 20, 30 `need` is 3: 10 has two prices at most it, 20
        // has three and 30 has four, so the smallest that qualifies is 20. `found` keeps the
        // initial 0 from being taken for a price.
        if (atMost >= need && (!found || cand.getPrezzo() < answer)) {
            answer = cand.getPrezzo();
            found = true;
        }
    }
    return answer;
}

namespace {

std::vector<std::pair<std::string, int>> sizesPerTitle(const std::list<Album>& lst) {
    std::map<std::string, std::set<std::string>> next;
    for (const auto& item : lst) next[item.getTitolo()].insert(item.getCollegamentoA());

    std::vector<std::pair<std::string, int>> sizes;
    for (auto node = next.begin(); node != next.end(); ++node) {
        std::set<std::string> hit(node->second.begin(), node->second.end());
        std::vector<std::string> open(node->second.begin(), node->second.end());
        while (!open.empty()) {
            const std::string at = open.back();
            open.pop_back();
            const auto row = next.find(at);
            if (row != next.end())
                for (const auto& to : row->second)
                    if (hit.insert(to).second) open.push_back(to);
        }
        sizes.emplace_back(node->first, static_cast<int>(hit.size()));
    }
    return sizes;
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto sizes = sizesPerTitle(content);
    std::sort(sizes.begin(), sizes.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
    return sizes.front().second;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // names numbered in list order; bit i set once name i is reached
    std::vector<std::string> name;
    // Returns the existing number of a name or appends it, so a title and a link with equal text
    // share one bit.
    auto id = [&name](const std::string& s) {
        auto f = std::find(name.begin(), name.end(), s);
        if (f != name.end()) return static_cast<std::size_t>(f - name.begin());
        name.push_back(s);
        return name.size() - 1;
    };
    std::vector<std::pair<std::size_t, std::size_t>> arc;
    for (const auto& item : content) {
        // The title is numbered in its own statement, ahead of the link, so the first album's
        // title surely gets 0, the bit set in `frontier` below.
        std::size_t a = id(item.getTitolo());
        arc.emplace_back(a, id(item.getCollegamentoA()));
    }
    // Numbers must stay below 4096, since set and test throw std::out_of_range beyond that; an
    // album adds at most two names, so 2048 albums fit.
    std::bitset<4096> got, frontier;
    frontier.set(0);
    while (frontier.any()) {
        std::bitset<4096> fresh;
        for (const auto& e : arc)
            if (frontier.test(e.first) && !got.test(e.second)) fresh.set(e.second);
        got |= fresh;
        frontier = fresh;
    }
    return static_cast<int>(got.count());
}
