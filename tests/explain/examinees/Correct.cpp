// An examinee whose four queries are all right, written differently from the
// reference: a count per author, a sorted vector of prices, a breadth-first
// walk over an index of links by title.
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Counts the distinct titles that links lead to. The start is not counted at first, but it is if a
// link leads back to it: with a to b and b to a, the walk from a gives 2. Queuing a title only
// when it is newly inserted is what ends the walk on a cycle.
int reachableFrom(const std::multimap<std::string, std::string>& links, const std::string& start) {
    std::set<std::string> reached;
    std::deque<std::string> pending{start};
    while (!pending.empty()) {
        std::string title = pending.front();
        pending.pop_front();
        auto range = links.equal_range(title);
        for (auto link = range.first; link != range.second; ++link) {
            if (reached.insert(link->second).second) pending.push_back(link->second);
        }
    }
    return static_cast<int>(reached.size());
}

// A multimap keeps the links of all albums that share a title; a map would keep only the first.
std::multimap<std::string, std::string> linksOf(const std::list<Album>& albums) {
    std::multimap<std::string, std::string> links;
    for (const Album& album : albums) links.emplace(album.getTitolo(), album.getCollegamentoA());
    return links;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> counts;
    for (const Album& album : content) ++counts[album.getAutore()];
    std::string leader;
    int most = 0;
    for (const Album& album : content) {
        // The strict comparison leaves a tie with the author met first in the list, which is why
        // this loop goes over content and not over the sorted map.
        if (counts[album.getAutore()] > most) {
            most = counts[album.getAutore()];
            leader = album.getAutore();
        }
    }
    int total = 0;
    for (const Album& album : content) {
        if (album.getAutore() == leader) total += album.getPrezzo();
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (const Album& album : content) prices.push_back(album.getPrezzo());
    std::sort(prices.begin(), prices.end());
    // With an even count this is the upper of the two middle prices: of 4 prices, index 2, the
    // third smallest.
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::multimap<std::string, std::string> links = linksOf(content);
    int most = -1;
    for (const Album& album : content)
        most = std::max(most, reachableFrom(links, album.getTitolo()));
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachableFrom(linksOf(content), content.front().getTitolo());
}
