/*
 * Expresses link reachability as set operations on sorted name sets, and answers the author and
 * median queries with nested scans and a multiset. reachOf takes the direct links of a title, then
 * extend recurses with the links not known before until a round adds none. metodo3 and metodo4
 * both build on reachOf. The public methods return -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

using Names = std::set<std::string>;

// links of every album whose title is in `sources`
static Names successors(const std::list<Album>& albums, const Names& sources) {
    // Albums linking to the same title contribute one name, because the result is a set.
    Names out;
    for (auto it = albums.begin(); it != albums.end(); ++it)
        if (sources.count(it->getTitolo()) != 0) out.insert(it->getCollegamentoA());
    return out;
}

// adds the new successors of `frontier` to `known` until none is new
static void extend(const std::list<Album>& albums, Names& known, const Names& frontier) {
    if (frontier.empty()) return;
    auto next = successors(albums, frontier);
    Names unseen;
    // set_difference and set_union need sorted input, which std::set iteration provides under the
    // same ordering.
    std::set_difference(next.begin(), next.end(), known.begin(), known.end(),
                        std::inserter(unseen, unseen.end()));
    Names joined;
    std::set_union(known.begin(), known.end(), unseen.begin(), unseen.end(),
                   std::inserter(joined, joined.end()));
    known.swap(joined);
    // Only the new names are expanded next, as the links of older ones are already in `known`.
    // Each deeper call has added at least one name or returns at once, so recursion ends.
    extend(albums, known, unseen);
}

static Names reachOf(const std::list<Album>& albums, const std::string& origin) {
    auto known = successors(albums, Names{origin});
    // None of the direct links has been expanded yet, so the first frontier is the whole set.
    auto frontier = known;
    extend(albums, known, frontier);
    return known;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string champion;
    auto championAlbums = -1;
    Names done;
    for (auto it = content.begin(); it != content.end(); ++it) {
        // An author already counted is skipped, which saves a repeated scan and does not change
        // the winner.
        if (!done.insert(it->getAutore()).second) continue;
        auto mine = 0;
        for (auto jt = content.begin(); jt != content.end(); ++jt)
            if (jt->getAutore() == it->getAutore()) ++mine;
        // Strictly greater, so the author met first keeps the lead on a tie.
        if (mine > championAlbums) {
            championAlbums = mine;
            champion = it->getAutore();
        }
    }
    auto total = 0;
    for (auto it = content.begin(); it != content.end(); ++it)
        if (it->getAutore() == champion) total += it->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> bag;
    for (auto it = content.begin(); it != content.end(); ++it) bag.insert(it->getPrezzo());
    // Multiset iterators cannot jump, so std::next walks size / 2 steps; duplicates are kept, and
    // 10, 10, 20, 30 gives 20.
    return *std::next(bag.begin(), static_cast<long>(bag.size() / 2));
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    // skip a start whose set is inside one already measured
    std::set<Names> kept;
    auto best = -1;
    for (auto it = content.begin(); it != content.end(); ++it) {
        auto here = reachOf(content, it->getTitolo());
        auto inside = false;
        for (auto k = kept.begin(); k != kept.end() && !inside; ++k)
            inside = std::includes(k->begin(), k->end(), here.begin(), here.end());
        // A subset cannot be larger than its superset, so skipping it leaves the maximum intact.
        // With A to B, B to C and C to D, the set of A is B, C, D and covers that of B, which is
        // C, D.
        if (inside) continue;
        best = std::max(best, static_cast<int>(here.size()));
        kept.insert(here);
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return static_cast<int>(reachOf(content, content.front().getTitolo()).size());
}
