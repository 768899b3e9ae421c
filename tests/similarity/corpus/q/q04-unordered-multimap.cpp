/*
 * Answers the archive's queries through hash multimaps built anew on each call, one from author to
 * price and one from title to linked title. The winning author's price total is read from a single
 * bucket, the middle price comes from counting upwards, and both link queries count names with
 * reachableCount. Each query returns -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

std::unordered_multimap<std::string, int> albumsByAuthor(const std::list<Album>& albums) {
    std::unordered_multimap<std::string, int> byAuthor;
    for (const Album& album : albums) byAuthor.emplace(album.getAutore(), album.getPrezzo());
    return byAuthor;
}

std::unordered_multimap<std::string, std::string> linksByTitle(const std::list<Album>& albums) {
    std::unordered_multimap<std::string, std::string> byTitle;
    for (const Album& album : albums) byTitle.emplace(album.getTitolo(), album.getCollegamentoA());
    return byTitle;
}

// Walks the links with an explicit stack instead of recursion, so long chains do not deepen the
// call stack. The start is left out of reached and is counted only if some link points back to it.
int reachableCount(const std::unordered_multimap<std::string, std::string>& byTitle,
                   const std::string& start) {
    std::unordered_set<std::string> reached;
    std::vector<std::string> open{start};
    while (!open.empty()) {
        // Copied, because pop_back destroys the element and later pushes may move the storage.
        const std::string title = open.back();
        open.pop_back();
        auto bucket = byTitle.equal_range(title);
        for (auto link = bucket.first; link != bucket.second; ++link) {
            // insert reports whether the name was new, so each name is pushed at most once after
            // the start and cycles run dry.
            if (reached.insert(link->second).second) open.push_back(link->second);
        }
    }
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto byAuthor = albumsByAuthor(content);
    std::string winner;
    std::size_t most = 0;
    for (const Album& album : content) {
        std::size_t albums = byAuthor.count(album.getAutore());
        // Equal counts do not replace the winner, which leaves the author who appears earliest in
        // the list.
        if (albums > most) {
            most = albums;
            winner = album.getAutore();
        }
    }
    int sum = 0;
    auto bucket = byAuthor.equal_range(winner);
    for (auto entry = bucket.first; entry != bucket.second; ++entry) sum += entry->second;
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // bucket the prices, then walk the buckets from the cheapest
    std::unordered_multimap<int, int> byPrice;
    int lowest = content.front().getPrezzo();
    int highest = lowest;
    for (const Album& album : content) {
        byPrice.emplace(album.getPrezzo(), 1);
        if (album.getPrezzo() < lowest) lowest = album.getPrezzo();
        if (album.getPrezzo() > highest) highest = album.getPrezzo();
    }
    // Zero-based index in sorted order. Prices 4, 10, 4, 20 give position 2: after price 4 passed
    // is 2, which is not enough, and at 10 it becomes 3, so 10 is returned.
    std::size_t position = content.size() / 2;
    std::size_t passed = 0;
    for (int price = lowest; price <= highest; ++price) {
        passed += byPrice.count(price);
        if (passed > position) return price;
    }
    return highest;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto byTitle = linksByTitle(content);
    int best = -1;
    // Albums sharing a title start the same walk again; this costs time but cannot change the
    // maximum.
    for (const Album& album : content) {
        int here = reachableCount(byTitle, album.getTitolo());
        if (here > best) best = here;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachableCount(linksByTitle(content), content.front().getTitolo());
}
