// A correct examinee that answers quickly, so that timing the whole runner
// shows what the reference costs.
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Titles numbered in order of first appearance, with the links of each.
struct Links {
    std::unordered_map<std::string, std::size_t> numbers;
    std::vector<std::vector<std::size_t>> next;

    // Returns the title's number, giving a new title the next free one. The two members grow
    // together, so a number is always a valid index into next.
    std::size_t number(const std::string& title) {
        auto [entry, added] = numbers.try_emplace(title, next.size());
        if (added) next.emplace_back();
        return entry->second;
    }
};

// The first album's title gets number 0.
Links indexLinks(const std::list<Album>& albums) {
    Links links;
    for (const auto& album : albums) {
        std::size_t from = links.number(album.getTitolo());
        std::size_t to = links.number(album.getCollegamentoA());
        // Indexed only after both calls to number, since either may grow next and move its
        // elements.
        links.next[from].push_back(to);
    }
    return links;
}

int reachable(const Links& links, std::size_t start) {
    // The start is left unmarked, so it counts only when a link leads back to it: an album linking
    // to its own title gives 1.
    std::vector<bool> visited(links.next.size(), false);
    std::vector<std::size_t> pending{start};
    int count = 0;
    while (!pending.empty()) {
        std::size_t title = pending.back();
        pending.pop_back();
        for (std::size_t link : links.next[title]) {
            if (visited[link]) continue;
            // Marked when pushed, not when popped, so a title linked to twice is counted once.
            visited[link] = true;
            ++count;
            pending.push_back(link);
        }
    }
    return count;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, int> counts;
    for (const auto& album : content) ++counts[album.getAutore()];
    std::string leader;
    int most = 0;
    // Walks the list rather than the map, whose order is unspecified, so that on a tie the author
    // met first keeps the lead.
    for (const auto& album : content) {
        int count = counts[album.getAutore()];
        if (most < count) {
            most = count;
            leader = album.getAutore();
        }
    }
    // Unsigned, so that a total past the range of int wraps instead of being undefined.
    unsigned total = 0;
    for (const auto& album : content) {
        if (album.getAutore() == leader) total += static_cast<unsigned>(album.getPrezzo());
    }
    return static_cast<int>(total);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    // Prices alone are enough: ordering equal prices by kind would not change the price found at
    // the middle position.
    for (const auto& album : content) prices.push_back(album.getPrezzo());
    auto middle = prices.begin() + static_cast<std::ptrdiff_t>(prices.size() / 2);
    std::nth_element(prices.begin(), middle, prices.end());
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Links links = indexLinks(content);
    // Titles that occur only as links are tried too; they reach nothing, so they cannot raise the
    // maximum.
    int most = 0;
    for (std::size_t title = 0; title < links.next.size(); ++title) {
        most = std::max(most, reachable(links, title));
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // Number 0 is the first album's title, because indexLinks numbers an album's title before its
    // link.
    return reachable(indexLinks(content), 0);
}
