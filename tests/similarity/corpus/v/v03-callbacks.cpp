/*
 * Passes lambdas to forEach and filterCount to answer the author, median and link questions over
 * content. Results travel out of the callbacks through locals captured by reference, since the
 * callbacks themselves return nothing to the loop. reachableFrom does the link walk for both
 * metodo3 and metodo4. Empty content yields -1 everywhere.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// like Array.prototype.forEach
static void forEach(const std::list<Album>& items, const std::function<void(const Album&)>& cb) {
    for (auto it = items.cbegin(); it != items.cend(); ++it) cb(*it);
}

static auto filterCount(const std::list<Album>& items,
                        const std::function<bool(const Album&)>& pred) {
    auto total = 0;
    forEach(items, [&](const Album& al) {
        if (pred(al)) total++;
    });
    return total;
}

// Depth-first walk over titles. visited starts without origin, so origin counts only if some link
// returns to it: a single album linked to itself gives 1.
static auto reachableFrom(const std::list<Album>& items, const std::string& origin) {
    auto visited = std::set<std::string>{};
    auto todo = std::vector<std::string>{origin};
    while (!todo.empty()) {
        auto current = todo.back();
        todo.pop_back();
        forEach(items, [&](const Album& al) {
            if (al.getTitolo() != current) return;
            auto target = al.getCollegamentoA();
            // Each distinct target is pushed at most once, which bounds the walk; a target that is
            // no album's title still counts but adds nothing further.
            if (visited.insert(target).second) todo.push_back(target);
        });
    }
    return static_cast<int>(visited.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto topAuthor = std::string{};
    auto topCount = 0;
    forEach(content, [&](const Album& al) {
        auto name = al.getAutore();
        auto howMany = filterCount(content, [&](const Album& other) { return other.getAutore() == name; });
        // The first author to reach the highest count stays on top, as ties fail this test.
        if (howMany > topCount) {
            topCount = howMany;
            topAuthor = name;
        }
    });
    auto sum = 0;
    forEach(content, [&](const Album& al) {
        if (al.getAutore() == topAuthor) sum += al.getPrezzo();
    });
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // The map iterates in ascending key order, so the running count below moves through the prices
    // as if they were sorted.
    auto histogram = std::map<int, int>{};
    forEach(content, [&](const Album& al) { histogram[al.getPrezzo()]++; });
    auto target = static_cast<int>(content.size()) / 2;
    auto passed = 0;
    for (const auto& entry : histogram) {
        passed += entry.second;
        // The first price whose running count exceeds size / 2 sits at that 0-based sorted
        // position; with 3 albums target is 1, so the second price is chosen.
        if (passed > target) return entry.first;
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto result = 0;
    forEach(content, [&](const Album& al) {
        auto size = reachableFrom(content, al.getTitolo());
        if (size > result) result = size;
    });
    return result;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachableFrom(content, content.front().getTitolo());
}
