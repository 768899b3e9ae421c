/*
 * Computes link reach, the upper median price and the price sum of the author with the most
 * albums, using list operations that move nodes instead of copying elements. reachCount alternates
 * between linksFrom, which gives the titles one step away, and a filter against those already
 * reached. An empty archive gives -1 in each query.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <forward_list>
#include <iterator>
#include <list>
#include <string>
#include <utility>

namespace {

struct Tally {
    std::string author;
    int albums;
    int sum;
};

// Every title some album with title t links to, sorted and without repeats.
std::list<std::string> linksFrom(const std::list<Album>& archive, const std::list<std::string>& ts) {
    std::list<std::string> out;
    for (const Album& a : archive)
        if (std::find(ts.begin(), ts.end(), a.getTitolo()) != ts.end())
            out.push_back(a.getCollegamentoA());
    out.sort();
    out.unique();
    return out;
}

// The start title is searched from but not recorded, so it is counted only when some link points
// back to it.
int reachCount(const std::list<Album>& archive, const std::string& start) {
    std::list<std::string> reached;  // kept sorted
    std::list<std::string> wave{start};
    while (!wave.empty()) {
        std::list<std::string> next = linksFrom(archive, wave);
        // binary_search needs reached in order, which merging two sorted lists keeps up.
        next.remove_if([&](const std::string& t) {
            return std::binary_search(reached.begin(), reached.end(), t);
        });
        // merge empties its argument, while next is still needed as the following wave.
        std::list<std::string> copy = next;
        reached.merge(copy);
        wave.clear();
        wave.splice(wave.end(), next);
    }
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // tallies in order of first appearance, appended at the tail
    std::forward_list<Tally> tallies;
    auto tail = tallies.before_begin();
    for (const Album& a : content) {
        auto hit = std::find_if(tallies.begin(), tallies.end(),
                                [&](const Tally& t) { return t.author == a.getAutore(); });
        // Both hit and tail move to the new node: hit for the updates below, tail so that the next
        // author lands after it.
        if (hit == tallies.end()) hit = tail = tallies.insert_after(tail, Tally{a.getAutore(), 0, 0});
        hit->albums += 1;
        hit->sum += a.getPrezzo();
    }
    auto lead = tallies.begin();
    // Equal counts do not move lead, so the earliest author wins a tie.
    for (auto t = tallies.begin(); t != tallies.end(); ++t)
        if (t->albums > lead->albums) lead = t;
    return lead->sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<int> prices;
    for (const Album& a : content) prices.push_back(a.getPrezzo());
    prices.sort();
    auto middle = prices.begin();
    std::advance(middle, prices.size() / 2);
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::list<std::string> starts;
    for (const Album& a : content) starts.push_back(a.getTitolo());
    starts.sort();
    // Repeated titles give the same count, so one walk per title is enough.
    starts.unique();
    int best = 0;
    for (const std::string& s : starts) best = std::max(best, reachCount(content, s));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachCount(content, content.front().getTitolo());
}
