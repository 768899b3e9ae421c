/*
 * Walks the album list with explicit iterators to find the top author's price total, the middle
 * price and two counts of linked titles. The counting queries first build a hash map from each
 * title to its links, then expand outwards from a start title in rings. Each query returns -1 on
 * an empty list, so the code after that check can rely on a first element.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Links = std::unordered_map<std::string, std::vector<std::string>>;

Links linksOf(const std::list<Album>& albums) {
    Links links;
    for (auto album = albums.begin(); album != albums.end(); ++album) {
        links[album->getTitolo()].push_back(album->getCollegamentoA());
    }
    return links;
}

// Expands the walk one ring at a time: `ring` holds the titles reached in
// the last step, the next ring is what they link to that is new.
int ringsFrom(const Links& links, const std::string& origin) {
    std::set<std::string> seen;
    std::vector<std::string> ring{origin};
    while (!ring.empty()) {
        std::vector<std::string> next;
        for (auto title = ring.begin(); title != ring.end(); ++title) {
            // A link may name a title that no album has; it stays counted in `seen` but has
            // nothing to expand.
            auto found = links.find(*title);
            if (found == links.end()) {
                continue;
            }
            for (auto target = found->second.begin(); target != found->second.end(); ++target) {
                if (seen.insert(*target).second) {
                    // New titles go to a separate vector because growing `ring` here could
                    // invalidate the iterator that is walking it.
                    next.push_back(*target);
                }
            }
        }
        // When no new title was found, `ring` becomes empty and the loop ends; `seen` is finite,
        // so cycles cannot keep it going.
        ring.swap(next);
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::unordered_map<std::string, int> albumsBy;
    std::unordered_map<std::string, int> spentOn;
    for (auto album = content.begin(); album != content.end(); ++album) {
        ++albumsBy[album->getAutore()];
        spentOn[album->getAutore()] += album->getPrezzo();
    }
    // walking the list again keeps the earliest author on a tie
    std::string top = content.begin()->getAutore();
    for (auto album = content.begin(); album != content.end(); ++album) {
        // Each author already has an entry from the first pass, so these lookups add nothing to
        // the map.
        if (albumsBy[album->getAutore()] > albumsBy[top]) {
            top = album->getAutore();
        }
    }
    return spentOn[top];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::multiset<int> prices;
    for (auto album = content.begin(); album != content.end(); ++album) {
        prices.insert(album->getPrezzo());
    }
    // The multiset is sorted and keeps equal prices, so 5, 5, 9 gives the element at index 1,
    // which is 5.
    return *std::next(prices.begin(), prices.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    const Links links = linksOf(content);
    int largest = -1;
    // The map's order is unspecified, which does no harm because only the maximum is kept.
    for (auto entry = links.begin(); entry != links.end(); ++entry) {
        int size = ringsFrom(links, entry->first);
        if (size > largest) {
            largest = size;
        }
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return ringsFrom(linksOf(content), content.begin()->getTitolo());
}
