/*
 * Groups albums in hash maps to answer the author and link queries, and uses a sorted multiset for
 * the middle price. Link data flows from the album list into a title-to-links map, and from there
 * into a ring-by-ring walk whose result is the size of its visited set. An empty list gives -1 in
 * each query.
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
    for (const auto& album : albums) {
        // Albums sharing a title add their links to one entry, so the walk leaves that title
        // through all of them.
        links[album.getTitolo()].push_back(album.getCollegamentoA());
    }
    return links;
}

// Expands the walk one ring at a time: `ring` holds the titles reached in
// the last step, the next ring is what they link to that is new.
int ringsFrom(const Links& links, const std::string& origin) {
    // The origin is left out on purpose of the count: A->B, B->C gives 2 from A, while A->A gives
    // 1 because the link itself reaches A.
    std::set<std::string> seen;
    std::vector<std::string> ring{origin};
    while (!ring.empty()) {
        std::vector<std::string> next;
        for (const auto& title : ring) {
            auto found = links.find(title);
            if (found == links.end()) {
                continue;
            }
            for (const auto& target : found->second) {
                if (seen.insert(target).second) {
                    next.push_back(target);
                }
            }
        }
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
    for (const auto& album : content) {
        ++albumsBy[album.getAutore()];
        spentOn[album.getAutore()] += album.getPrezzo();
    }
    // walking the list again keeps the earliest author on a tie
    std::string top = content.front().getAutore();
    for (const auto& album : content) {
        // Both counts are final before this pass starts; comparing while still counting would
        // favour authors whose albums come early.
        if (albumsBy[album.getAutore()] > albumsBy[top]) {
            top = album.getAutore();
        }
    }
    return spentOn[top];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::multiset<int> prices;
    for (const auto& album : content) {
        prices.insert(album.getPrezzo());
    }
    // A multiset has no random access, so next steps n/2 nodes from the smallest price.
    return *std::next(prices.begin(), prices.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    const Links links = linksOf(content);
    int largest = -1;
    // Keys are unique, so a title shared by several albums is tried as a start once.
    for (const auto& [title, targets] : links) {
        int size = ringsFrom(links, title);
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
    return ringsFrom(linksOf(content), content.front().getTitolo());
}
