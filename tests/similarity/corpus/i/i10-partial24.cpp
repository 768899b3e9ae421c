/*
 * Computes price and link figures for the albums, using a different technique for each one. Prices
 * are grouped by author or partly sorted, the largest reach is found with bitsets over numbered
 * names, and the reach of the first album with a work list of strings. Names that occur only as
 * link targets count as reached, though nothing leads on from them. An empty list gives -1
 * throughout.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <set>
#include <string>
#include <vector>

// closure of `first` under `expand`, with an explicit work list
template <typename T, typename Expand>
static std::set<T> everythingFrom(const T& first, Expand expand) {
    std::set<T> result;
    std::vector<T> agenda(1, first);
    while (!agenda.empty()) {
        const T item = agenda.back();
        agenda.pop_back();
        for (const T& more : expand(item))
            if (result.insert(more).second) agenda.push_back(more);
    }
    return result;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, std::vector<int>> pricesBy;
    std::vector<std::string> arrival;
    for (const Album& a : content) {
        std::vector<int>& mine = pricesBy[a.getAutore()];
        // An empty price list means the author is new, so `arrival` gets each author once, in list
        // order. The check must come before the push below.
        if (mine.empty()) arrival.push_back(a.getAutore());
        mine.push_back(a.getPrezzo());
    }
    const std::string* winner = &arrival.front();
    // The strict comparison lets the earlier author win a tie. `winner` points into `arrival`,
    // which must not grow from here on.
    for (const std::string& name : arrival)
        if (pricesBy[name].size() > pricesBy[*winner].size()) winner = &name;
    int sum = 0;
    for (int p : pricesBy[*winner]) sum += p;
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> amounts;
    amounts.reserve(content.size());
    for (const Album& a : content) amounts.push_back(a.getPrezzo());
    std::vector<int>::iterator pivot = amounts.begin() + static_cast<long>(amounts.size() / 2);
    std::partial_sort(amounts.begin(), pivot + 1, amounts.end());
    return *pivot;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const std::size_t kMax = 1024;
    std::map<std::string, std::size_t> slot;
    for (const Album& a : content) {
        // emplace ignores a known name, so the slots run from 0 without gaps. They must stay below
        // `kMax`, the width of each bitset.
        slot.emplace(a.getTitolo(), slot.size());
        slot.emplace(a.getCollegamentoA(), slot.size());
    }
    std::vector<std::bitset<kMax>> next(slot.size());
    for (const Album& a : content) next[slot[a.getTitolo()]].set(slot[a.getCollegamentoA()]);
    std::size_t best = 0;
    for (const auto& entry : slot) {
        // grow the frontier as a bitset: seen |= next of every frontier member
        std::bitset<kMax> seen = next[entry.second], frontier = seen;
        while (frontier.any()) {
            std::bitset<kMax> fresh;
            for (std::size_t i = 0; i < slot.size(); ++i)
                if (frontier.test(i)) fresh |= next[i];
            // The new frontier must be taken before `seen` is updated, or it would come out empty.
            // With A->B and B->C, A starts with {B}, gains {C} and counts 2.
            frontier = fresh & ~seen;
            seen |= fresh;
        }
        if (next[entry.second].any()) best = std::max(best, seen.count());
    }
    return static_cast<int>(best);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const std::list<Album>& shelf = content;
    auto linksOut = [&shelf](const std::string& name) {
        std::vector<std::string> targets;
        for (const Album& a : shelf)
            if (a.getTitolo() == name) targets.push_back(a.getCollegamentoA());
        return targets;
    };
    return static_cast<int>(everythingFrom(shelf.front().getTitolo(), linksOut).size());
}
