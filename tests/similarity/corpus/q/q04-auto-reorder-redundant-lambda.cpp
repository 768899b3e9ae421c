/*
 * Groups albums in hash multimaps and answers from the buckets: prices by author, links by title,
 * and markers by price. Walks and sums use equal_range to visit just the entries of one key, so
 * the list is not rescanned for each title. Wherever order matters, the code goes through content
 * or through ascending prices, because hash maps promise none. Empty content returns -1.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

std::unordered_multimap<std::string, std::string> linksByTitle(const std::list<Album>& albums) {
    std::unordered_multimap<std::string, std::string> byTitle;
    // A multimap keeps repeated keys, so albums with the same title each contribute their link.
    for (const Album& album : albums) byTitle.emplace(album.getTitolo(), album.getCollegamentoA());
    return byTitle;
}

std::unordered_multimap<std::string, int> albumsByAuthor(const std::list<Album>& albums) {
    std::unordered_multimap<std::string, int> byAuthor;
    for (const Album& album : albums) byAuthor.emplace(album.getAutore(), album.getPrezzo());
    return byAuthor;
}

int reachableCount(const std::unordered_multimap<std::string, std::string>& byTitle,
                   const std::string& start) {
    std::vector<std::string> open{start};
    std::unordered_set<std::string> reached;
    std::size_t expanded = 0;
    while (!open.empty()) {
        const auto title = open.back();
        open.pop_back();
        ++expanded;
        const auto bucket = byTitle.equal_range(title);
        for (auto link = bucket.first; link != bucket.second; ++link) {
            // insert reports whether the title is new, so each one is opened once on account of a
            // link. A start that links to itself gives 1 and is expanded twice.
            if (reached.insert(link->second).second) open.push_back(link->second);
        }
    }
    if (expanded == 0) return 0;  // cannot happen: the start is always expanded
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const auto byAuthor = albumsByAuthor(content);
    std::size_t most = 0;
    std::string winner;
    for (const Album& album : content) {
        // Entries under one author are that author's albums, so their number is the album count.
        const auto albums = byAuthor.count(album.getAutore());
        // The first album always passes, as its count is at least 1, so winner is set; later ties
        // leave it alone.
        if (albums > most) {
            winner = album.getAutore();
            most = albums;
        }
    }
    auto sumOf = [&byAuthor](const std::string& who) {
        int sum = 0;
        const auto bucket = byAuthor.equal_range(who);
        for (auto entry = bucket.first; entry != bucket.second; ++entry) sum += entry->second;
        return sum;
    };
    return sumOf(winner);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    auto highest = content.front().getPrezzo();
    auto lowest = highest;
    std::unordered_multimap<int, int> byPrice;
    for (const Album& album : content) {
        if (album.getPrezzo() > highest) highest = album.getPrezzo();
        if (album.getPrezzo() < lowest) lowest = album.getPrezzo();
        // Only the key matters here; the stored 1 is not read.
        byPrice.emplace(album.getPrezzo(), 1);
    }
    const auto position = content.size() / 2;
    std::size_t passed = 0;
    // Tries every value from lowest to highest, so the running time grows with the price range.
    // For 3, 3, 7, 9 the position is 2: passed is 2 at price 3, stays there through 6 and becomes
    // 3 at 7, which is returned.
    for (auto price = lowest; price <= highest; ++price) {
        passed += byPrice.count(price);
        if (passed > position) return price;
    }
    return highest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachableCount(linksByTitle(content), content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    // Built once outside the lambda, which captures it by reference for every start.
    const auto byTitle = linksByTitle(content);
    auto best = -1;
    auto consider = [&](const std::string& title) {
        const auto here = reachableCount(byTitle, title);
        if (here > best) best = here;
    };
    for (const Album& album : content) consider(album.getTitolo());
    return best;
}
