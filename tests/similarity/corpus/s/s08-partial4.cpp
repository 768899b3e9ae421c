/*
 * Each question gets its own technique here: albums grouped by author in a map, a heap trimmed
 * down to the middle price, link sets grown to a fixed point, and a breadth-first walk over
 * numbered titles. The methods share nothing but the album list, and each builds its working data
 * afresh. All of them return -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // Holds pointers into content, so the list must not change while they are in use.
    std::map<std::string, std::vector<const Album*>> shelf;
    std::vector<std::string> arrival;  // authors in order of their first album
    for (const Album& album : content) {
        std::vector<const Album*>& row = shelf[album.getAutore()];
        // An empty row means the map has just created it, so this is the author's first album.
        if (row.empty()) arrival.push_back(album.getAutore());
        row.push_back(&album);
    }
    // The map is sorted by name, so ties are settled by walking arrival instead. The pointer stays
    // valid because map elements do not move.
    const std::vector<const Album*>* biggest = &shelf[arrival.front()];
    for (const std::string& author : arrival)
        if (shelf[author].size() > biggest->size()) biggest = &shelf[author];
    int sum = 0;
    for (const Album* album : *biggest) sum += album->getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> maxHeap;
    for (const Album& album : content) maxHeap.push_back(album.getPrezzo());
    std::make_heap(maxHeap.begin(), maxHeap.end());
    // pop the largest until position n/2 is the top
    const std::size_t keep = maxHeap.size() / 2 + 1;
    // Removing the largest prices until n/2 + 1 remain leaves the middle one on top: for 4, 1, 3,
    // 2 three are kept, 4 goes and 3 is the answer.
    while (maxHeap.size() > keep) {
        std::pop_heap(maxHeap.begin(), maxHeap.end());
        maxHeap.pop_back();
    }
    return maxHeap.front();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::map<std::string, std::set<std::string>> closureOf;
    for (const Album& album : content) closureOf[album.getTitolo()].insert(album.getCollegamentoA());
    // grow every set by the sets of its members until nothing changes
    bool anyGrew = true;
    // Ends because sets only ever grow and the number of titles is finite. With A->B, B->C and
    // C->A all three sets end up as A, B, C, so the result is 3.
    while (anyGrew) {
        anyGrew = false;
        for (auto& entry : closureOf) {
            // Growth goes into a copy, since entry.second is being iterated.
            std::set<std::string> grown = entry.second;
            for (const std::string& member : entry.second) {
                auto more = closureOf.find(member);
                // A target that is no album's title has no links of its own to add.
                if (more == closureOf.end()) continue;
                std::set<std::string> merged;
                std::set_union(grown.begin(), grown.end(), more->second.begin(), more->second.end(),
                               std::inserter(merged, merged.begin()));
                grown.swap(merged);
            }
            // grown always contains the old set, so comparing sizes is enough to detect a change.
            if (grown.size() != entry.second.size()) {
                entry.second.swap(grown);
                anyGrew = true;
            }
        }
    }
    std::size_t largestSet = 0;
    for (const auto& entry : closureOf) largestSet = std::max(largestSet, entry.second.size());
    return static_cast<int>(largestSet);
}

namespace {
const std::size_t CAP = 512;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    std::vector<std::string> titleOfSlot;
    std::vector<std::vector<std::size_t>> succ;
    auto number = [&](const std::string& t) -> std::size_t {
        for (std::size_t k = 0; k < titleOfSlot.size(); ++k) if (titleOfSlot[k] == t) return k;
        titleOfSlot.push_back(t); succ.emplace_back(); return titleOfSlot.size() - 1;
    };
    // Both numbers are taken before succ is indexed, because number may reallocate succ.
    for (auto a = content.begin(); a != content.end(); ++a) { std::size_t u = number(a->getTitolo()); std::size_t v = number(a->getCollegamentoA()); succ[u].push_back(v); }
    std::array<std::size_t, CAP + 1> circle{};
    std::size_t rd = 0, wr = 0, inside = 0;
    std::bitset<CAP> lit;
    // Queues slot 0, the first album's title, without lighting it. It counts only if a link leads
    // back.
    circle[wr] = 0; wr = (wr + 1) % circle.size(); ++inside;
    while (inside > 0)
    {
        std::size_t u = circle[rd]; rd = (rd + 1) % circle.size(); --inside;
        for (std::size_t k = 0; k < succ[u].size(); ++k)
        {
            std::size_t v = succ[u][k];
            // Each slot is queued through a link once at most, so with the initial entry CAP + 1
            // cells suffice.
            if (lit.test(v)) continue;
            lit.set(v);
            circle[wr] = v; wr = (wr + 1) % circle.size(); ++inside;
        }
    }
    return static_cast<int>(lit.count());
}
