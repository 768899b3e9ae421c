/*
 * Derives author, price and link figures from the album list by folding over it, with -1 as the
 * answer for an empty list. The leading author is chosen by comparing howManyBy counts, and a
 * second fold adds up that author's prices. For links, reachedCount runs grow from an empty set,
 * and grow alternates with nextTitles until no unknown title is left. The starting title is not
 * inserted at the outset, so only a link back to it makes it count.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

using NameSet = std::set<std::string>;

int howManyBy(const std::list<Album>& coll, const std::string& who) {
    return static_cast<int>(std::count_if(coll.begin(), coll.end(), [&who](const Album& alb) {
        return alb.getAutore() == who;
    }));
}

// A name that no album has as its title gives an empty set, which is where a branch of grow ends.
NameSet nextTitles(const std::list<Album>& coll, const std::string& name) {
    NameSet outs;
    for (const Album& alb : coll)
        if (alb.getTitolo() == name) outs.insert(alb.getCollegamentoA());
    return outs;
}

// known plus every title reachable from `origin` that is not yet in it; the
// caller's set is never touched, each step builds a new one.
NameSet grow(const std::list<Album>& coll, const std::string& origin, const NameSet& soFar) {
    const NameSet outs = nextTitles(coll, origin);
    // The fold begins with soFar and passes its growing result along, so each title is descended
    // into at most once per walk.
    return std::accumulate(outs.begin(), outs.end(), soFar,
                           [&coll](const NameSet& partial, const std::string& name) {
                               if (partial.count(name) != 0) return partial;
                               NameSet bigger = partial;
                               // Recording the name before descending stops endless recursion: an
                               // album A linking to A gives {A}, the inner call finds A present,
                               // and the count is 1.
                               bigger.insert(name);
                               return grow(coll, name, bigger);
                           });
}

int reachedCount(const std::list<Album>& coll, const std::string& name) {
    return static_cast<int>(grow(coll, name, NameSet()).size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const std::list<Album>& coll = content;
    // fold from the first author: a later one replaces it only with strictly more albums
    const std::string winner = std::accumulate(
        std::next(coll.begin()), coll.end(), coll.front().getAutore(),
        [&coll](const std::string& current, const Album& alb) {
            // Both counts are taken afresh over the whole list at each step, so the cost grows
            // with the square of the number of albums.
            return howManyBy(coll, alb.getAutore()) > howManyBy(coll, current) ? alb.getAutore() : current;
        });
    return std::accumulate(coll.begin(), coll.end(), 0, [&winner](int tot, const Album& alb) {
        return alb.getAutore() == winner ? tot + alb.getPrezzo() : tot;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // transform overwrites existing elements, so the vector needs its full length first.
    std::vector<int> costs(content.size());
    std::transform(content.begin(), content.end(), costs.begin(),
                   [](const Album& alb) { return alb.getPrezzo(); });
    std::sort(costs.begin(), costs.end());
    // For three prices 8, 3, 5 the sorted order is 3, 5, 8 and index 1 gives 5; for an even count
    // the higher middle price is taken.
    return costs[costs.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    // albums with the same title have the same walk: one walk per distinct title
    NameSet names;
    // An inserter is needed because set elements cannot be assigned through iterators; duplicates
    // are dropped on insertion.
    std::transform(content.begin(), content.end(), std::inserter(names, names.end()),
                   [](const Album& alb) { return alb.getTitolo(); });
    std::vector<int> counts(names.size());
    std::transform(names.begin(), names.end(), counts.begin(),
                   [this](const std::string& name) { return reachedCount(content, name); });
    // The names set has at least one element here, so max_element has something to point to.
    return *std::max_element(counts.begin(), counts.end());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachedCount(content, content.front().getTitolo());
}
