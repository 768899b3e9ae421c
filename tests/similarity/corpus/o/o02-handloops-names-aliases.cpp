/*
 * Counts titles reachable through album links, totals the prices of the most frequent author and
 * finds the middle price, mostly with hand-written loops. The reachability queries turn the list
 * into title-link pairs and hand them to reachedFrom, which swaps pairs around in a copy of its
 * own. The queries check for an empty list first and return -1, since they go on to read a first
 * or middle element.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, std::string>> arcsOf(const std::list<Album>& albums) {
    std::vector<std::pair<std::string, std::string>> arcs;
    for (const Album& a : albums) arcs.push_back(std::make_pair(a.getTitolo(), a.getCollegamentoA()));
    return arcs;
}

// Fixed point: each round moves the arcs whose source became reachable to the
// front of the unused part and collects their targets.
int reachedFrom(std::vector<std::pair<std::string, std::string>> arcs, const std::string& origin) {
    std::vector<std::string> hit;
    // Linear search through hit; the reference capture lets it see titles as they are added.
    auto seen = [&](const std::string& t) {
        for (const std::string& h : hit)
            if (h == t) return true;
        return false;
    };
    std::size_t unused = 0;
    for (;;) {
        std::size_t fired = unused;
        // Up to i, the pairs from unused to fired are reachable and those from fired on are not.
        // The swap keeps this true, and swaps a pair with itself while none has been passed over.
        for (std::size_t i = unused; i < arcs.size(); ++i) {
            if (arcs[i].first == origin || seen(arcs[i].first)) {
                std::swap(arcs[i], arcs[fired]);
                ++fired;
            }
        }
        if (fired == unused) break;
        // Targets are collected after the scan, so a pair they unlock moves in the next round.
        // Checking seen before each push also drops a target repeated within this round.
        for (std::size_t i = unused; i < fired; ++i)
            if (!seen(arcs[i].second)) hit.push_back(arcs[i].second);
        unused = fired;
    }
    return static_cast<int>(hit.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> names;
    for (const Album& a : content) names.push_back(a.getAutore());
    std::vector<long> tallyPerAlbum;
    for (const std::string& who : names) {
        long c = 0;
        for (const std::string& other : names)
            if (other == who) ++c;
        tallyPerAlbum.push_back(c);
    }
    // the first of equal maxima is kept: the earliest author wins
    std::size_t top = 0;
    // Starts at 1 because top already stands for album 0.
    for (std::size_t i = 1; i < tallyPerAlbum.size(); ++i)
        if (tallyPerAlbum[i] > tallyPerAlbum[top]) top = i;
    const std::string pickedName = names[top];
    int sum = 0;
    for (const Album& a : content)
        if (a.getAutore() == pickedName) sum += a.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> costs;
    for (const Album& a : content) costs.push_back(a.getPrezzo());
    // An index of size / 2 is below size for any non-empty vector, so mid can be dereferenced. For
    // 1, 2, 3, 4 it yields 3.
    auto mid = costs.begin() + costs.size() / 2;
    std::nth_element(costs.begin(), mid, costs.end());
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const std::vector<std::pair<std::string, std::string>> arcs = arcsOf(content);
    // A count cannot be negative, so the first pair replaces the -1.
    int biggest = -1;
    for (const auto& arc : arcs) {
        // arcs is copied for the call, so the loop's own vector keeps its order.
        int r = reachedFrom(arcs, arc.first);
        if (r > biggest) biggest = r;
    }
    return biggest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachedFrom(arcsOf(content), content.front().getTitolo());
}
